#include "scene/light.h"

#include <bit>
#include <cmath>

#include "math/color.h"
#include "render/opengl/gl_table.h"
#include "scene/object_prefix.h"

namespace nt {

void TgrLight::Action() {
  if (!MatrixReset) return;
  gl.glPushMatrix();
  MarkApplied();
  gl.glLoadIdentity();
}

void TgrLight::Undo() {
  UndoChildren();
  if (TakeApplied()) gl.glPopMatrix();
}

void TgrLight::ReadBody(TStream& body) {
  ReadObjectPrefix(body, *this);
  uint32_t w[24];
  body.ReadBuffer(w, sizeof w);
  const auto asFloat = [&](int i) { return std::bit_cast<float>(w[i]); };
  const auto asInt = [&](int i) { return std::bit_cast<int32_t>(w[i]); };

  if (asInt(2) > 0) {
    Spot = true;
    const float cone = asFloat(16);
    SpotCutoff = cone / 2;
    SpotExponent = 128.0f / std::sqrt(cone / 4);
    SpotDirection = {0, 0, -1};
  }
  Position = asInt(3) > 0 ? TVec4f{0, 0, 0, 0} : TVec4f{0, 0, 0, 1};
  const TVec3f rgb = TColors::Scale(TVec3f{asFloat(4), asFloat(5), asFloat(6)}, asFloat(7));
  const TVec4f colour{rgb.x, rgb.y, rgb.z, 1};
  Diffuse = asInt(10) > 0 ? colour : TVec4f{};
  Specular = asInt(11) > 0 ? colour : TVec4f{};
  if (asInt(12) > 0) {
    Attenuation = true;
    const float range = asFloat(14) / 2;
    ConstantAttenuation = 1;
    LinearAttenuation = 0;
    QuadraticAttenuation = 1 / (range * range);
  }
  Ambient = {};
  if (gl.glLightModelfv) {
    const GLfloat black[4] = {0, 0, 0, 0};
    gl.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
  }
}

}  // namespace nt
