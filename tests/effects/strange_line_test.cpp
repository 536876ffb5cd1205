/*
 * Tests TStrangeLine: three bands of six segments that scroll left at per-band speeds and draw as
 * translucent triangle strips with depth writes off. RespawnTimer gathers frame time. A Draw that
 * finds it above 1.2 re-initialises every segment before moving them, and takes off a single 1.2
 * however much is left. Each band's alpha holds at 0.5 and then falls to zero at its own clock
 * time, one band after another.
 */
#include "effects/strange_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect_bench.h"

namespace nt {
namespace {

// Speeds are in units per second, in band order. X falls by dt × speed each Draw.
constexpr float kSpeeds[3] = {2.0f, 3.0f, 3.5f};

class StrangeLineTest : public ::testing::Test {
 protected:
  StrangeLineTest() { bench_.Init(effect_); }

  // Marks every segment, so a re-initialisation shows as its x coming back.
  void MoveAway() {
    for (auto& band : effect_.Bands)
      for (auto& s : band) s.X = 100;
  }
  // After a respawn, segment 2 of band 1 restarts at 2 × 6 - 10 = 2 and is then moved by dt × 3.0
  // in the same Draw. MoveAway's 100 would otherwise remain, so a match shows the respawn came
  // before the move.
  bool Respawned(float dt) const {
    return effect_.Bands[1][2].X == float(2 * 6 - 10) - dt * kSpeeds[1];
  }

  test::TEffectBench bench_;
  TStrangeLine effect_;
};

TEST_F(StrangeLineTest, DrawsThreeTranslucentRibbonsWithoutDepthWrites) {
  bench_.Draw(effect_, 0.02f);
  const auto& calls = bench_.rec.Calls();
  EXPECT_EQ(test::CountCalls(calls, "glDepthMask", {GL_FALSE}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}), 1u);
  // Each band is one strip of 12 vertices, two per segment.
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_STRIP, 12), 3u);
  EXPECT_EQ(test::Primitives(calls).size(), 3u);
  const test::TEndState end = test::EndState(calls);
  EXPECT_TRUE(end.depthTest && end.depthWrite && !end.blend);
}

TEST_F(StrangeLineTest, MovesEachBandAtItsOwnSpeed) {
  const float x0[3] = {effect_.Bands[0][1].X, effect_.Bands[1][1].X, effect_.Bands[2][1].X};
  bench_.Draw(effect_, 0.5f);
  for (size_t b = 0; b < 3; ++b) EXPECT_FLOAT_EQ(effect_.Bands[b][1].X, x0[b] - 0.5f * kSpeeds[b]);
}

TEST_F(StrangeLineTest, RespawnsOnlyAboveTheTimerPeriodAndOncePerCall) {
  // 1.2 is not above the period, so nothing respawns and the timer stays at 1.2. Next, 1.1 + 0.2 =
  // 1.3 is above it and leaves 0.1.
  effect_.RespawnTimer = 1.2f;
  MoveAway();
  bench_.Draw(effect_, 0);
  EXPECT_FALSE(Respawned(0));
  EXPECT_FLOAT_EQ(effect_.RespawnTimer, 1.2f);

  effect_.RespawnTimer = 1.1f;
  MoveAway();
  bench_.Draw(effect_, 0.2f);
  EXPECT_TRUE(Respawned(0.2f));
  EXPECT_NEAR(effect_.RespawnTimer, 0.1f, 1e-6);

  // A long frame leaves more than a period over: the next call respawns again.
  effect_.RespawnTimer = 0;
  // 0 + 3 = 3 loses only one period, leaving 1.8. The next zero-length call still finds 1.8 above
  // 1.2, respawns again and leaves 0.6.
  bench_.Draw(effect_, 3);
  EXPECT_NEAR(effect_.RespawnTimer, 1.8f, 1e-6);
  MoveAway();
  bench_.Draw(effect_, 0);
  EXPECT_TRUE(Respawned(0));
  EXPECT_NEAR(effect_.RespawnTimer, 0.6f, 1e-6);
}

TEST_F(StrangeLineTest, InitDrawsEachSegmentsValuesInOrderBandByBand) {
  SetRandSeed(0);
  bench_.Init(effect_);
  // Two draws per segment, Y then Length, in band and segment order. X uses no draw and runs from
  // -10 to 20 in steps of 6. For example, v = (0.5, 0.5) gives Y -2 and Length 0.35.
  const std::vector<double> r = test::GeneratorValues(0, 2 * 18);
  for (size_t b = 0; b < 3; ++b) {
    for (size_t i = 0; i < 6; ++i) {
      const auto& s = effect_.Bands[b][i];
      const double* v = &r[2 * (6 * b + i)];
      const std::string at = std::to_string(b) + "/" + std::to_string(i);
      EXPECT_EQ(s.X, float(i) * 6 - 10) << at;
      test::ExpectClose(s.Y, v[0] * 2 - 3, at + " y");
      test::ExpectClose(s.Length, v[1] * 0.5 + 0.1, at + " length");
    }
  }
}

TEST_F(StrangeLineTest, RespawnDrawsNewRandomPlaces) {
  const float y = effect_.Bands[0][0].Y;
  effect_.RespawnTimer = 1.3f;
  bench_.Draw(effect_, 0);
  EXPECT_NE(effect_.Bands[0][0].Y, y);
  for (const auto& band : effect_.Bands) {
    for (const auto& s : band) {
      EXPECT_GE(s.Y, -3);
      EXPECT_LT(s.Y, -1);
      EXPECT_GE(s.Length, 0.1f);
      EXPECT_LT(s.Length, 0.6f);
    }
  }
}

// Alpha per band (A, B, C) at a clock: 0.5 until each band's fade-out time.
TEST_F(StrangeLineTest, BandsFadeOutOneAfterAnother) {
  const struct {
    float clock;
    float alpha[3];
  } cases[] = {{0, {0.5f, 0.5f, 0.5f}}, {23.5f, {0.5f, 0.5f, 0.5f}}, {23.8f, {0.2f, 0.5f, 0.5f}},
               {24.0f, {0, 0.5f, 0.5f}}, {24.9f, {0, 0.3f, 0.5f}},      {25.2f, {0, 0, 0.5f}},
               {26.1f, {0, 0, 0.3f}},    {26.4f, {0, 0, 0}}};
  // The timer is zeroed so no respawn alters the draw. Each band issues six glColor4f calls, so
  // band b's first colour sits at b × 6. Band A falls at one per second from 23.5, giving 0.2 at
  // 23.8 and 0 at 24.0.
  for (const auto& c : cases) {
    effect_.Clock = c.clock;
    effect_.RespawnTimer = 0;
    bench_.Draw(effect_, 0);
    const auto colors = bench_.rec.Named("glColor4f");
    ASSERT_EQ(colors.size(), 18u);
    for (size_t b = 0; b < 3; ++b) EXPECT_NEAR(colors[b * 6].args[3], c.alpha[b], 1e-5) << c.clock;
  }
}

}  // namespace
}  // namespace nt
