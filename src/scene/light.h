// A light's parameters as a scene file stores them. No node issues glLight
// calls; whoever plays the scene reads them from here.
#pragma once

#include <cstdint>

#include "math/geometry_types.h"
#include "scene/transform.h"

namespace nt {

class TgrLight : public TgrPositional {
 public:
  using TgrPositional::TgrPositional;

  // With MatrixReset: pushes the model-view matrix and loads the identity
  // (undone by Undo). Children are not visited.
  void Action() override;
  void Undo() override;

  bool MatrixReset = false;
  int32_t Index = 0;  // position in the loader's light list
  TVec4f Position{0, 0, 0, 1};
  bool Spot = false;
  bool Attenuation = false;
  TVec4f Ambient{0.1f, 0.1f, 0.1f, 1};
  TVec4f Diffuse{1, 1, 1, 1};
  TVec4f Specular{1, 1, 1, 1};
  float SpotCutoff = 0;
  float SpotExponent = 0;
  TVec3f SpotDirection;
  float ConstantAttenuation = 0;
  float LinearAttenuation = 0;
  float QuadraticAttenuation = 0;

 protected:
  // "LGHT". Also sets the global light-model ambient colour to black when an
  // OpenGL library is bound (loading without one is fine).
  void ReadBody(TByteReader& body) override;
};

}  // namespace nt
