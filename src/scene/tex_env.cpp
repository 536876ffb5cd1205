/*
 * Applies a texture environment under a saved texture attribute group, which Undo pops after the
 * subtree to bring back the earlier mode and colour.
 */
#include "scene/tex_env.h"

#include <iterator>

#include "render/opengl/gl_table.h"

namespace nt {
namespace {

// Indexed by TEnvMode; the header's static_assert keeps the enum in this order.
constexpr GLint kEnvironmentModes[] = {GL_REPLACE, GL_DECAL, GL_MODULATE, GL_BLEND, GL_ADD};

}  // namespace

void TgrTexEnvSimple::Action() {
  gl.glPushAttrib(GL_TEXTURE_BIT);
  MarkApplied();
  if (Mode < std::size(kEnvironmentModes)) {
    gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, kEnvironmentModes[Mode]);
  }
  gl.glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, &Color.x);
  Traverse();
}

void TgrTexEnvSimple::Undo() {
  UndoChildren();
  if (TakeApplied()) gl.glPopAttrib();
}

}  // namespace nt
