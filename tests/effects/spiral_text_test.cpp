/*
 * Tests TSpiralText, a grid of seven columns of 41 character cells drawn through display lists in
 * an orthographic view. Each column's Offset grows by its own speed times the frame time. When the
 * Offset passes one, the column steps one cell, takes one off the Offset, and puts its sentence's
 * next non-space character in the top cell. The helpers read a column back as a string and force
 * exactly one step of a chosen column.
 */
#include "effects/spiral_text.h"

#include <gtest/gtest.h>

#include <string>

#include "effect_bench.h"

namespace nt {
namespace {

class SpiralTextTest : public ::testing::Test {
 protected:
  SpiralTextTest() { bench_.Init(effect_, true); }

  // Reads the column from cell 0, the top where new characters enter, down to the bottom, one
  // character per cell.
  std::string Column(int r) {
    std::string s;
    for (int c = 0; c < TSpiralText::Cells; ++c) s += effect_.Cell(c, r);
    return s;
  }
  // Exactly one step of column r in the next Draw (and none of the others).
  void StepColumn(int r) {
    // Zeroing the other columns keeps them from stepping during a zero-length frame. An Offset of
    // 1.5 passes one with no time added, takes one step and leaves 0.5.
    effect_.Offset.fill(0);
    effect_.Offset[size_t(r)] = 1.5f;
    bench_.Draw(effect_, 0);
  }

  test::TShowDirectory dir_;
  test::TEffectBench bench_;
  TSpiralText effect_;
};

TEST_F(SpiralTextTest, DrawsEveryCellOfEveryColumnInAnOrthoView) {
  bench_.Draw(effect_, 0.02f);
  const auto& calls = bench_.rec.Calls();
  // 41 cells × 7 columns = 287 single-byte glCallLists, each preceded by white at alpha 0. The
  // list base is set once for the whole grid.
  EXPECT_EQ(test::CountCalls(calls, "glCallLists", {1, GL_UNSIGNED_BYTE}), 41u * 7u);
  EXPECT_EQ(test::CountCalls(calls, "glListBase", {double(effect_.ListBase)}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glOrtho", {-10, 10, 10, -10, 0, 10}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glColor4f", {1, 1, 1, 0}), 41u * 7u);
  EXPECT_EQ(bench_.rec.Count("glBlendFunc"), 0u);
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
  const test::TEndState end = test::EndState(calls);
  EXPECT_TRUE(end.depthTest && end.depthWrite && !end.blend);
}

// Columns two units apart from (-9.8, -11), at 0.4 of the aspect-corrected
// scale, each scrolling at its own number of cells a second.
TEST_F(SpiralTextTest, ColumnsStandInARowAndScrollAtTheirOwnSpeeds) {
  // Speeds are in cells per second, one per column. After a 0.1 s frame no column passes one, so
  // each Offset is exactly speed × 0.1.
  const float speeds[TSpiralText::Columns] = {4.1f, 3.0f, 2.0f, 1.7f, 4.0f, 5.5f, 3.0f};
  bench_.Draw(effect_, 0.1f);
  const auto& calls = bench_.rec.Calls();
  I3dContext& context = *bench_.setup.context;
  EXPECT_EQ(test::CountCalls(calls, "glTranslatef", {-9.8f, -11, 0}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glScalef", {0.4f, 0.4f * float(context.GetWidth()) / float(context.GetHeight()), 0.4f}),
            1u);
  // Each column is reached by one further glTranslatef of 2 along x.
  EXPECT_EQ(test::CountCalls(calls, "glTranslatef", {2, 0, 0}), size_t(TSpiralText::Columns));
  for (int r = 0; r < TSpiralText::Columns; ++r)
    EXPECT_FLOAT_EQ(effect_.Offset[size_t(r)], speeds[r] * 0.1f) << "column " << r;
}

TEST_F(SpiralTextTest, AColumnStepsOnlyWhenItsOffsetPassesOne) {
  // An Offset of exactly one does not pass one, so the column stays blank and its offset is kept.
  effect_.Offset[2] = 1;
  bench_.Draw(effect_, 0);
  EXPECT_EQ(Column(2), std::string(41, ' '));
  EXPECT_EQ(effect_.Offset[2], 1);

  // One step per frame however long the frame was.
  bench_.Draw(effect_, 10);
  EXPECT_EQ(Column(2).substr(0, 2), "I ");
  // Column 2's speed of 2.0 over 10 s adds 20, and only one is taken off: 1 + 20 - 1 = 20.
  EXPECT_FLOAT_EQ(effect_.Offset[2], 1 + 2.0f * 10 - 1);
}

TEST_F(SpiralTextTest, CharactersEnterOnTopSkippingSpacesAndTheSentenceRepeats) {
  effect_.Sentences[0] = "ab c";
  // CharIndex points past the character just taken. Steps take a (index 1), then b (2). The space
  // at index 2 is skipped, so c is taken (4). The sentence then repeats with a (1) and b (2).
  // Reading the column top-down, newest first, gives "bacba".
  const int expectedIndex[] = {1, 2, 4, 1, 2};
  for (int step = 0; step < 5; ++step) {
    StepColumn(0);
    EXPECT_EQ(effect_.CharIndex[0], expectedIndex[step]) << step;
  }
  EXPECT_EQ(Column(0).substr(0, 6), "bacba ");
  EXPECT_EQ(Column(1), std::string(41, ' '));
}

TEST_F(SpiralTextTest, OnceFullAColumnHoldsNoSpaces) {
  // One step per cell fills all 41 cells, pushing the first character taken down to the bottom
  // cell.
  for (int step = 0; step < TSpiralText::Cells; ++step) StepColumn(4);
  EXPECT_EQ(Column(4).find(' '), std::string::npos);
  EXPECT_EQ(Column(4).back(), 'W');  // the sentence's first letter has reached the bottom
}

}  // namespace
}  // namespace nt
