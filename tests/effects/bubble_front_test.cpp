#include "effects/bubble_front.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effect_bench.h"

namespace nt {
namespace {

class BubbleFrontTest : public ::testing::Test {
 protected:
  BubbleFrontTest() { bench_.Init(effect_); }
  test::TEffectBench bench_;
  TBubbleFront effect_;
};

TEST_F(BubbleFrontTest, NothingIsDrawnWhileNoBubbleIsVisible) {
  for (int visible : {-2, -1}) {
    effect_.Visible = visible;
    effect_.SpawnTimer = 0;
    bench_.Draw(effect_, 0.1f);
    EXPECT_EQ(bench_.rec.Count("glBegin"), 0u) << visible;
  }
}

TEST_F(BubbleFrontTest, ABubbleComesInWhenTheTimerPassesThePeriod) {
  effect_.Visible = 3;
  effect_.SpawnTimer = 1.2f;
  bench_.Draw(effect_, 0);
  EXPECT_EQ(effect_.Visible, 3);  // exactly the period is not enough

  effect_.SpawnTimer = 1.1f;
  bench_.Draw(effect_, 0.2f);
  EXPECT_EQ(effect_.Visible, 4);
  EXPECT_NEAR(effect_.SpawnTimer, 0.1f, 1e-6);

  effect_.Visible = 10;
  effect_.SpawnTimer = 5;
  bench_.Draw(effect_, 0.5f);
  EXPECT_EQ(effect_.Visible, 10);  // the last one stays, the timer keeps running
  EXPECT_FLOAT_EQ(effect_.SpawnTimer, 5.5f);
}

TEST_F(BubbleFrontTest, TheNewestBubbleGrowsInAlongItsTrack) {
  effect_.Visible = 2;
  const struct {
    float timer, scale;
  } cases[] = {{0, 0}, {0.24f, 0}, {0.6f, 0.5f}, {1.2f, 1}, {3, 1}};
  for (const auto& c : cases) {
    effect_.SpawnTimer = c.timer;
    const float full = std::sin(effect_.Clock / effect_.Bubbles[2].PeriodR) + effect_.Bubbles[2].BaseRadius;
    EXPECT_NEAR(effect_.Circle(2).z, c.scale * full, 1e-4) << c.timer;
    EXPECT_NEAR(effect_.Circle(1).z, std::sin(effect_.Clock / effect_.Bubbles[1].PeriodR) + effect_.Bubbles[1].BaseRadius, 1e-5);
  }
}

TEST_F(BubbleFrontTest, TheFirstBubbleSwellsAtTheEndOfTheScene) {
  effect_.Visible = 10;
  effect_.Clock = 36.4f;
  EXPECT_NEAR(effect_.Circle(0).z, 20, 1e-4);
}

TEST_F(BubbleFrontTest, FillsDepthOnlyThenDrawsTheOutlineBand) {
  effect_.Visible = 4;
  effect_.SpawnTimer = 0.5f;
  bench_.Draw(effect_, 0.02f);
  const auto& calls = bench_.rec.Calls();
  const auto names = bench_.rec.Names();
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 66), 10u);
  ASSERT_EQ(test::CountCalls(calls, "glColorMask", {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE}), 1u);
  ASSERT_EQ(test::CountCalls(calls, "glColorMask", {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE}), 1u);
  // Five fans while colour writes are off, five after.
  size_t fansMasked = 0;
  bool masked = false;
  for (const auto& c : calls) {
    if (c.name == "glColorMask") masked = c.args[0] == GL_FALSE;
    if (c.name == "glBegin" && masked) ++fansMasked;
  }
  EXPECT_EQ(fansMasked, 5u);
  EXPECT_EQ(bench_.rec.Count("glBlendFunc"), 0u);
  EXPECT_EQ(bench_.rec.Count("glDisable"), 0u);
  EXPECT_EQ(test::CountCalls(calls, "glColor4f", {198 / 255.0f, 253 / 255.0f, 4 / 255.0f, 0}), 5u);
}

TEST(BubbleBaseRadius, GrowsTowardsTheMiddleAndStaysFiniteThere) {
  EXPECT_FLOAT_EQ(BubbleBaseRadius(0.5, 3, 4), 0.5f + 2 / 5.0f + 1);
  EXPECT_GT(BubbleBaseRadius(0.5, 0.5f, 0), BubbleBaseRadius(0.5, 3, 0));
  EXPECT_FLOAT_EQ(BubbleBaseRadius(0, 0, 0), 21);
}

}  // namespace
}  // namespace nt
