/*
 * Enables blending with the node's factors for its subtree, saving the colour-buffer state first
 * and restoring it on Undo.
 */
#include "scene/blend.h"

#include "render/opengl/gl_table.h"

namespace nt {

void TgrBlend::Action() {
  gl.glPushAttrib(GL_COLOR_BUFFER_BIT);
  MarkApplied();
  gl.glEnable(GL_BLEND);
  gl.glBlendFunc(GLenum(SourceFactor), GLenum(DestinationFactor));
  Traverse();
}

void TgrBlend::Undo() {
  UndoChildren();
  if (TakeApplied()) gl.glPopAttrib();
}

}  // namespace nt
