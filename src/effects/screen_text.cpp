/*
 * Brackets caption drawing. It sets up the projection and model-view levels that the header
 * describes, and EndScreenText pops them in reverse order.
 */
#include "effects/screen_text.h"

#include "render/opengl/gl_table.h"

namespace nt {

void BeginScreenText(I3dContext* context, uint32_t listBase) {
  context->SetDepthMode(dmNoTest);
  context->PushMatrix(mkProjection);
  context->LoadIdentity();
  context->SetOrtho(-10, 10, 10, -10, 0, 10);
  gl.glListBase(listBase);
  context->PushMatrix(mkModelView);
}

void EndScreenText(I3dContext* context) {
  context->PopMatrix(mkModelView);
  // The depth mode is set back to test-and-write whatever it was before BeginScreenText.
  context->SetDepthMode(dmTestAndWrite);
  context->PopMatrix(mkProjection);
}

}  // namespace nt
