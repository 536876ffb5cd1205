/*
 * Exercises the bubble backdrop effect on the recording bench. The tests check which primitives
 * one frame issues, inside which blend and attribute brackets, and where its glows, stripes and
 * frame lie at a fixed clock, against tables written out here. They also check how the picture
 * fades in, and how bubbles spawn from seed 0, wrap through their 100 slots and fade. Each test
 * sets the effect's public clock or counters directly, calls Draw, then reads either the recorded
 * calls or the effect's bubble records.
 */
#include "effects/bubblor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effect_bench.h"

namespace nt {
namespace {

class BubblorTest : public ::testing::Test {
 protected:
  BubblorTest() { bench_.Init(effect_, true); }

  // Counts records with positive brightness, which the tests take as the bubbles spawned so far; a
  // fresh effect has none, as TheFirstBubbleComesAfterOneSecond expects.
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
  // Draw clears the recorder before drawing, so every count below comes from this second frame
  // alone.
  bench_.Draw(effect_, 0.02f);
  const auto& calls = bench_.rec.Calls();
  // One push with this mask and a final pop show that all of the frame's state changes end inside
  // a single bracket.
  ASSERT_EQ(test::CountCalls(calls, "glPushAttrib", {0xFFFFF}), 1u);
  EXPECT_EQ(calls.back().name, "glPopAttrib");
  // Bottom 480 and top 0 make y grow downward, which is why the stripes below run from y 0 at the
  // top to 480 at the bottom.
  EXPECT_EQ(test::CountCalls(calls, "glOrtho", {0, 640, 480, 0, -100, 100}), 1u);
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));

