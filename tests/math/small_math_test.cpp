/*
 * Tests small numeric helpers: Min and Max across integer and floating types, and conversion
 * between degrees and radians. It also covers ArcTan2 quadrants, ArcCos for inputs just outside
 * [-1, 1], Tan, and FloatMod, which truncates toward zero.
 */
#include "math/small_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace nt {
namespace {

TEST(SmallMath, MinAndMaxPickAcrossWidths) {
  EXPECT_EQ(Min(int32_t(-3), int32_t(2)), -3);
  EXPECT_EQ(Max(int32_t(-3), int32_t(2)), 2);
  // 1 << 40 needs 64 bits, so this case shows Min keeps the operands' width.
  EXPECT_EQ(Min(int64_t(1) << 40, int64_t(5)), 5);
  EXPECT_EQ(Min(0.25, -0.5), -0.5);
  EXPECT_EQ(Max(0.25f, -0.5f), 0.25f);
}

struct TScalarCase {
  const char* name;
  double actual;
  double expected;
};

TEST(SmallMath, AngleHelpers) {
  const double pi = std::numbers::pi;
  // ArcTan2 takes y first, so (1, -1) lies in the second quadrant at 3π/4. ArcCos of 1.0000001
  // gives 0 rather than NaN.
  const TScalarCase cases[] = {
      {"DegToRad(180)", DegToRad(180), pi},
      {"RadToDeg(pi/2)", RadToDeg(pi / 2), 90},
      {"ArcTan2 second quadrant", ArcTan2(1, -1), 3 * pi / 4},
      {"ArcTan2 below the axis", ArcTan2(-1, 0), -pi / 2},
      {"ArcCos(0)", ArcCos(0), pi / 2},
      {"ArcCos(-1)", ArcCos(-1), pi},
      {"ArcCos just above 1", ArcCos(1.0000001), 0},
      {"ArcCos just below -1", ArcCos(-1.0000001), pi},
      {"Tan(pi/4)", Tan(pi / 4), 1},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-9) << c.name;
}

TEST(SmallMath, FloatModTruncatesTowardZero) {
  // The quotient is truncated toward zero, so -370 / 360 becomes -1, leaving -370 + 360 = -10.
  // Likewise 1.3 - 2 × 0.6 = 0.1.
  const TScalarCase cases[] = {
      {"negative keeps its sign", FloatMod(-30, 360), -30},
      {"above the modulus", FloatMod(370, 360), 10},
      {"negative beyond a period", FloatMod(-370, 360), -10},
      {"fractional saw tooth", FloatMod(1.3, 0.6), 0.1},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5) << c.name;
}

}  // namespace
}  // namespace nt
