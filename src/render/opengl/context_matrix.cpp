/*
 * Routes matrix work to GL's matrix stacks. SetMatrixMode maps a TMatrixKind to a GL matrix mode
 * and caches it in matrixMode_, so a repeated call for the same kind makes no GL call. LoadMatrix,
 * PushMatrix and PopMatrix switch the mode first, while Translate, Rotate, Scale, LookAt,
 * SetPerspective and SetOrtho act on whichever matrix is current. Texture kinds also activate
 * their unit.
 */
#include "render/opengl/context.h"
#include "render/opengl/gl_table.h"

namespace nt {
namespace {

// Keeps the eight texture matrix kinds in step with the size of the unit table.
static_assert(mkTexture7 - mkTexture0 + 1 == T3dOpenglContext::kMaxTextureUnits);

bool IsBlendMatrix(TMatrixKind kind) { return kind >= mkBlend1 && kind <= mkBlend3; }
bool IsTextureMatrix(TMatrixKind kind) { return kind >= mkTexture0 && kind <= mkTexture7; }

}  // namespace

void T3dOpenglContext::SetMatrixMode(TMatrixKind kind) {
  // The early return depends on matrixMode_ matching GL's actual mode.
  if (kind == matrixMode_) return;
  if (kind == mkProjection) {
    gl.glMatrixMode(GL_PROJECTION);
  } else if (kind == mkModelView) {
    gl.glMatrixMode(GL_MODELVIEW);
  } else if (IsBlendMatrix(kind)) {
    // Blend matrix n (kind n + 1) exists when the driver offers at least n + 1 of them.
    if (caps_.BlendMatrices < kind) return;
    // Every blend kind that passes the check selects the same GL_MODELVIEW1_ARB matrix.
    gl.glMatrixMode(GL_MODELVIEW1_ARB);
  } else if (IsTextureMatrix(kind)) {
    const uint8_t unit = uint8_t(kind - mkTexture0);
    // A unit beyond the driver's count leaves both the GL mode and matrixMode_ unchanged.
    if (unit >= caps_.TextureUnits) return;
    gl.glMatrixMode(GL_TEXTURE);
    // GL keeps one texture matrix per active unit, so the unit is activated directly, without
    // SelectTextureUnit's cache check.
    ActivateTextureUnit(unit);
  } else {
    // Kinds outside every known group are ignored.
    return;
  }
  matrixMode_ = kind;
}

void T3dOpenglContext::SetPerspective(float fov, float aspect, float zNear, float zFar) {
  // The values are kept for GetFov and GetAspect. gluPerspective multiplies the current matrix, so
  // the caller selects the projection matrix and loads identity first.
  fov_ = fov;
  aspect_ = aspect;
  gl.gluPerspective(fov, aspect, zNear, zFar);
}

void T3dOpenglContext::SetOrtho(float left, float right, float bottom, float top, float zNear,
                                float zFar) {
  gl.glOrtho(left, right, bottom, top, zNear, zFar);
}

void T3dOpenglContext::LoadIdentity() { gl.glLoadIdentity(); }

void T3dOpenglContext::Translate(float x, float y, float z) { gl.glTranslatef(x, y, z); }

void T3dOpenglContext::Rotate(float angle, float x, float y, float z) { gl.glRotatef(angle, x, y, z); }

void T3dOpenglContext::Scale(float x, float y, float z) { gl.glScalef(x, y, z); }

void T3dOpenglContext::LookAt(const TVec3f& eye, const TVec3f& center, const TVec3f& up) {
  gl.gluLookAt(eye.x, eye.y, eye.z, center.x, center.y, center.z, up.x, up.y, up.z);
}

void T3dOpenglContext::LoadMatrix(TMatrixKind kind, const TMatrix4f& m) {
  SetMatrixMode(kind);
  gl.glLoadMatrixf(m.m);
}

TMatrix4f T3dOpenglContext::GetMatrix(TMatrixKind kind) {
  TMatrix4f m;
  if (kind == mkProjection) {
    gl.glGetFloatv(GL_PROJECTION_MATRIX, m.m);
  } else if (IsTextureMatrix(kind)) {
    // matrixMode_ stays as it was. Blend kinds, like every kind other than projection and texture,
    // read the model-view matrix.
    SelectTextureUnit(uint8_t(kind - mkTexture0));
    gl.glGetFloatv(GL_TEXTURE_MATRIX, m.m);
  } else {
    gl.glGetFloatv(GL_MODELVIEW_MATRIX, m.m);
  }
  return m;
}

void T3dOpenglContext::PushMatrix(TMatrixKind kind) {
  SetMatrixMode(kind);
  gl.glPushMatrix();
}

void T3dOpenglContext::PopMatrix(TMatrixKind kind) {
  SetMatrixMode(kind);
  gl.glPopMatrix();
}

}  // namespace nt
