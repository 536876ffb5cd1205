// Glyph metrics of an outline font, in em units (the em square is 1.0).
#pragma once

#include <array>

namespace nt {

struct TGlyphMetricsFloat {
  float BlackBoxX = 0;  // width of the smallest box around the glyph's outline
  float BlackBoxY = 0;  // its height
  float OriginX = 0;    // upper-left corner of that box, relative to the glyph origin
  float OriginY = 0;
  float CellIncX = 0;   // how far the glyph advances the pen
  float CellIncY = 0;
};
static_assert(sizeof(TGlyphMetricsFloat) == 24);

// One record per character code; a font fills codes 0..254.
using TGlyphMetricsSet = std::array<TGlyphMetricsFloat, 256>;

}  // namespace nt
