/*
 * Checks outline font building and drawing. CreateOutlineFont compiles 255 display lists from a
 * font file and fills a metrics set, DrawOutlineText plays them back, and TFontRegistry maps face
 * names to files. The fixture binds the real GLU tessellator, so the recorded lists hold actual
 * triangles. Glyph clears the recorder, rebuilds a whole set and extracts one character's list, so
 * each call refreshes metrics_ and base_. Geometric checks go through the glyph_lists helpers.
 */
#include "effects/outline_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effect_bench.h"
#include "glyph_lists.h"
#include "platform/outline_font/font_registry.h"
#include "base/exception.h"

namespace nt {
namespace {

using test::TRecordedGlyph;

class OutlineTextTest : public ::testing::Test {
 protected:
  OutlineTextTest() { test::UseRealTessellator(); }

  // Builds a font set and returns the glyph list of one character, recorded.
  TRecordedGlyph Glyph(const char* file, unsigned char c, float extrusion = 0) {
    // Clearing first leaves only this build in the log, so a list number reused from an earlier
    // build cannot match.
    bench_.rec.Clear();
    base_ = CreateOutlineFont(file, "any face", bench_.setup.context.get(), metrics_, extrusion);
    // The list for code c is base_ + c; the numbers run from base_ to base_ + 254.
    return test::RecordedGlyph(bench_.rec.Calls(), base_ + c);
  }

