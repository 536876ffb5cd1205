/*
 * Converts a FreeType glyph outline into flattened polygons in em units. FT_Outline_Decompose
 * walks the outline and calls the TDecomposer callbacks in order, and they share its pen and
 * contour list. MoveTo starts a new contour, and the other callbacks append to the last one, with
 * curves going through the flattening helpers. Afterwards each contour loses repeated points, is
 * reversed when the font's orientation is the TrueType one, and is dropped if fewer than three
 * points remain.
 */
#include "platform/outline_font/glyph_contours.h"

#include <algorithm>

#include FT_OUTLINE_H

#include "platform/outline_font/bezier_flattening.h"

namespace nt::platform {
namespace {

struct TDecomposer {
  double scale;
  double tolerance;
  TContours contours;
  TPoint2d pen;

  // Font units times 1/unitsPerEm give em units; for example 1024 units in a 2048-unit em give
  // 0.5.
  TPoint2d Point(const FT_Vector* v) const { return {v->x * scale, v->y * scale}; }

  static TDecomposer& Of(void* user) { return *static_cast<TDecomposer*>(user); }

  static int MoveTo(const FT_Vector* to, void* user) {
    TDecomposer& d = Of(user);
    d.pen = d.Point(to);
    d.contours.push_back({d.pen});
    return 0;
  }
  static int LineTo(const FT_Vector* to, void* user) {
    TDecomposer& d = Of(user);
    d.pen = d.Point(to);
    d.contours.back().push_back(d.pen);
    return 0;
  }
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    TDecomposer& d = Of(user);
    const TPoint2d end = d.Point(to);
    // The pen is the curve's start and is already in the contour; the flattener appends only the
    // points after it, ending exactly at end.
    FlattenQuadratic(d.pen, d.Point(control), end, d.tolerance, d.contours.back());
    d.pen = end;
    return 0;
  }
  static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    TDecomposer& d = Of(user);
    const TPoint2d end = d.Point(to);
    FlattenCubic(d.pen, d.Point(c1), d.Point(c2), end, d.tolerance, d.contours.back());
    d.pen = end;
    return 0;
  }
};

// Drops consecutive repeats, including the closing point that equals the first.
void RemoveRepeatedPoints(TContour& c) {
  c.erase(std::unique(c.begin(), c.end()), c.end());
  while (c.size() > 1 && c.back() == c.front()) c.pop_back();
}

}  // namespace

TContours GlyphContours(const FT_Outline& outline, double unitsPerEm, double tolerance) {
  static const FT_Outline_Funcs funcs = {&TDecomposer::MoveTo, &TDecomposer::LineTo,
                                         &TDecomposer::ConicTo, &TDecomposer::CubicTo, 0, 0};
  TDecomposer d{1.0 / unitsPerEm, tolerance, {}, {}};
  FT_Outline copy = outline;  // decomposing does not change it; the API wants it mutable
  FT_Outline_Decompose(&copy, &funcs, &d);

  // FT_ORIENTATION_TRUETYPE means outer contours run clockwise, so reversing every contour makes
  // outers counter-clockwise and holes clockwise.
  const bool clockwiseOuter = FT_Outline_Get_Orientation(&copy) == FT_ORIENTATION_TRUETYPE;
  for (TContour& c : d.contours) {
    RemoveRepeatedPoints(c);
    if (clockwiseOuter) std::reverse(c.begin(), c.end());
  }
  // Done after the cleanup, since removing repeats can shrink a contour below a polygon's three
  // points.
  std::erase_if(d.contours, [](const TContour& c) { return c.size() < 3; });
  return d.contours;
}

}  // namespace nt::platform
