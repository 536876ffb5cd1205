/*
 * Checks one Draw of the caption effect on the recording bench. It covers the orthographic view,
 * the display-list text drawn twice over its shadow colour, the aspect-corrected scale, the state
 * left behind, and the caption's height as its clock runs.
 */
#include "effects/blob_text.h"

#include <gtest/gtest.h>

#include "effect_bench.h"

namespace nt {
namespace {

class BlobTextTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so dir_ has set the working directory with the fonts
  // before Init runs; Init here gets the context but no render view.
  BlobTextTest() { bench_.Init(effect_, true); }
  test::TShowDirectory dir_;
  test::TEffectBench bench_;
  Tblobtext effect_;
};

TEST_F(BlobTextTest, DrawsTheCaptionTwiceOverAShadowInAnOrthoView) {
  bench_.Draw(effect_, 0.02f);
  const auto& calls = bench_.rec.Calls();
  EXPECT_EQ(test::CountCalls(calls, "glOrtho", {-10, 10, 10, -10, 0, 10}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glListBase", {double(effect_.ListBase)}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glCallLists", {26, GL_UNSIGNED_BYTE}), 2u);
  const auto colors = bench_.rec.Named("glColor4f");
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_EQ(colors[0].args, (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(colors[1].args, (std::vector<double>{198 / 255.0f, 1, 0, 0}));
  // The y scale carries the bench's 800 by 600 aspect: 0.6 * 800 / 600 = 0.8.
  EXPECT_EQ(test::CountCalls(calls, "glScalef", {0.6f, 0.6f * 800 / 600.0f, 0.6f}), 1u);
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
  const test::TEndState end = test::EndState(calls);
  EXPECT_TRUE(end.depthTest && end.depthWrite && !end.blend);
}

// The caption comes down from above the top edge, rests, and leaves upward.
TEST_F(BlobTextTest, SlidesInRestsAndSlidesOut) {
  // Each case pairs a clock with the caption's expected height; clocks 2.2 through 25.8 all give
  // -9.8, the resting height.
  const struct {
    float clock, y;
  } cases[] = {{0, -12}, {1, -11}, {2.2f, -9.8f}, {15, -9.8f}, {25.8f, -9.8f}, {27, -11}};
  for (const auto& c : cases) {
    effect_.Clock = c.clock;
    bench_.Draw(effect_, 0);
    const auto moves = bench_.rec.Named("glTranslatef");
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves[0].args[0], -9.4f);
    EXPECT_NEAR(moves[0].args[1], c.y, 1e-5) << c.clock;
  }
}

}  // namespace
}  // namespace nt
