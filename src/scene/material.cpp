#include "scene/material.h"

#include "math/color.h"
#include "render/opengl/gl_table.h"
#include "scene/object_prefix.h"

namespace nt {

void TgrMaterial::Action() {
  gl.glPushAttrib(GL_ENABLE_BIT);
  MarkApplied();
}

void TgrMaterial::Undo() {
  UndoChildren();
  if (TakeApplied()) gl.glPopAttrib();
}

void TgrMaterial::ReadBody(TStream& body) {
  ReadObjectPrefix(body, *this);
  const int32_t shading = body.ReadValue<int32_t>();
  if (shading == 0) ShadeModel = GL_FLAT;
  if (shading >= 1 && shading <= 3) ShadeModel = GL_SMOOTH;
  Face = body.ReadValue<int32_t>() > 0 ? GL_FRONT_AND_BACK : GL_FRONT;
  PolygonMode = body.ReadValue<int32_t>() > 0 ? GL_LINE : GL_FILL;
  Factor = body.ReadValue<float>();
  Ambient = body.ReadValue<TVec4f>();
  Diffuse = body.ReadValue<TVec4f>();
  Specular = body.ReadValue<TVec4f>();
  Emission = body.ReadValue<TVec4f>();
  Shininess = body.ReadValue<float>() * 100;
  const TVec3f specular = TColors::Scale(TVec3f{Specular.x, Specular.y, Specular.z}, body.ReadValue<float>());
  Specular = {specular.x, specular.y, specular.z, Specular.w};
  body.ReadValue<int32_t>();
  body.ReadValue<int32_t>();
}

void TgrMap::ReadBody(TStream& body) {
  Mode = body.ReadValue<int32_t>();
  TextureMapIndex = body.ReadValue<int32_t>();
  CoordinatePairs[1] = body.ReadValue<TVec2f>();
  CoordinatePairs[0] = body.ReadValue<TVec2f>();
}

}  // namespace nt
