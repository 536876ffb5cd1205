/*
 * Checks the TLetters effect through a recording GL bench. Init builds two 255-list font sets, the
 * extruded one first, and derives its letter colours from a seed taken from the clock's time of
 * day. Draw spends StartDelay before advancing Clock, then draws a lit, spinning, scrolling word
 * and a line of text whose characters fade in and out in turn. The fixture installs a manual clock
 * before Init and removes it on destruction. DrawAt zeroes the delay and sets Clock directly, so
 * every draw is reproducible.
 */
#include "effects/letters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "effect_bench.h"
#include "math/color.h"
#include "base/clock.h"
#include "support/manual_clock.h"

namespace nt {
namespace {

class LettersTest : public ::testing::Test {
 protected:
  LettersTest() {
    // The time of day must be set before SetClock and Init, because Init reseeds from it.
    clock_.timeOfDay = {1, 2, 3, 4};
    SetClock(&clock_);
    bench_.Init(effect_, true);
  }
  // Removing the clock keeps later tests from reaching this fixture's destroyed clock.
  ~LettersTest() override { SetClock(nullptr); }

  // Draws at a show clock, the start delay being over.
  void DrawAt(float clock) {
    effect_.StartDelay = 0;
    effect_.Clock = clock;
    bench_.Draw(effect_, 0);
  }

