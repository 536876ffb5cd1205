/*
 * Checks the Toverlay wipe. It draws one untextured, opaque four-vertex fan 10 units in front of
 * the camera with blending and depth testing off, then restores depth state. The corners are
 * centred on a shake s = sin(10·clock), applied to both x and y. The half-width stays 0 until
 * clock 6, and the half-height stays 10 until clock 7. The sampled values fit a = 5(clock − 6) and
 * b = 10 − 5(clock − 7), floored at 0.
 */
#include "effects/overlay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effect_bench.h"

namespace nt {
namespace {

// Corners of the wipe: half-width a and half-height b around the shake s.
TEST(Overlay, WidensThenCollapses) {
  const struct {
    float clock, a, b;
  } cases[] = {{0, 0, 10}, {6, 0, 10}, {6.5f, 2.5f, 10}, {7, 5, 10}, {8, 10, 5}, {9, 15, 0}, {12, 30, 0}};
  test::TEffectBench bench;
  Toverlay effect;
  bench.Init(effect);
  for (const auto& c : cases) {
    effect.Clock = c.clock;
    bench.Draw(effect, 0);
    const double s = std::sin(10 * c.clock);
    // Vertices 0 and 2 are opposite corners of the fan; each draw must record exactly 4 vertices.
    const auto v = bench.rec.Named("glVertex3f");
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0].args[0], s - c.a, 1e-4) << c.clock;
    EXPECT_NEAR(v[0].args[1], s - c.b, 1e-4) << c.clock;
    EXPECT_NEAR(v[2].args[0], s + c.a, 1e-4) << c.clock;
    EXPECT_NEAR(v[2].args[1], s + c.b, 1e-4) << c.clock;
  }
}

TEST(Overlay, DrawsUntexturedOpaqueWithoutDepthTestAtTheCameraDistance) {
  test::TEffectBench bench;
  Toverlay effect;
  bench.Init(effect);
  bench.Draw(effect, 0.02f);
  const auto& calls = bench.rec.Calls();
  EXPECT_EQ(test::CountCalls(calls, "glDisable", {GL_BLEND}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glDisable", {GL_TEXTURE_2D}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glDisable", {GL_DEPTH_TEST}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glTranslatef", {0, 0, -10}), 1u);
  // The colour has alpha 0 even though blending is disabled, so the quad is still drawn opaque.
  EXPECT_EQ(test::CountCalls(calls, "glColor4f", {129 / 255.0f, 205 / 255.0f, 205 / 255.0f, 0}), 1u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 4), 1u);
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
  const test::TEndState end = test::EndState(calls);
  EXPECT_TRUE(end.depthTest && end.depthWrite && !end.blend);
}

}  // namespace
}  // namespace nt
