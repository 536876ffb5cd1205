/*
 * Tests TColors. HSVToRGB reduces the hue into a full turn, picks one of six 60-degree sectors,
 * and clamps saturation and, when the colour is not grey, value. The other tests cover alpha
 * carried through HSVAToRGBA, PositiveMod's range, and the Make and Scale builders.
 */
#include "math/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nt {
namespace {

struct THsvCase {
  float h, s, v;
  TVec3f rgb;
};

TEST(Colors, HSVToRGBSectorsWrapAndClamp) {
  // For example, h = 750 reduces to 30, halfway through the red-to-yellow sector, so g = 0.5. With
  // s = v = 0.5 the result is r = 0.5 and g = b = v(1 - s) = 0.25. A hue of -1e-6 reduces to a
  // float that rounds to 360, which must land in sector 0, and a NaN hue also gives red.
  const THsvCase cases[] = {
      {0, 1, 1, {1, 0, 0}},
      {60, 1, 1, {1, 1, 0}},
      {120, 1, 1, {0, 1, 0}},
      {180, 1, 1, {0, 1, 1}},
      {240, 1, 1, {0, 0, 1}},
      {300, 1, 1, {1, 0, 1}},
      {-120, 1, 1, {0, 0, 1}},         // wraps like 240
      {720 + 30, 1, 1, {1, 0.5f, 0}},  // two full turns plus 30
      {0, 0.5f, 0.5f, {0.5f, 0.25f, 0.25f}},
      {0, 0, 1.5f, {1.5f, 1.5f, 1.5f}},  // grey keeps v unclamped
      {0, 1, 2, {1, 0, 0}},              // v clamped when coloured
      {120, 3, 1, {0, 1, 0}},            // s clamped
      {-1e-6f, 1, 1, {1, 0, 0}},         // reduced hue rounds to 360: sector 0
      {std::numeric_limits<float>::quiet_NaN(), 1, 1, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    const TVec3f rgb = TColors::HSVToRGB(c.h, c.s, c.v);
    EXPECT_NEAR(rgb.x, c.rgb.x, 1e-5) << "h=" << c.h << " s=" << c.s << " v=" << c.v;
    EXPECT_NEAR(rgb.y, c.rgb.y, 1e-5) << "h=" << c.h << " s=" << c.s << " v=" << c.v;
    EXPECT_NEAR(rgb.z, c.rgb.z, 1e-5) << "h=" << c.h << " s=" << c.s << " v=" << c.v;
  }
}

TEST(Colors, HSVAToRGBACarriesAlpha) {
  const TVec4f c = TColors::HSVAToRGBA(240, 1, 1, 0.25f);
  EXPECT_FLOAT_EQ(c.x, 0);
  EXPECT_FLOAT_EQ(c.z, 1);
  EXPECT_FLOAT_EQ(c.w, 0.25f);
}

TEST(Colors, PositiveModLandsInRange) {
  // The result is always in [0, m): -30 gives 330, and -720 gives exactly 0.
  const struct {
    float x, m, expected;
  } cases[] = {{-30, 360, 330}, {30, 360, 30}, {540, 360, 180}, {-720, 360, 0}, {359, 360, 359}};
  for (const auto& c : cases) EXPECT_NEAR(TColors::PositiveMod(c.x, c.m), c.expected, 1e-4) << c.x;
}

TEST(Colors, MakeAndScale) {
  const TVec4f c = TColors::Make(0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(c.x, 0.1f);
  EXPECT_EQ(c.w, 0.4f);
  // Scale multiplies each component by the factor.
  const TVec3f s = TColors::Scale({0.5f, 1, 2}, 2);
  EXPECT_FLOAT_EQ(s.x, 1);
  EXPECT_FLOAT_EQ(s.y, 2);
  EXPECT_FLOAT_EQ(s.z, 4);
}

}  // namespace
}  // namespace nt