  test::TManualClock clock_;
  test::TShowDirectory dir_;
  test::TEffectBench bench_;
  TLetters effect_;
};

TEST_F(LettersTest, InitBuildsTheExtrudedFontFirstAndReseedsBeforeTheColours) {
  test::TEffectBench bench;
  TLetters letters;
  letters.Init(bench.setup.device.get(), bench.setup.context.get(), nullptr);
  // Two glGenLists(255) calls, one per set. The ASSERT guarantees at least 256 glNewList calls for
  // the indexing below: the first 255 compile the extruded set, so index 0 is its base and index
  // 255 opens the second set, whose base is ListBase.
  ASSERT_EQ(test::CountCalls(bench.rec.Calls(), "glGenLists", {255}), 2u);
  EXPECT_EQ(ExtrudedFontBase, uint32_t(bench.rec.Named("glNewList")[0].args[0]));
  EXPECT_EQ(letters.ListBase, uint32_t(bench.rec.Named("glNewList")[255].args[0]));
  // Only the first set has side walls.
  const auto& calls = bench.rec.Calls();
  const auto isGenLists = [](const test::TGLCall& c) { return c.name == "glGenLists"; };
  // second points at the second glGenLists; calls before it compile the extruded font and calls
  // after it the flat one.
  const auto second = std::find_if(std::find_if(calls.begin(), calls.end(), isGenLists) + 1, calls.end(), isGenLists);
  EXPECT_GT(test::CountPrimitives({calls.begin(), second}, GL_QUADS), 0u);
  EXPECT_EQ(test::CountPrimitives({second, calls.end()}, GL_QUADS), 0u);
  // The walls reach 0.1 behind the face.
  float deepest = 0;
  // deepest starts at 0, so a set with no vertex behind z = 0 would give 0 rather than −0.1.
  for (auto c = calls.begin(); c != second; ++c)
    if (c->name == "glVertex3f") deepest = std::min(deepest, float(c->args[2]));
  EXPECT_FLOAT_EQ(deepest, -0.1f);

  // Treating the time of day {1, 2, 3, 4} as hours, minutes, seconds and milliseconds gives (62·60
  // + 3)·1000 + 4 = 3723004. Reseeding with it reproduces the first random draw Init made for
  // letter colour 0.
  SetRandSeed(((1 * 60 + 2) * 60 + 3) * 1000 + 4);
  const TVec4f first = TColors::HSVAToRGBA(float(NextRandom() * 360), 1, 1, 0);
  EXPECT_EQ(letters.LetterColors[0].x, first.x);
  EXPECT_EQ(letters.LetterColors[0].y, first.y);
  EXPECT_EQ(letters.LetterColors[0].z, first.z);
  // The colour starts transparent, whatever its hue.
  EXPECT_EQ(letters.LetterColors[0].w, 0);
  EXPECT_EQ(letters.Lines[2], "qz-demo");
  EXPECT_EQ(letters.Lines[6], "");
}

// The word scrolls left at 1.8 units a second from x = 10; each letter turns
// by 10t - 75 Clock degrees about z and then y, stands at four times its size,
// centred on its glyph origin halfway into its 0.1-deep extrusion, and the
// next one follows six cell advances on.
TEST_F(LettersTest, TheWordScrollsAndItsLettersSpinAndStepApart) {
  const float clock = 2;
  DrawAt(clock);
  const auto& calls = bench_.rec.Calls();
  // At clock 2 the word sits at x = 10 − 3.6 = 6.4.
  EXPECT_EQ(test::CountCalls(calls, "glTranslatef", {10 - 1.8f * clock, 0, 0}), 1u);
  const std::string word = "DIZUVOD";
  for (size_t t = 0; t < word.size(); ++t) {
    // For letter 3 at clock 2 this is 30 − 150 = −120 degrees.
    const float angle = 10.0f * float(t) - 75.0f * clock;
    const TGlyphMetricsFloat& m = ExtrudedFontMetrics[uint8_t(word[t])];
    const std::string letter = std::string("letter ") + word[t] + " at " + std::to_string(t);
    EXPECT_GE(test::CountCalls(calls, "glRotatef", {angle, 0, 0, 1}), 1u) << letter;
    EXPECT_GE(test::CountCalls(calls, "glRotatef", {angle, 0, 1, 0}), 1u) << letter;
    // The checks use at least one match rather than exactly one, because "DIZUVOD" holds D twice
    // and both D's emit the same translations.
    EXPECT_GE(test::CountCalls(calls, "glTranslatef", {-m.OriginX / 2, -m.OriginY / 2, 0.05f}), 1u) << letter;
    EXPECT_GE(test::CountCalls(calls, "glTranslatef", {6 * m.CellIncX, 0, 0}), 1u) << letter;
  }
}

TEST_F(LettersTest, TheStartDelayOvershootCountsTowardsTheClock) {
  effect_.StartDelay = 0.05f;
  bench_.Draw(effect_, 0.1f);
  EXPECT_EQ(bench_.rec.Calls().size(), 0u);
  EXPECT_NEAR(effect_.StartDelay, -0.05f, 1e-6);
  bench_.Draw(effect_, 0.1f);
  EXPECT_NEAR(effect_.Clock, 0.15f, 1e-6);
  EXPECT_EQ(effect_.StartDelay, 0);
  EXPECT_GT(bench_.rec.Count("glCallLists"), 0u);
}

// The word's 7 letters each give one diffuse material and one 4× scale. Its 7 single-character
// list calls plus the 11 of "we are here" make 18. The two glListBase calls switch from the
// extruded set for the word to the flat set for the line. At the end, depth test and depth writes
// are back on and blending is off.
TEST_F(LettersTest, DrawsTheLitSpinningWordThenTheFadingLine) {
  DrawAt(1);
  const auto& calls = bench_.rec.Calls();
  EXPECT_EQ(test::CountCalls(calls, "glEnable", {GL_LIGHTING}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glDisable", {GL_LIGHTING}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glEnable", {GL_LIGHT0}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glMaterialfv", {GL_FRONT_AND_BACK, GL_DIFFUSE}), 7u);
  EXPECT_EQ(test::CountCalls(calls, "glListBase", {double(ExtrudedFontBase)}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glListBase", {double(effect_.ListBase)}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glCallLists", {1, GL_UNSIGNED_BYTE}), 7u + 11u);  // DIZUVOD, "we are here"
  EXPECT_EQ(test::CountCalls(calls, "glScalef", {4, 4, 4}), 7u);
  EXPECT_EQ(test::CountCalls(calls, "glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glTranslatef", {-15, 8, -10}), 1u);
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
  const test::TEndState end = test::EndState(calls);
  EXPECT_TRUE(end.depthTest && end.depthWrite && !end.blend);
}

// Alpha of characters 0 and 10 of line 0 at a clock.
TEST_F(LettersTest, CharactersFadeInOneByOneAndOutAgain) {
  const struct {
    float clock, first, last;
  } cases[] = {{0, 0, 0}, {0.5f, 0.6f, 0}, {0.84f, 1, 0.008f}, {2.5f, 1, 1}, {3, 0.4f, 1}, {4.0f, 0, 0.2f}};
  for (const auto& c : cases) {
    effect_.CurrentLine = 0;
    DrawAt(c.clock);
    EXPECT_NEAR(effect_.LineColors[0][0].w, c.first, 1e-5) << c.clock;
    EXPECT_NEAR(effect_.LineColors[0][10].w, c.last, 1e-5) << c.clock;
    EXPECT_EQ(effect_.CurrentLine, 0) << c.clock;
  }
}

TEST_F(LettersTest, TheNextLineFollowsOnlyWhenTheLastCharacterHasGone) {
  DrawAt(0);  // nothing has come in yet
  EXPECT_EQ(effect_.CurrentLine, 0);
  DrawAt(4.8f);
  EXPECT_EQ(effect_.CurrentLine, 1);
  DrawAt(6.1f);
  EXPECT_EQ(effect_.CurrentLine, 1);
  EXPECT_EQ(test::CountCalls(bench_.rec.Calls(), "glTranslatef", {-13, -10, -10}), 1u);
}

TEST_F(LettersTest, AfterTheSixLinesNothingMoreIsWritten) {
  // 6 is past the last line; the first test shows Lines[6] is empty.
  effect_.CurrentLine = 6;
  DrawAt(100);
  EXPECT_EQ(effect_.CurrentLine, 6);
  // Only the word's 7 character lists are called; no line text is drawn.
  EXPECT_EQ(test::CountCalls(bench_.rec.Calls(), "glCallLists", {1, GL_UNSIGNED_BYTE}), 7u);
  EXPECT_EQ(test::CountCalls(bench_.rec.Calls(), "glTranslatef", {0, 0, 0}), 1u);
}

}  // namespace
}  // namespace nt
