#include "effects/screen_text.h"

#include "render/opengl/gl_table.h"

namespace nt {

void BeginScreenText(I3dContext* context, uint32_t listBase) {
  context->SetDepthMode(2);
  context->PushMatrix(mkProjection);
  context->LoadIdentity();
  context->SetOrtho(-10, 10, 10, -10, 0, 10);
  gl.glListBase(listBase);
  context->PushMatrix(mkModelView);
}

void EndScreenText(I3dContext* context) {
  context->PopMatrix(mkModelView);
  context->SetDepthMode(0);
  context->PopMatrix(mkProjection);
}

}  // namespace nt
