/*
 * Runs a texture map and its environments as one stage on a chosen texture unit. Its parts are
 * held with AutoUndo off, so Action calls each part's Action once the unit is selected, and Undo
 * calls their Undo after the children's. The unit that was active before Action is selected again
 * at the end.
 */
#include "scene/texture.h"

#include "render/opengl/gl_table.h"

namespace nt {
namespace {

template <class T>
void Attach(TRef<T>& slot, const TRef<T>& part) {
  slot = part;
  if (slot) slot->AutoUndo = false;
}

void SelectUnit(GLenum unit) {
  // Without the multitexture entry point the call is skipped and all state goes to the current
  // unit.
  if (gl.glActiveTextureARB) gl.glActiveTextureARB(unit);
}

}  // namespace

TgrTexEnvSimple& TgrTexture::SimpleEnvironment() {
  if (!simpleEnvironment_) Attach(simpleEnvironment_, MakeNode<TgrTexEnvSimple>(Tag));
  return *simpleEnvironment_;
}

TgrTexMap2d& TgrTexture::TextureMap() {
  if (!map_) Attach(map_, MakeNode<TgrTexMap2d>(Tag));
  return *map_;
}

void TgrTexture::SetTextureMap(const TRef<TgrTexMap2d>& map) { Attach(map_, map); }

void TgrTexture::SetExtraEnvironment(const TRef<TgrTexEnv>& environment) {
  Attach(extraEnvironment_, environment);
}

void TgrTexture::Action() {
  // Undo disables texturing and pops; this level makes that pop its own.
  gl.glPushAttrib(GL_ENABLE_BIT);
  MarkApplied();
  GLint savedUnit = GL_TEXTURE0_ARB;
  gl.glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &savedUnit);
  // Turns off 1D, 2D and cube-map texturing on every unit the driver reports.
  if (DisableAllUnits && gl.glActiveTextureARB) {
    GLint units = 0;
    gl.glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
    for (GLint u = 0; u < units; ++u) {
      gl.glActiveTextureARB(GLenum(GL_TEXTURE0_ARB + u));
      gl.glDisable(GL_TEXTURE_2D);
      gl.glDisable(GL_TEXTURE_1D);
      gl.glDisable(GL_TEXTURE_CUBE_MAP_ARB);
    }
  }
  // A Unit above 3 leaves the active unit as it was.
  if (Unit <= 3) SelectUnit(GL_TEXTURE0_ARB + Unit);
  if (simpleEnvironment_) simpleEnvironment_->Action();
  if (extraEnvironment_) extraEnvironment_->Action();
  if (map_) map_->Action();
  Traverse();
  // Restored only after Traverse, so the children ran on this texture's unit.
  SelectUnit(GLenum(savedUnit));
}

void TgrTexture::Undo() {
  UndoChildren();
  if (simpleEnvironment_) simpleEnvironment_->Undo();
  if (extraEnvironment_) extraEnvironment_->Undo();
  if (map_) map_->Undo();
  // Only a level whose Action pushed disables 2D texturing and pops.
  if (!TakeApplied()) return;
  gl.glDisable(GL_TEXTURE_2D);
  gl.glPopAttrib();
}

}  // namespace nt