  const int bubbles = LiveBubbles();
  ASSERT_GT(bubbles, 0);
  // A 66-vertex fan is a centre plus 65 rim points; the count 2 + bubbles expects every live
  // record to be drawn.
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

// Where the glows, the stripes and the frame lie at one moment, from their
// tables written out by hand; the clock is chosen so that the frame's pulse is 0.9.
TEST_F(BubblorTest, GlowsStripesAndFrameFollowTheirTables) {
  // Chosen so that the pulse used below, 1 - (clock - 0.6 * 17), comes to 1 - (10.3 - 10.2) = 0.9.
  const double clock = 10.3;
  effect_.Clock = float(clock);
  bench_.Draw(effect_, 0);
  const auto shapes = test::Shapes(bench_.rec.Calls());
  ASSERT_GE(shapes.size(), 16u);
  // Checks each entry of want against the same place in got, each to float precision, and stops
  // the test first if got is shorter.
  const auto near = [](const std::vector<double>& got, std::vector<double> want, const std::string& what) {
    ASSERT_GE(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
      test::ExpectClose(got[i], want[i], what + " [" + std::to_string(i) + "]");
    }
  };

  // Two glows, 300 by 200, opaque in the middle and clear at the rim.
  const struct {
    double cx, cy, b;
  } glows[] = {{std::cos(clock / 5 + 2) * 200 + 320, std::sin(clock / 11 + 3) * 200 + 240, 95 / 255.0},
               {std::cos(clock / 3 + 7) * 200 + 320, std::sin(clock / 7 + 5) * 200 + 240, 197 / 255.0}};
  // Vertex 1 is the rim at angle 0, at (cx + 300, cy), and vertex 17 is a quarter turn on, at (cx,
  // cy + 200), so each glow is an ellipse with those two radii.
  for (size_t g = 0; g < 2; ++g) {
    const test::TShape& glow = shapes[g];
    const std::string at = "glow " + std::to_string(g);
    ASSERT_EQ(glow.mode, GLenum(GL_TRIANGLE_FAN)) << at;
    ASSERT_EQ(glow.vertices.size(), 66u) << at;
    near(glow.vertices[0], {glows[g].cx, glows[g].cy, 0}, at + " centre");
    near(glow.vertices[1], {glows[g].cx + 300, glows[g].cy, 0}, at + " rim");
    near(glow.vertices[17], {glows[g].cx, glows[g].cy + 200, 0}, at + " rim");
    near(glow.colours[0], {254 / 255.0, 1, glows[g].b, 1}, at + " centre colour");
    near(glow.colours[1], {254 / 255.0, 1, glows[g].b, 0}, at + " rim colour");
  }

  // Eight stripes between boundaries at 660 j / 7, their edges waving.
  const double alpha[8] = {1, 0.25, 0.25, 1, 0.25, 1, 0.25, 1};
  // Entries 0, 7 and 8 have zero frequency and amplitude, so boundaries 0, 7 and 8 stay fixed at x
  // 0, 660 and 660 * 8 / 7 ≈ 754.3.
  const double topFrequency[9] = {0, 0.4, 0.2, 0.4, 0.46, 0.3, 0.86, 0, 0};
  const double topAmplitude[9] = {0, 40, 30, 20, 30, 10, 20, 0, 0};
  const double bottomFrequency[9] = {0, 1.0, 0.6, 0.8, 1.2, 0.7, 0.9, 0, 0};
  const double bottomAmplitude[9] = {0, 20, 30, 50, 40, 20, 30, 0, 0};
  const auto top = [&](int j) { return 660.0 * j / 7 + std::sin(clock * topFrequency[j]) * topAmplitude[j]; };
  const auto bottom = [&](int j) {
    return 660.0 * j / 7 + std::sin(clock * bottomFrequency[j]) * bottomAmplitude[j];
  };
  // Stripe i runs from boundary i to boundary i + 1 less 10, top edge at y 0 and bottom at 480;
  // for example, stripe 7's top spans 660 to about 744.3.
  for (int i = 0; i < 8; ++i) {
    const test::TShape& stripe = shapes[size_t(2 + i)];
    const std::string at = "stripe " + std::to_string(i);
    ASSERT_EQ(stripe.vertices.size(), 4u) << at;
    near(stripe.colours[0], {0, 0, 0, alpha[i]}, at);
    near(stripe.vertices[0], {top(i), 0, 0}, at);
    near(stripe.vertices[1], {top(i + 1) - 10, 0, 0}, at);
    near(stripe.vertices[2], {bottom(i + 1) - 10, 480, 0}, at);
    near(stripe.vertices[3], {bottom(i), 480, 0}, at);
  }

  // The frame: outer and pulsing inner points in turn, closed on the first pair.
  const double outer[9][2] = {{0, 480}, {640, 480}, {640, 0}, {640, 0}, {640, 0},
                              {0, 0},   {0, 0},     {0, 480}, {0, 480}};
  const double inner[9][2] = {{48, 431}, {607, 431}, {575, 60}, {355, 60}, {355, 28},
                              {42, 28},  {42, 66},   {63, 289}, {91, 282}};
  const double frequency[9] = {5.0, 3.0, 4.0, 6.0, 5.4, 3.5, 4.3, 4.2, 3.6};
  // The effect keeps its clock as a float, so the pulse is computed from that float widened back
  // to double, about 1 - (10.3 - 10.2) = 0.9.
  const double pulse = 1 - (double(float(clock)) - 0.6 * 17);
  const test::TShape& frame = shapes[14];
  const test::TShape& edge = shapes[15];
  ASSERT_EQ(frame.mode, GLenum(GL_TRIANGLE_STRIP));
  ASSERT_EQ(frame.vertices.size(), 20u);
  ASSERT_EQ(edge.vertices.size(), 9u);
  near(frame.colours[0], {53 / 255.0, 0, 95 / 255.0, 0.75}, "frame colour");
  // Ten steps over nine points: step 9 reuses point 0 so the strip closes, while the edge line
  // takes only the nine inner points once each.
  for (size_t step = 0; step < 10; ++step) {
    const size_t k = step % 9;
    const std::string at = "frame point " + std::to_string(k);
    const double x = inner[k][0] + std::sin(clock * frequency[k]) * pulse * 10;
    near(frame.vertices[2 * step], {outer[k][0], outer[k][1], 0}, at);
    near(frame.vertices[2 * step + 1], {x, inner[k][1], 0}, at);
    if (step < 9) near(edge.vertices[k], {x, inner[k][1], 0}, at + " edge");
  }
}

TEST_F(BubblorTest, ThePictureFadesInFrom37To42Seconds) {
  // Alpha rises linearly from 0 at 37 s to 1 at 42 s, so 39.5 s is half way at 0.5, and it holds
  // at 1 afterwards.
  const struct {
    float clock, alpha;
  } cases[] = {{0, 0}, {37, 0}, {39.5f, 0.5f}, {42, 1}, {100, 1}};
  for (const auto& c : cases) {
    effect_.Clock = c.clock;
    bench_.Draw(effect_, 0);
    // The colour in force when the picture's first texture coordinate comes.
    std::vector<double> color;
    // Scanning stops at the first texture coordinate, so the colour kept is the last one set
    // before the picture.
    for (const auto& call : bench_.rec.Calls()) {
      if (call.name == "glTexCoord2f") break;
      if (call.name == "glColor4f") color = call.args;
    }
    EXPECT_EQ(color, (std::vector<double>{1, 1, 1, c.alpha})) << c.clock;
  }
}

TEST_F(BubblorTest, TheFirstBubbleComesAfterOneSecond) {
  // 0.9 s falls short of the one-second wait, and 0.2 s more crosses it once, giving exactly one
  // bubble, in slot 0.
  bench_.Draw(effect_, 0.9f);
  EXPECT_EQ(LiveBubbles(), 0);
  bench_.Draw(effect_, 0.2f);
  EXPECT_EQ(LiveBubbles(), 1);
  const auto& b = effect_.Bubbles[0];
  EXPECT_EQ(b.Brightness, 0.5f);
  // A new bubble starts one radius above the top edge, y 0 in this view, so it is wholly out of
  // sight.
  EXPECT_EQ(b.Y, -b.Radius);
  EXPECT_GE(b.VY, 30);
  // NextSlot names the slot the next spawn fills, one past the bubble just placed in slot 0.
  EXPECT_EQ(effect_.NextSlot, 1);
}

// A bubble's values, drawn from seed 0 in the order the show draws them; the draw after
// them sets the time to the next bubble.
TEST_F(BubblorTest, SpawningDrawsABubblesValuesInOrder) {
  // Reseeding right before the step makes the spawn's nine draws the first nine generator values
  // from state 0.
  SetRandSeed(0);
  bench_.Draw(effect_, 1.5f);
  const std::vector<double> r = test::GeneratorValues(0, 9);
  const auto& b = effect_.Bubbles[0];
  // The timer is 1 - 1.5 + r[8] * 2 = r[8] * 2 - 0.5, so a positive value shows the wait outlasted
  // the 0.5 s left over.
  ASSERT_GT(effect_.SpawnTimer, 0);  // one bubble only
  test::ExpectFields("bubble 0", {
      {"Brightness", b.Brightness, 0.5},
      {"FadeRate", b.FadeRate, r[0] * 0.025 - 0.05},
      {"VX", b.VX, r[1] * 20 - 10},
      {"AX", b.AX, 0},
      {"VY", b.VY, r[2] * 20 + 30},
      {"AY", b.AY, 0},
      {"WobblePhase", b.WobblePhase, 0},
      {"WobbleSpeed", b.WobbleSpeed, 1},
      {"Radius", b.Radius, r[3] * 20 + 20},
      {"Growth", b.Growth, r[4] * 10},
      {"X", b.X, r[5] * 640},
      {"Y", b.Y, -(r[3] * 20 + 20)},
      {"WobbleAmount", b.WobbleAmount, 0.2},
      {"SwayAmplitude", b.SwayAmplitude, r[6] * 20 + 40},
      {"SwayPhase", b.SwayPhase, 0},
      {"SwaySpeed", b.SwaySpeed, r[7]},
      {"SpawnTimer", effect_.SpawnTimer, 1 - 1.5 + r[8] * 2},
  });
}

TEST_F(BubblorTest, ALongFrameSpawnsSeveralAndTheSlotsWrap) {
  // Starting two slots before the end of the 100 slots makes the spawns of one 8 s step run
  // through slot 99 and on into slot 0.
  effect_.NextSlot = 98;
  bench_.Draw(effect_, 8);
  EXPECT_GE(LiveBubbles(), 3);
  // For example, three spawns from slot 98 fill slots 98, 99 and 0, leaving NextSlot at (98 + 3) %
  // 100 = 1.
  EXPECT_EQ(effect_.NextSlot, (98 + LiveBubbles()) % 100);
  EXPECT_GE(effect_.SpawnTimer, 0);
}

TEST_F(BubblorTest, BubblesFadeAndFreeRecordsStayPut) {
  bench_.Draw(effect_, 1.5f);
  const TBubblor::TBubble before = effect_.Bubbles[0];
  const TBubblor::TBubble untouched = effect_.Bubbles[50];
  // Y and brightness step linearly by dt; FadeRate is r * 0.025 - 0.05, always between -0.05 and
  // -0.025, so brightness drops. A spawn in this step would go to slot 1, leaving slots 0 and 50
  // alone.
  bench_.Draw(effect_, 0.5f);
  const auto& after = effect_.Bubbles[0];
  EXPECT_FLOAT_EQ(after.Y, before.Y + before.VY * 0.5f);
  EXPECT_FLOAT_EQ(after.Brightness, before.Brightness + before.FadeRate * 0.5f);
  EXPECT_LT(after.Brightness, before.Brightness);
  EXPECT_EQ(effect_.Bubbles[50].Y, untouched.Y);
}

}  // namespace
}  // namespace nt
