/*
 * Decodes a light chunk into fixed-function light parameters, and during traversal optionally
 * replaces the model-view matrix with the identity. The body is read as one block of four-byte
 * words. Each word is taken by its index either as an integer switch or as the bit pattern of a
 * float.
 */
#include "scene/light.h"

#include <bit>
#include <cmath>

#include "math/color.h"
#include "render/opengl/gl_table.h"
#include "scene/chunk_format.h"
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

void TgrLight::ReadBody(TByteReader& body) {
  ReadObjectPrefix(body, *this);
  int32_t w[kLightWords];
  body.Read(w);
  const auto asFloat = [&](int i) { return std::bit_cast<float>(w[i]); };
  const auto isOn = [&](int i) { return w[i] > 0; };

  if (isOn(lwSpot)) {
    Spot = true;
    const float cone = asFloat(lwConeAngle);
    // The stored cone is the full angle and the cutoff is half of it, e.g. 60 gives 30.
    SpotCutoff = cone / 2;
    // A 64-degree cone gives 128 / sqrt(16) = 32.
    SpotExponent = 128.0f / std::sqrt(cone / 4);
    SpotDirection = {0, 0, -1};
  }
  // A w of 0 makes the position a direction in homogeneous coordinates.
  Position = isOn(lwDirectional) ? TVec4f{0, 0, 0, 0} : TVec4f{0, 0, 0, 1};
  const TVec3f rgb = TColors::Scale(TVec3f{asFloat(lwColor), asFloat(lwColor + 1), asFloat(lwColor + 2)},
                                    asFloat(lwIntensity));
  const TVec4f colour{rgb.x, rgb.y, rgb.z, 1};
  Diffuse = isOn(lwDiffuse) ? colour : TVec4f{};
  Specular = isOn(lwSpecular) ? colour : TVec4f{};
  if (isOn(lwAttenuation)) {
    Attenuation = true;
    // With a constant term of 1 the factor is 1 / (1 + d² / r²); a stored 20 gives r = 10 and half
    // intensity at distance 10.
    const float range = asFloat(lwRange) / 2;
    ConstantAttenuation = 1;
    LinearAttenuation = 0;
    QuadraticAttenuation = 1 / (range * range);
  }
  Ambient = {};
  // The table entry is null when no library is bound, so the call is skipped.
  if (gl.glLightModelfv) {
    const GLfloat black[4] = {0, 0, 0, 0};
    gl.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
  }
}

}  // namespace nt
