/*
 * Tests TVLines. Draw writes three hexagonal holes into depth only, with colour writes masked,
 * then lays a translucent coloured sheet over them and draws opaque bars, all in a fixed
 * orthographic view. Init reseeds the generator from the time set through SetClock, then draws
 * four values per bar. The holes start as one large hexagon and spread apart as Clock grows. Each
 * bar swings and changes width on its own sinusoids of Clock.
 */
#include "effects/vlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effect_bench.h"
#include "base/clock.h"
#include "support/manual_clock.h"

namespace nt {
namespace {

class VLinesTest : public ::testing::Test {
 protected:
  VLinesTest() { bench_.Init(effect_, true); }
  test::TEffectBench bench_;
  TVLines effect_;
};

TEST_F(VLinesTest, HolesFillDepthOnlyUnderATranslucentSheetAndOpaqueBars) {
  bench_.Draw(effect_, 0.02f);
  const auto& calls = bench_.rec.Calls();
  // Each hexagon is a fan of eight vertices: a centre and seven rim points. The four-vertex fans
  // are the sheet followed by the bars.
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 8), 3u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 4), 12u);  // the sheet and 11 bars
  EXPECT_EQ(test::CountCalls(calls, "glColor4f", {0, 187 / 255.0f, 223 / 255.0f, 0.8f}), 1u);
  // Colour writes are switched off exactly once, while the holes go into the depth buffer.
  EXPECT_EQ(test::CountCalls(calls, "glColorMask", {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}), 1u);
  // Bottom and top are given as 7.5 and -7.5, so y runs downward in this view.
  EXPECT_EQ(test::CountCalls(calls, "glOrtho", {-10, 10, 7.5, -7.5, 0.1f, 10}), 1u);
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
  const test::TEndState end = test::EndState(calls);
  EXPECT_TRUE(end.depthTest && end.depthWrite && !end.blend);
}

// At midnight UTC the generator is reseeded to 0.
TEST_F(VLinesTest, InitReseedsThenDrawsEachBarsValuesInOrder) {
  // The seed 12345 must have no effect, because Init reseeds from the manual clock. The clock is
  // unset again once Init has run.
  test::TManualClock clock;
  SetClock(&clock);
  SetRandSeed(12345);
  bench_.Init(effect_, true);
  SetClock(nullptr);
  // For example, v = (0.5, 0.5, 0.5, 0.5) gives X0 0, HalfWidth0 0.05 and both periods 3.5.
  const std::vector<double> r = test::GeneratorValues(0, 4 * 11);
  for (size_t i = 0; i < effect_.Bars.size(); ++i) {
    const auto& bar = effect_.Bars[i];
    const double* v = &r[4 * i];
    test::ExpectFields(std::to_string(i), {
        {"X0", bar.X0, (v[0] - 0.5) * 20},
        {"HalfWidth0", bar.HalfWidth0, v[1] * 0.1},
        {"PeriodX", bar.PeriodX, v[2] * 5 + 1},
        {"PeriodW", bar.PeriodW, v[3] * 5 + 1},
    });
  }
}

// Vertex 1 of hexagon k is its top corner: (cx, cy + radius).
TEST_F(VLinesTest, HolesStartAsOneLargeHexagonAndSeparateLater) {
  // The radius is 20 at clock 0 and 4 from clock 8. The spread is 0 up to 8, then 0.5 at 9, 1.04
  // at 15 and 2 at 24. At clock 9, hexagon 0's centre is at y = 4 × 0.5 = 2 and its top corner at
  // 6, at depth 0.0004.
  const struct {
    float clock, radius, spread;
  } cases[] = {{0, 20, 0}, {8, 4, 0}, {9, 4, 0.5f}, {15, 4, 1.04f}, {24, 4, 2}};
  for (const auto& c : cases) {
    effect_.Clock = c.clock;
    bench_.Draw(effect_, 0);
    const auto vertices = bench_.rec.Named("glVertex3f");
    ASSERT_GE(vertices.size(), 24u);
    const double cy0 = c.radius * c.spread;  // hexagon 0 sits straight above the centre
    EXPECT_NEAR(vertices[0].args[1], cy0, 1e-4) << c.clock;
    EXPECT_NEAR(vertices[1].args[1], cy0 + c.radius, 1e-4) << c.clock;
    EXPECT_EQ(vertices[1].args[2], 0.0004f);
  }
}

// Bar i swings about its x0 by 4 sin(Clock / PeriodX) and breathes by
// 0.6 sin(Clock / PeriodW) about its half width, from top to bottom of the view.
TEST_F(VLinesTest, EachBarSwingsAndBreathesOnItsOwnPeriods) {
  const float clock = 3.7f;
  effect_.Clock = clock;
  bench_.Draw(effect_, 0);
  const auto vertices = bench_.rec.Named("glVertex3f");
  // The counts are 24 hexagon vertices, 4 for the sheet and 4 per bar: 24 + 4 + 44 = 72. Bar i's
  // corners start at index 28 + 4i.
  ASSERT_EQ(vertices.size(), 3u * 8 + 4 + 11 * 4);
  for (size_t i = 0; i < effect_.Bars.size(); ++i) {
    const auto& bar = effect_.Bars[i];
    const double c = 4 * std::sin(clock / bar.PeriodX) + bar.X0;
    const double b = 0.6 * std::sin(clock / bar.PeriodW) + bar.HalfWidth0;
    // Corners go left-bottom, left-top, right-top, right-bottom, spanning y from -10 to 10 at
    // depth 0.0002.
    const double corners[4][2] = {{c - b, -10}, {c - b, 10}, {c + b, 10}, {c + b, -10}};
    for (size_t k = 0; k < 4; ++k) {
      const auto& v = vertices[3 * 8 + 4 + 4 * i + k].args;
      test::ExpectFields("bar " + std::to_string(i) + " corner " + std::to_string(k),
                         {{"x", v[0], corners[k][0]}, {"y", v[1], corners[k][1]}, {"z", v[2], 0.0002}});
    }
  }
}

TEST_F(VLinesTest, ABarOfNegativeWidthIsStillDrawn) {
  // At Clock 0 the half width is just HalfWidth0 = -1. So c - b lies right of c + b, and the first
  // corner ends up to the right of the third, yet all four are still emitted.
  for (auto& bar : effect_.Bars) bar.HalfWidth0 = -1;
  bench_.Draw(effect_, 0);
  const auto vertices = bench_.rec.Named("glVertex3f");
  ASSERT_EQ(vertices.size(), 3u * 8 + 4 + 11 * 4);
  const auto& firstBar = vertices[3 * 8 + 4];
  const auto& oppositeCorner = vertices[3 * 8 + 4 + 2];
  EXPECT_GT(firstBar.args[0], oppositeCorner.args[0]);  // corners swapped sides
}

}  // namespace
}  // namespace nt
