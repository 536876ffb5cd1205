#include "platform/outline_font/glyph_contours.h"

#include <gtest/gtest.h>

#include <vector>

namespace nt::platform {
namespace {

double SignedArea(const TContour& c) {
  double twice = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    const TPoint2d a = c[i], b = c[(i + 1) % c.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// An outline of straight segments in font units: one contour per list of points.
struct TOutlineData {
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> ends;
  FT_Outline outline{};

  explicit TOutlineData(const std::vector<std::vector<FT_Vector>>& contours) {
    for (const auto& c : contours) {
      for (const FT_Vector& p : c) {
        points.push_back(p);
        tags.push_back(FT_CURVE_TAG_ON);
      }
      ends.push_back(short(points.size() - 1));
    }
    outline.n_points = short(points.size());
    outline.n_contours = short(ends.size());
    outline.points = points.data();
    outline.tags = tags.data();
    outline.contours = ends.data();
  }
};

// A square ring, outer boundary clockwise and hole counter-clockwise (the
// TrueType convention), with a repeated point on the outer boundary.
const std::vector<std::vector<FT_Vector>> kTrueTypeRing = {
    {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 1000}, {1000, 0}},
    {{250, 250}, {750, 250}, {750, 750}, {250, 750}},
};

TEST(GlyphContours, ComeOutCounterClockwiseOutsideAndInEmUnits) {
  TOutlineData data(kTrueTypeRing);
  const TContours contours = GlyphContours(data.outline, 1000, 0.001);
  ASSERT_EQ(contours.size(), 2u);
  EXPECT_EQ(contours[0].size(), 4u);  // the repeat is gone, and no closing point
  EXPECT_NEAR(SignedArea(contours[0]), 1.0, 1e-12);
  EXPECT_NEAR(SignedArea(contours[1]), -0.25, 1e-12);
}

TEST(GlyphContours, KeepsTheOrientationOfPostScriptOutlines) {
  std::vector<std::vector<FT_Vector>> reversed;
  for (const auto& c : kTrueTypeRing) reversed.emplace_back(c.rbegin(), c.rend());
  TOutlineData data(reversed);
  const TContours contours = GlyphContours(data.outline, 2000, 0.001);
  ASSERT_EQ(contours.size(), 2u);
  EXPECT_NEAR(SignedArea(contours[0]), 0.25, 1e-12);
  EXPECT_NEAR(SignedArea(contours[1]), -0.0625, 1e-12);
}

TEST(GlyphContours, DropsContoursOfFewerThanThreePoints) {
  TOutlineData data({{{0, 0}, {500, 0}}, {{0, 0}, {0, 500}, {500, 500}}});
  EXPECT_EQ(GlyphContours(data.outline, 1000, 0.001).size(), 1u);
}

}  // namespace
}  // namespace nt::platform
