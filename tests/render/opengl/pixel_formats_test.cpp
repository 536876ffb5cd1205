/*
 * Tests the pixel-format list: SortPixelformats with single and combined criteria, its stability,
 * and how an OpenGL format is read from a descriptor and enumerated. Fill gives each format a
 * 1-based Index in insertion order. After a sort, Indices therefore shows where every original
 * format ended up.
 */
#include "render/opengl/pixel_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "support/gl_recorder.h"

namespace nt {
namespace {

// The defaults describe a 32-bit, double-buffered, hardware format with depth, stencil and alpha.
// Each case overrides only the traits it lists.
struct TTraits {
  int color = 32, depth = 24, stencil = 8, alpha = 8;
  bool doubleBuffer = true, stereo = false, hardware = true;
};

void Fill(T3dPixelformats& list, const std::vector<TTraits>& traits) {
  for (const TTraits& t : traits) {
    auto f = std::make_unique<T3dPixelformat>();
    f->ColorBits = t.color;
    f->DepthBits = t.depth;
    f->StencilBits = t.stencil;
    f->AlphaBits = t.alpha;
    f->DoubleBuffer = t.doubleBuffer;
    f->Stereo = t.stereo;
    f->Hardware = t.hardware;
    // The index is taken before AddFormat, so the first format gets 1.
    f->Index = list.Count() + 1;
    list.AddFormat(std::move(f));
  }
}

std::vector<int> Indices(const T3dPixelformats& list) {
  std::vector<int> out;
  for (int32_t i = 0; i < list.Count(); ++i) out.push_back(list.Format(i)->Index);
  return out;
}

// Formats 1 and 5 are identical, so 1 must stay before 5 under every criterion. Bit counts sort
// largest first, and flag criteria put formats with the flag first. For pcMono and pcGeneric the
// flag is the absence of stereo or hardware. For example, pcColorBits gives 32-bit 1, 4, 5, then
// 24-bit 3, then 16-bit 2.
TEST(SortPixelformats, EachCriterionOrdersStably) {
  // Five formats of mixed properties; 5 equals 1 in every respect.
  const std::vector<TTraits> traits = {
      {32, 24, 8, 8, true, false, true},  {16, 32, 0, 0, false, true, false},
      {24, 16, 8, 0, true, true, true},   {32, 16, 0, 8, false, false, false},
      {32, 24, 8, 8, true, false, true},
  };
  struct TCase {
    TPixelformatCriterion criterion;
    std::vector<int> order;
  };
  const TCase cases[] = {
      {pcColorBits, {1, 4, 5, 3, 2}},    {pcDepthBits, {2, 1, 5, 3, 4}},
      {pcDoubleBuffer, {1, 3, 5, 2, 4}}, {pcStereo, {2, 3, 1, 4, 5}},
      {pcMono, {1, 4, 5, 2, 3}},         {pcHardware, {1, 3, 5, 2, 4}},
      {pcGeneric, {2, 4, 1, 3, 5}},      {pcStencilBits, {1, 3, 5, 2, 4}},
      {pcAlphaBits, {1, 4, 5, 2, 3}},
  };
  for (const TCase& c : cases) {
    T3dPixelformats list;
    Fill(list, traits);
    SortPixelformats(list, {c.criterion});
    EXPECT_EQ(Indices(list), c.order) << "criterion " << int(c.criterion);
  }
}

// Colour decides first: 32-bit formats 2 and 3 come before 16-bit formats 1 and 4. Depth then
// orders each group: 3 (24) before 2 (16), and 4 (32) before 1 (24). The result is 3, 2, 4, 1.
TEST(SortPixelformats, LastCriterionIsThePrimaryKey) {
  T3dPixelformats list;
  Fill(list, {{16, 24}, {32, 16}, {32, 24}, {16, 32}});
  SortPixelformats(list, {pcDepthBits, pcColorBits});
  EXPECT_EQ(Indices(list), (std::vector<int>{3, 2, 4, 1}));
}

// The fixed seed makes the colours, drawn from 0, 8, 16 and 24, repeat on every run.
// std::stable_sort with the same descending key gives the order to match across 97 formats with
// many ties.
TEST(SortPixelformats, MatchesAStableSortOnALongList) {
  std::mt19937 random(7);
  std::vector<TTraits> traits(97);
  for (TTraits& t : traits) t.color = int(random() % 4) * 8;
  T3dPixelformats list;
  Fill(list, traits);
  SortPixelformats(list, {pcColorBits});

  std::vector<int> expected(traits.size());
  for (size_t i = 0; i < expected.size(); ++i) expected[i] = int(i) + 1;
  std::stable_sort(expected.begin(), expected.end(),
                   [&](int a, int b) { return traits[size_t(a) - 1].color > traits[size_t(b) - 1].color; });
  EXPECT_EQ(Indices(list), expected);
}

// An empty list and a one-format list must come through a sort unchanged.
TEST(SortPixelformats, EmptyAndSingleListsStayAsTheyAre) {
  T3dPixelformats empty;
  SortPixelformats(empty, {pcColorBits, pcHardware});
  EXPECT_EQ(empty.Count(), 0);
  T3dPixelformats one;
  Fill(one, {{}});
  SortPixelformats(one, {pcColorBits});
  EXPECT_EQ(Indices(one), std::vector<int>{1});
}

// Hardware is true only when neither PFD_GENERIC_FORMAT nor PFD_GENERIC_ACCELERATED is set, so the
// third case reads as not hardware. Each other flag maps to its own field, and the bit counts are
// copied unchanged.
TEST(T3dOpenglPixelformat, ReadsTheDescriptor) {
  struct TCase {
    uint32_t flags;
    bool hardware, doubleBuffer, stereo, window, bitmap;
  };
  const TCase cases[] = {
      {PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW, true, true, false, true, false},
      {PFD_STEREO | PFD_DRAW_TO_BITMAP | PFD_GENERIC_FORMAT, false, false, true, false, true},
      {PFD_GENERIC_ACCELERATED, false, false, false, false, false},
  };
  for (const TCase& c : cases) {
    TPixelFormatDescriptor d;
    d.Flags = c.flags;
    d.ColorBits = 24;
    d.AlphaBits = 8;
    d.DepthBits = 16;
    d.StencilBits = 4;
    const T3dOpenglPixelformat f(d);
    EXPECT_EQ(f.Hardware, c.hardware) << c.flags;
    EXPECT_EQ(f.DoubleBuffer, c.doubleBuffer) << c.flags;
    EXPECT_EQ(f.Stereo, c.stereo) << c.flags;
    EXPECT_EQ(f.DrawToWindow, c.window) << c.flags;
    EXPECT_EQ(f.DrawToBitmap, c.bitmap) << c.flags;
    EXPECT_EQ(f.ColorBits, 24);
    EXPECT_EQ(f.AlphaBits, 8);
    EXPECT_EQ(f.DepthBits, 16);
    EXPECT_EQ(f.StencilBits, 4);
  }
}

// The recorder supplies two descriptors. Enumerate gives them indices 1 and 2 in descriptor order,
// each with its own colour bits.
TEST(T3dOpenglPixelformats, EnumeratesEveryDescribedFormatWithItsIndex) {
  test::TGLRecorder recorder;
  TPixelFormatDescriptor a, b;
  a.ColorBits = 16;
  b.ColorBits = 32;
  recorder.SetPixelFormats({a, b});
  T3dOpenglPixelformats list;
  list.Enumerate(nullptr);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Format(0)->Index, 1);
  EXPECT_EQ(list.Format(0)->ColorBits, 16);
  EXPECT_EQ(list.Format(1)->Index, 2);
  EXPECT_EQ(list.Format(1)->ColorBits, 32);
}

}  // namespace
}  // namespace nt
