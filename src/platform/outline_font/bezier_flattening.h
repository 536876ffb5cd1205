// Turns Bézier curve segments into polylines whose distance from the curve
// stays within a tolerance. The number of pieces follows the curve's bend
// (Wang's bound on the second differences), so flat curves cost one line.
#pragma once

#include "platform/outline_font/outline_geometry.h"

namespace nt::platform {

// Appends the points after p0 (ending with p2) to out.
void FlattenQuadratic(TPoint2d p0, TPoint2d p1, TPoint2d p2, double tolerance, TContour& out);
// Appends the points after p0 (ending with p3) to out.
void FlattenCubic(TPoint2d p0, TPoint2d p1, TPoint2d p2, TPoint2d p3, double tolerance,
                  TContour& out);

}  // namespace nt::platform
