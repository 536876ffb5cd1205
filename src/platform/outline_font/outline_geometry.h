// Plain 2D geometry of glyph outlines, in em units.
#pragma once

#include <vector>

namespace nt::platform {

struct TPoint2d {
  double x = 0, y = 0;
};

inline TPoint2d operator+(TPoint2d a, TPoint2d b) { return {a.x + b.x, a.y + b.y}; }
inline TPoint2d operator-(TPoint2d a, TPoint2d b) { return {a.x - b.x, a.y - b.y}; }
inline TPoint2d operator*(double k, TPoint2d a) { return {k * a.x, k * a.y}; }
inline bool operator==(TPoint2d a, TPoint2d b) { return a.x == b.x && a.y == b.y; }

// A closed polygon: the last point connects back to the first (not repeated).
using TContour = std::vector<TPoint2d>;
// Filled region of a glyph: outer contours run counter-clockwise, holes
// clockwise (y up), and the nonzero winding rule holds for overlaps.
using TContours = std::vector<TContour>;

}  // namespace nt::platform