  test::TShowDirectory dir_;
  test::TEffectBench bench_;
  TGlyphMetricsSet metrics_{};
  uint32_t base_ = 0;
};

TEST_F(OutlineTextTest, ReservesOneListPerCodeAndRecordsEach) {
  Glyph("sea7.ttf", 'A');
  EXPECT_EQ(test::CountCalls(bench_.rec.Calls(), "glGenLists", {255}), 1u);
  EXPECT_EQ(bench_.rec.Count("glNewList"), 255u);
  EXPECT_EQ(bench_.rec.Count("glEndList"), 255u);
  EXPECT_EQ(test::CountCalls(bench_.rec.Calls(), "glNewList", {double(base_ + 254), GL_COMPILE}), 1u);
}

// The metrics are em units and describe the outline the list draws.
TEST_F(OutlineTextTest, MetricsMatchTheDrawnOutline) {
  // The bounding box of the drawn triangles must equal the metrics within 0.01 em. OriginX is the
  // left edge and OriginY the top, with BlackBoxX extending right and BlackBoxY downward.
  for (const char* file : {"sea7.ttf", "neuropol.ttf"}) {
    for (unsigned char c : {'O', 'g', 'W'}) {
      SCOPED_TRACE(std::string(file) + " '" + char(c) + "'");
      const TRecordedGlyph glyph = Glyph(file, c);
      const TGlyphMetricsFloat& m = metrics_[c];
      ASSERT_FALSE(glyph.triangles.empty());
      double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
      for (const auto& p : glyph.triangles) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
      EXPECT_NEAR(minX, m.OriginX, 0.01);
      EXPECT_NEAR(maxX, m.OriginX + m.BlackBoxX, 0.01);
      EXPECT_NEAR(maxY, m.OriginY, 0.01);
      EXPECT_NEAR(minY, m.OriginY - m.BlackBoxY, 0.01);
      EXPECT_GT(m.BlackBoxY, 0.3);  // a letter is a sizeable part of the em square
      EXPECT_LT(m.BlackBoxY, 1.2);
      EXPECT_GT(m.CellIncX, 0.2);
      EXPECT_EQ(m.CellIncY, 0);
      EXPECT_FLOAT_EQ(float(glyph.advance), m.CellIncX);
    }
  }
}

TEST_F(OutlineTextTest, CodesWithoutAGlyphDrawNothingAndAdvanceLikeASpace) {
  // Code 1 has no glyph in this font.
  const TRecordedGlyph missing = Glyph("sea7.ttf", 1);
  EXPECT_TRUE(missing.triangles.empty());
  EXPECT_GT(metrics_[' '].CellIncX, 0.1);
  EXPECT_FLOAT_EQ(metrics_[1].CellIncX, metrics_[' '].CellIncX);
  EXPECT_FLOAT_EQ(float(missing.advance), metrics_[' '].CellIncX);
  EXPECT_EQ(metrics_[1].BlackBoxX, 0);
}

TEST_F(OutlineTextTest, LatinOneLettersAboveAsciiAreDrawn) {
  EXPECT_FALSE(Glyph("sea7.ttf", 0xE9).triangles.empty());  // e acute
}

// Crossing a glyph through its holes switches between ink and background once
// per edge: a hole shows as two extra changes.
struct THoleCase {
  // The font file to load.
  const char* file;
  unsigned char c;
  // Whether the probe line runs vertically through the glyph's centre instead of horizontally.
  bool vertical;
  // The expected count of coverage flips along the probe line.
  int changes;
};

class GlyphHoleTest : public OutlineTextTest, public ::testing::WithParamInterface<THoleCase> {};

TEST_P(GlyphHoleTest, HolesStayOpen) {
  const THoleCase& h = GetParam();
  const TRecordedGlyph glyph = Glyph(h.file, h.c);
  const TGlyphMetricsFloat& m = metrics_[h.c];
  // The probe runs through the centre of the black box and extends 0.05 beyond it at both ends, so
  // the first and last samples are background. A solid 'I' gives 2 changes; the vertical line
  // through '8' crosses three ink bands and two holes, giving 6.
  const double cx = m.OriginX + m.BlackBoxX / 2, cy = m.OriginY - m.BlackBoxY / 2;
  const int changes =
      h.vertical ? test::CoverageChanges(glyph, cx, m.OriginY + 0.05, cx, m.OriginY - m.BlackBoxY - 0.05)
                 : test::CoverageChanges(glyph, m.OriginX - 0.05, cy, m.OriginX + m.BlackBoxX + 0.05, cy);
  EXPECT_EQ(changes, h.changes);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphHoleTest,
                         ::testing::Values(THoleCase{"sea7.ttf", 'O', false, 4},
                                           THoleCase{"sea7.ttf", 'o', false, 4},
                                           THoleCase{"sea7.ttf", 'D', false, 4},
                                           THoleCase{"neuropol.ttf", 'O', false, 4},
                                           THoleCase{"neuropol.ttf", '8', true, 6},
                                           THoleCase{"neuropol.ttf", 'I', false, 2}));

// Twice the signed area of the triangle starting at index i, positive when its vertices run
// counter-clockwise in x–y.
double SignedArea(const std::vector<test::TPoint3>& t, size_t i) {
  return (t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y);
}

TEST_F(OutlineTextTest, ExtrudedLettersAreClosedSolidsFacingOutward) {
  constexpr double depth = 0.1;
  const TRecordedGlyph glyph = Glyph("sea7.ttf", 'D', float(depth));
  size_t front = 0, back = 0;
  for (size_t i = 0; i < glyph.triangles.size(); i += 3) {
    const auto& n = glyph.triangleNormals[i];
    // Front faces at z = 0 face +z and wind counter-clockwise. Back faces at −depth face −z and
    // wind clockwise seen from the front. Equal counts show every front triangle has a back
    // partner.
    if (glyph.triangles[i].z == 0) {
      ++front;
      EXPECT_EQ(n.z, 1);
      EXPECT_GE(SignedArea(glyph.triangles, i), 0);
    } else {
      ++back;
      EXPECT_NEAR(glyph.triangles[i].z, -depth, 1e-6);
      EXPECT_EQ(n.z, -1);
      EXPECT_LE(SignedArea(glyph.triangles, i), 0);
    }
  }
  EXPECT_GT(front, 0u);
  EXPECT_EQ(front, back);

  // Side walls: from the front outline to the back, each normal level, of unit
  // length, pointing from the ink out into the background.
  ASSERT_FALSE(glyph.quads.empty());
  ASSERT_EQ(glyph.quads.size() % 4, 0u);
  constexpr double step = 0.003;
  // Each quad starts and ends on the front outline (vertices 0 and 3) and has its middle pair at
  // the back. The normal is read from the quad's first vertex.
  for (size_t i = 0; i < glyph.quads.size(); i += 4) {
    const auto& a = glyph.quads[i];
    const auto& b = glyph.quads[i + 3];
    EXPECT_EQ(a.z, 0);
    EXPECT_NEAR(glyph.quads[i + 1].z, -depth, 1e-6);
    EXPECT_NEAR(glyph.quads[i + 2].z, -depth, 1e-6);
    const auto& n = glyph.quadNormals[i];
    EXPECT_EQ(n.z, 0);
    EXPECT_NEAR(std::hypot(n.x, n.y), 1, 1e-5);
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    // A point 0.003 em inward from the wall's front-edge midpoint must be ink, and the same
    // distance outward must be background.
    EXPECT_TRUE(test::Covers(glyph, mx - step * n.x, my - step * n.y)) << "wall " << i / 4;
    EXPECT_FALSE(test::Covers(glyph, mx + step * n.x, my + step * n.y)) << "wall " << i / 4;
  }
}

TEST_F(OutlineTextTest, MissingFontFileNamesTheFile) {
  try {
    CreateOutlineFont("nowhere.ttf", "Sea-Dog", bench_.setup.context.get(), metrics_);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    // The message must contain the missing file's name.
    EXPECT_NE(std::string(e.what()).find("nowhere.ttf"), std::string::npos) << e.what();
  }
}

TEST_F(OutlineTextTest, FaceLookupPrefersTheFamilyThenTheLastFileRegistered) {
  platform::TFontRegistry registry;
  EXPECT_THROW(registry.Find("Sea-Dog"), Exception);
  registry.Add("neuropol.ttf");
  registry.Add("sea7.ttf");
  // 'ferrite core dx' resolves to neuropol.ttf although sea7.ttf was added later, while 'Neuropol
  // medium' resolves to the latest file, so the lookup does not go by file name.
  EXPECT_EQ(registry.Find("Neuropol medium"), "sea7.ttf");
  EXPECT_EQ(registry.Find("ferrite core dx"), "neuropol.ttf");
  // Re-adding a registered file moves it to the latest position rather than being ignored.
  registry.Add("neuropol.ttf");  // registering again makes it the latest
  EXPECT_EQ(registry.Find("Sea-Dog"), "neuropol.ttf");
}

TEST(OutlineText, DrawingSetsTheListBaseAndCallsOneListPerCharacter) {
  test::TGLRecorder rec;
  // With an empty string only the list base is set; no glCallLists is issued.
  DrawOutlineText(77, "");
  EXPECT_EQ(rec.Names(), std::vector<std::string>{"glListBase"});
  EXPECT_EQ(test::CountCalls(rec.Calls(), "glListBase", {77}), 1u);
  rec.Clear();
  DrawOutlineText(77, "abc");
  // All characters go in one glCallLists call, with the count equal to the string length.
  EXPECT_EQ(test::CountCalls(rec.Calls(), "glCallLists", {3, GL_UNSIGNED_BYTE}), 1u);
}

}  // namespace
}  // namespace nt
