// Records one glyph into an OpenGL display list.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/outline_font/outline_geometry.h"
#include "platform/outline_font/side_walls.h"

namespace nt {

struct TGlyphGeometry {
  std::span<const platform::TPoint2d> face;  // filled triangles at z = 0, counter-clockwise from +z
  std::vector<platform::TWallVertex> walls;  // quads; empty for a flat glyph
  float depth = 0;                 // > 0: a back face at z = -depth closes the letter
  float advance = 0;               // how far the list moves the model-view matrix along x
};

void RecordGlyphList(uint32_t list, const TGlyphGeometry& glyph);

}  // namespace nt
