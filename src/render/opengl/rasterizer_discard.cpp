#include "render/opengl/rasterizer_discard.h"

#include "render/opengl/gl_table.h"

namespace nt {

bool SetRasterizerDiscard(bool on) {
  on ? gl.glEnable(GL_RASTERIZER_DISCARD) : gl.glDisable(GL_RASTERIZER_DISCARD);
  // An unknown capability is GL_INVALID_ENUM; reading it also clears it.
  return gl.glGetError() == GL_NO_ERROR;
}

}  // namespace nt
