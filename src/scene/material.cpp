/*
 * Parses material and map chunk bodies in a fixed field order, and for materials saves the enable
 * attributes around the subtree. The reads must stay in file order, because the byte reader
 * advances with each call.
 */
#include "scene/material.h"

#include "math/color.h"
#include "render/opengl/gl_table.h"
#include "scene/object_prefix.h"

namespace nt {

namespace {

// Braced initialization evaluates left to right, so the components arrive in x, y, z, w order.
TVec4f ReadVec4(TByteReader& body) { return {body.F32(), body.F32(), body.F32(), body.F32()}; }
TVec2f ReadVec2(TByteReader& body) { return {body.F32(), body.F32()}; }

}  // namespace

void TgrMaterial::Action() {
  gl.glPushAttrib(GL_ENABLE_BIT);
  MarkApplied();
}

void TgrMaterial::Undo() {
  UndoChildren();
  if (TakeApplied()) gl.glPopAttrib();
}

void TgrMaterial::ReadBody(TByteReader& body) {
  ReadObjectPrefix(body, *this);
  const int32_t shading = body.I32();
  // A shading of 0 means flat and 1 to 3 smooth; any other value keeps the current shade model.
  if (shading == 0) ShadeModel = GL_FLAT;
  if (shading >= 1 && shading <= 3) ShadeModel = GL_SMOOTH;
  Face = body.I32() > 0 ? GL_FRONT_AND_BACK : GL_FRONT;
  PolygonMode = body.I32() > 0 ? GL_LINE : GL_FILL;
  Factor = body.F32();
  Ambient = ReadVec4(body);
  Diffuse = ReadVec4(body);
  Specular = ReadVec4(body);
  Emission = ReadVec4(body);
  // The stored value is scaled by 100, e.g. 0.25 gives 25.
  Shininess = body.F32() * 100;
  // The float after shininess scales only the specular r, g and b; alpha keeps its stored value.
  const TVec3f specular = TColors::Scale(TVec3f{Specular.x, Specular.y, Specular.z}, body.F32());
  Specular = {specular.x, specular.y, specular.z, Specular.w};
  body.Skip(8);  // two values no reader uses
}

void TgrMap::ReadBody(TByteReader& body) {
  Mode = body.I32();
  TextureMapIndex = body.I32();
  // The file stores the second coordinate pair first.
  CoordinatePairs[1] = ReadVec2(body);
  CoordinatePairs[0] = ReadVec2(body);
}

}  // namespace nt
