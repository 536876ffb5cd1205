#include "effects/bubblor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effect_bench.h"

namespace nt {
namespace {

class BubblorTest : public ::testing::Test {
 protected:
  BubblorTest() { bench_.Init(effect_, true); }

  int LiveBubbles() const {
    return int(std::count_if(effect_.Bubbles.begin(), effect_.Bubbles.end(),
                             [](const auto& b) { return b.Brightness > 0; }));
  }

  test::TShowDirectory dir_;
  test::TEffectBench bench_;
  TBubblor effect_;
};

TEST_F(BubblorTest, DrawsTheBackdropInsideOneAttributeBracket) {
  bench_.Draw(effect_, 2);  // spawns a bubble, drawn next frame
  bench_.Draw(effect_, 0.02f);
  const auto& calls = bench_.rec.Calls();
  ASSERT_EQ(test::CountCalls(calls, "glPushAttrib", {0xFFFFF}), 1u);
  EXPECT_EQ(calls.back().name, "glPopAttrib");
  EXPECT_EQ(test::CountCalls(calls, "glOrtho", {0, 640, 480, 0, -100, 100}), 1u);
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));

  const int bubbles = LiveBubbles();
  ASSERT_GT(bubbles, 0);
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 66), 2u + size_t(bubbles));  // glows, bubbles
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 4), 8u + 2u);  // stripes, picture, banner
  EXPECT_EQ(test::CountPrimitives(calls, GL_LINE_STRIP, 4), 1u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_LINE_STRIP, 3), 1u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_STRIP, 20), 1u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_LINE_LOOP, 9), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glBlendFunc", {GL_ONE, GL_ONE}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glBlendFunc", {GL_SRC_ALPHA, GL_ZERO}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glTexCoord2f", {0, 1.1f}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glTexCoord2f", {1, 0.1f}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glTexEnvi", {GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE}), 1u);
}

TEST_F(BubblorTest, ThePictureFadesInFrom37To42Seconds) {
  const struct {
    float clock, alpha;
  } cases[] = {{0, 0}, {37, 0}, {39.5f, 0.5f}, {42, 1}, {100, 1}};
  for (const auto& c : cases) {
    effect_.Clock = c.clock;
    bench_.Draw(effect_, 0);
    // The colour in force when the picture's first texture coordinate comes.
    std::vector<double> color;
    for (const auto& call : bench_.rec.Calls()) {
      if (call.name == "glTexCoord2f") break;
      if (call.name == "glColor4f") color = call.args;
    }
    EXPECT_EQ(color, (std::vector<double>{1, 1, 1, c.alpha})) << c.clock;
  }
}

TEST_F(BubblorTest, TheFirstBubbleComesAfterOneSecond) {
  bench_.Draw(effect_, 0.9f);
  EXPECT_EQ(LiveBubbles(), 0);
  bench_.Draw(effect_, 0.2f);
  EXPECT_EQ(LiveBubbles(), 1);
  const auto& b = effect_.Bubbles[0];
  EXPECT_EQ(b.Brightness, 0.5f);
  EXPECT_EQ(b.Y, -b.Radius);
  EXPECT_GE(b.VY, 30);
  EXPECT_EQ(effect_.NextSlot, 1);
}

TEST_F(BubblorTest, ALongFrameSpawnsSeveralAndTheSlotsWrap) {
  effect_.NextSlot = 98;
  bench_.Draw(effect_, 8);
  EXPECT_GE(LiveBubbles(), 3);
  EXPECT_EQ(effect_.NextSlot, (98 + LiveBubbles()) % 100);
  EXPECT_GE(effect_.SpawnTimer, 0);
}

TEST_F(BubblorTest, BubblesFadeAndFreeRecordsStayPut) {
  bench_.Draw(effect_, 1.5f);
  const TBubblor::TBubble before = effect_.Bubbles[0];
  const TBubblor::TBubble untouched = effect_.Bubbles[50];
  bench_.Draw(effect_, 0.5f);
  const auto& after = effect_.Bubbles[0];
  EXPECT_FLOAT_EQ(after.Y, before.Y + before.VY * 0.5f);
  EXPECT_FLOAT_EQ(after.Brightness, before.Brightness + before.FadeRate * 0.5f);
  EXPECT_LT(after.Brightness, before.Brightness);
  EXPECT_EQ(effect_.Bubbles[50].Y, untouched.Y);
}

}  // namespace
}  // namespace nt
