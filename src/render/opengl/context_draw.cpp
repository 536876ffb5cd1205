/*
 * Immediate-mode and indexed drawing for the OpenGL context. BeginPoly and EndPoly wrap glBegin
 * and glEnd and track the open bracket in inPoly_. The per-vertex calls pass straight to the gl
 * table, and texture coordinates go to unit 0 through the plain call or to higher units through
 * the multitexture entry point. SetVertexList points the client arrays at a vertex list's
 * interleaved floats. DrawIndexed draws one face batch from the index list that SetIndexList
 * stored, so SetVertexList and SetIndexList must come before it.
 */
#include "base/exception.h"
#include "render/opengl/context.h"
#include "render/opengl/gl_enum_lookup.h"
#include "render/opengl/gl_error.h"
#include "render/opengl/gl_table.h"

namespace nt {
namespace {

// BeginPoly and DrawIndexed both turn a primitive kind into its GL mode through LookupGL on this
// table; the eighth entry repeats GL_POINTS.
constexpr GLenum kPrimitives[] = {GL_POINTS,    GL_LINES,          GL_LINE_STRIP,   GL_LINE_LOOP,
                                  GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_POINTS};

// Channel `shift` of a packed 0xAARRGGBB colour.
GLubyte Channel(uint32_t packed, int shift) { return GLubyte((packed >> shift) & 0xFF); }

// Unit 0 takes the plain call; other units exist only below the unit count.
// The active texture unit stays as it is.
template <class Plain, class Multi, class... Coords>
void SendTexCoord(uint8_t unit, int32_t units, Plain plain, Multi multi, Coords... coords) {
  // With TextureUnits 2, unit 1 goes to the multitexture call as GL_TEXTURE0_ARB + 1. Unit 2 is
  // dropped without a call or an error, and so is any unit above 0 when the multitexture entry
  // point is not loaded.
  if (unit == 0)
    plain(coords...);
  else if (unit < units && multi)
    multi(GL_TEXTURE0_ARB + unit, coords...);
}

// The same coordinates feed this many texture units.
constexpr uint8_t kUnitsFedByVertexTexCoords = 3;

}  // namespace

void T3dOpenglContext::BeginPoly(int32_t, TPrimitiveKind kind, int32_t) {
  // Throws only when neither a scene nor a poly is open; the format and count arguments are never
  // read.
  if (!inScene_ && !inPoly_) throw Exception("Not inside scene");
  inPoly_ = true;
  gl.glBegin(LookupGL(kPrimitives, kind));
}

void T3dOpenglContext::EndPoly() {
  if (!inPoly_) throw Exception("Called endpoly without a beginpoly call");
  gl.glEnd();
  // The flag is cleared before the error check, so a throw from the check still leaves the bracket
  // closed.
  inPoly_ = false;
  // Errors are checked only after glEnd, because OpenGL itself treats a glGetError call between
  // glBegin and glEnd as an error.
  CheckGLError("Begin/end poly failed with err:%x");
}

void T3dOpenglContext::Vertex3f(float x, float y, float z) { gl.glVertex3f(x, y, z); }

void T3dOpenglContext::Vertex4f(float x, float y, float z, float w) { gl.glVertex4f(x, y, z, w); }

void T3dOpenglContext::Normal3f(float x, float y, float z) { gl.glNormal3f(x, y, z); }

void T3dOpenglContext::Color4f(float r, float g, float b, float a) { gl.glColor4f(r, g, b, a); }

void T3dOpenglContext::Color(uint32_t packed) {
  // Alpha is the top byte but is sent last; for example, 0x80FF0000 becomes r 255, g 0, b 0, a
  // 128.
  gl.glColor4ub(Channel(packed, 16), Channel(packed, 8), Channel(packed, 0), Channel(packed, 24));
}

// The secondary-colour calls do nothing on a driver without the extension's entry points.
void T3dOpenglContext::SecondaryColor4f(float r, float g, float b, float) {
  // The extension's call takes three components, so alpha is ignored.
  if (gl.glSecondaryColor3fEXT) gl.glSecondaryColor3fEXT(r, g, b);
}

void T3dOpenglContext::SecondaryColor(uint32_t packed) {
  if (gl.glSecondaryColor3ubEXT)
    gl.glSecondaryColor3ubEXT(Channel(packed, 16), Channel(packed, 8), Channel(packed, 0));
}

void T3dOpenglContext::TexCoord1f(uint8_t unit, float s) {
  SendTexCoord(unit, caps_.TextureUnits, gl.glTexCoord1f, gl.glMultiTexCoord1fARB, s);
}

void T3dOpenglContext::TexCoord2f(uint8_t unit, float s, float t) {
  SendTexCoord(unit, caps_.TextureUnits, gl.glTexCoord2f, gl.glMultiTexCoord2fARB, s, t);
}

void T3dOpenglContext::TexCoord3f(uint8_t unit, float s, float t, float r) {
  SendTexCoord(unit, caps_.TextureUnits, gl.glTexCoord3f, gl.glMultiTexCoord3fARB, s, t, r);
}

void T3dOpenglContext::TexCoord4f(uint8_t unit, float s, float t, float r, float q) {
  SendTexCoord(unit, caps_.TextureUnits, gl.glTexCoord4f, gl.glMultiTexCoord4fARB, s, t, r, q);
}

// Binds the list's storage as interleaved client arrays. The pointers follow the
// list's own layout, so any component set is drawn right. Client states stay enabled.
void T3dOpenglContext::SetVertexList(I3dVertexList* list) {
  if (!list) return;
  const float* data = list->GetData();
  // The list gives its stride in floats, and GL wants bytes; for example, a stride of 8 floats
  // becomes 32 bytes.
  const GLsizei stride = GLsizei(sizeof(float)) * list->GetStride();
  const auto at = [&](TVertexComponent c) { return data + list->GetOffset(c); };
  // A negative offset means the list has no such component, and that array is then left untouched.
  const auto has = [&](TVertexComponent c) { return list->GetOffset(c) >= 0; };

  if (has(vcPosition)) {
    gl.glEnableClientState(GL_VERTEX_ARRAY);
    gl.glVertexPointer(3, GL_FLOAT, stride, at(vcPosition));
  }
  if (has(vcNormal)) {
    gl.glEnableClientState(GL_NORMAL_ARRAY);
    gl.glNormalPointer(GL_FLOAT, stride, at(vcNormal));
  }
  if (has(vcTex0Coord2)) {
    // glTexCoordPointer applies to the client-active unit, so each of the three units is made
    // client-active before its pointer is set. All three units read the same two-float
    // coordinates.
    for (uint8_t unit = 0; unit < kUnitsFedByVertexTexCoords; ++unit) {
      SelectTextureUnit(unit);
      if (gl.glClientActiveTextureARB) gl.glClientActiveTextureARB(GL_TEXTURE0_ARB + unit);
      gl.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      gl.glTexCoordPointer(2, GL_FLOAT, stride, at(vcTex0Coord2));
    }
  }
  if (has(vcColor)) {
    // Enabling colour material lets the per-vertex colours drive the material when lighting is on;
    // it stays enabled afterwards.
    gl.glEnable(GL_COLOR_MATERIAL);
    gl.glEnableClientState(GL_COLOR_ARRAY);
    gl.glColorPointer(4, GL_FLOAT, stride, at(vcColor));
  }
}

// Holding a counted reference keeps the list alive until another list, or null, replaces it.
void T3dOpenglContext::SetIndexList(I3dIndexList* list) { indexList_ = TRef<I3dIndexList>(list); }

void T3dOpenglContext::DrawIndexed(const T3dFace* batch) {
  if (!batch || !indexList_) return;
  const float* indices = indexList_->GetData();
  // Only the low byte of Kind selects the primitive. First advances the pointer by that many
  // 4-byte elements, so First 6 starts drawing at the seventh index.
  gl.glDrawElements(LookupGL(kPrimitives, uint8_t(batch->Kind & 0xFF)), batch->Count, GL_UNSIGNED_INT,
                    indices + batch->First);
}

}  // namespace nt
