// The walls that close an extruded glyph between its front face (z = 0) and
// its back face (z = -depth).
#pragma once

#include <vector>

#include "platform/outline_font/outline_geometry.h"

namespace nt::platform {

struct TWallVertex {
  float x = 0, y = 0, z = 0;
  float nx = 0, ny = 0, nz = 0;  // unit normal, pointing out of the letter
};

// Four vertices per contour edge (a quad, counter-clockwise seen from outside).
// Normals are shared across gentle bends, so flattened curves shade smoothly,
// and kept per edge at corners, so corners stay crisp.
std::vector<TWallVertex> SideWalls(const TContours& contours, float depth);

}  // namespace nt::platform
