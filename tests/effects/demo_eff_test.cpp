/*
 * Pins the shared sine and cosine tables to 65 samples over one full turn, k * pi / 32 for k from
 * 0 to 64. It also pins the random generator to the runtime's recurrence, multiplier 134775813
 * plus 1, scaled by 2^-32.
 */
#include "effects/demo_eff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace nt {
namespace {

TEST(SinCosTables, RunOverTheFullCircle) {
  EXPECT_NEAR(SinTab[0], 0, 1e-7);
  EXPECT_NEAR(SinTab[64], 0, 1e-6);
  EXPECT_FLOAT_EQ(SinTab[16], 1);
  EXPECT_FLOAT_EQ(CosTab[0], 1);
  EXPECT_FLOAT_EQ(CosTab[64], 1);
  EXPECT_FLOAT_EQ(CosTab[32], -1);
  for (int k = 0; k <= 64; ++k) {
    EXPECT_FLOAT_EQ(SinTab[size_t(k)], float(std::sin(k * std::numbers::pi / 32)));
    EXPECT_FLOAT_EQ(CosTab[size_t(k)], float(std::cos(k * std::numbers::pi / 32)));
  }
}

TEST(NextRandom, IsTheRuntimeLibraryGenerator) {
  const uint32_t saved = RandSeed();
  SetRandSeed(0);
  // From state 0 the next state is 1, giving 2^-32; the state after that is 134775813 + 1, giving
  // the second value.
  EXPECT_EQ(NextRandom(), std::ldexp(1.0, -32));
  EXPECT_EQ(NextRandom(), 134775814 * std::ldexp(1.0, -32));
  SetRandSeed(0xFFFFFFFF);  // s * 134775813 + 1 wraps around 2^32
  EXPECT_EQ(NextRandom(), double(uint32_t(0xFFFFFFFFu * 134775813u + 1u)) * std::ldexp(1.0, -32));
  SetRandSeed(saved);
}

}  // namespace
}  // namespace nt
