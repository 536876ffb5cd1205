/*
 * Checks the GL calls TblobBack records through the test bench: the blend state, two triangle fans
 * and the state left after drawing. The fans' vertex positions and the alpha of their centre
 * colours are checked too.
 */
#include "effects/blob_back.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "effect_bench.h"

namespace nt {
namespace {

TEST(BlobBack, DrawsTwoOpaqueCentredDiscsWithTheInvertedBlendPair) {
  test::TEffectBench bench;
  TblobBack effect;
  bench.Init(effect);
  bench.Draw(effect, 0.02f);
  const auto& calls = bench.rec.Calls();
  // Exactly one glBlendFunc, with the inverted pair, so a colour alpha of 1 lets the background
  // through.
  EXPECT_EQ(test::CountCalls(calls, "glBlendFunc", {GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glDisable", {GL_DEPTH_TEST}), 1u);
  // Two fans of 66 vertices each, a centre plus 65 rim points, and no other primitive.
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 66), 2u);
  EXPECT_EQ(test::Primitives(calls).size(), 2u);
  // Centre colours: disc 0 cyan, disc 1 purple, both opaque (alpha 0 under this blend).
  EXPECT_EQ(test::CountCalls(calls, "glColor4f", {32 / 255.0f, 199 / 255.0f, 251 / 255.0f, 0}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glColor4f", {114 / 255.0f, 38 / 255.0f, 113 / 255.0f, 0}), 1u);
  // Disc 0's centre vertex is at (-2, -2).
  EXPECT_EQ(test::CountCalls(calls, "glVertex3f", {-2, -2, 0}), 1u);
  const test::TEndState end = test::EndState(calls);
  // After drawing, depth testing and depth writes are back on and blending is off.
  EXPECT_TRUE(end.depthTest && end.depthWrite && !end.blend);
}

// Each disc: its centre at z = 0, then 65 rim points at radius 7.21 going
// round from the top (sin, cos of k pi / 32), 0.1 behind.
TEST(BlobBack, EachDiscIsAFanFromItsCentreToARimOfRadius7_21) {
  test::TEffectBench bench;
  TblobBack effect;
  bench.Init(effect);
  bench.Draw(effect, 0);
  const auto shapes = test::Shapes(bench.rec.Calls());
  ASSERT_EQ(shapes.size(), 2u);
  const double centres[2][2] = {{-2, -2}, {2, 2}};
  for (size_t d = 0; d < 2; ++d) {
    const auto& fan = shapes[d].vertices;
    ASSERT_EQ(fan.size(), 66u);
    const double cx = centres[d][0], cy = centres[d][1];
    test::ExpectFields("disc " + std::to_string(d) + " centre",
                       {{"x", fan[0][0], cx}, {"y", fan[0][1], cy}, {"z", fan[0][2], 0}});
    // k runs from 0 to 64 inclusive, so the last rim point at angle 2 pi repeats the first and
    // closes the fan.
    for (size_t k = 0; k <= 64; ++k) {
      const double angle = double(k) * std::numbers::pi / 32;
      test::ExpectFields("disc " + std::to_string(d) + " rim " + std::to_string(k),
                         {{"x", fan[k + 1][0], cx + 7.21 * std::sin(angle)},
                          {"y", fan[k + 1][1], cy + 7.21 * std::cos(angle)},
                          {"z", fan[k + 1][2], -0.1}});
    }
  }
}

// The centres fade out over the second after 26.4 seconds.
TEST(BlobBack, CentreAlphaFollowsTheClock) {
  const struct {
    float clock, alpha;
  } cases[] = {{0, 0}, {26.4f, 0}, {26.9f, 0.5f}, {27.4f, 1}, {40, 13.6f}};
  test::TEffectBench bench;
  for (const auto& c : cases) {
    // A fresh effect for each case, with Clock set after Init and before Draw.
    TblobBack effect;
    bench.Init(effect);
    effect.Clock = c.clock;
    bench.Draw(effect, 0);
    const auto colors = bench.rec.Named("glColor4f");
    ASSERT_FALSE(colors.empty());
    // The first glColor4f recorded is disc 0's centre colour.
    EXPECT_NEAR(colors[0].args[3], c.alpha, 1e-5) << "clock " << c.clock;
    EXPECT_EQ(colors[1].args[3], 1);  // the rim always leaves the background
  }
}

}  // namespace
}  // namespace nt
