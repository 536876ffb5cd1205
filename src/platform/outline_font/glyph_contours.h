// The outline of a loaded glyph as closed polygons in em units.
#pragma once

#include "platform/outline_font/freetype_library.h"
#include "platform/outline_font/outline_geometry.h"

namespace nt::platform {

// Curves are flattened to within `tolerance` em. Contours come out with outer
// boundaries counter-clockwise whatever the font's convention; repeated points
// and contours of fewer than three points are dropped.
TContours GlyphContours(const FT_Outline& outline, double unitsPerEm, double tolerance);

}  // namespace nt::platform
