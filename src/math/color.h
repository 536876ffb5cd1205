// Colour construction; colours are TVec4f (r, g, b, a) with channels in 0..1.
#pragma once

#include "math/geometry_types.h"

namespace nt {

struct TColors {
  static TVec4f Make(float r, float g, float b, float a);
  static TVec3f Scale(const TVec3f& c, float k);
  // Hue in degrees (any value, wrapped), saturation and value nominally 0..1.
  // Zero saturation returns the grey (v, v, v) with v unclamped.
  static TVec3f HSVToRGB(float h, float s, float v);
  static TVec4f HSVAToRGBA(float h, float s, float v, float a);
  // x - m * round-half-even(x / m), moved into 0..m when negative.
  static float PositiveMod(float x, float m);
};

}  // namespace nt
