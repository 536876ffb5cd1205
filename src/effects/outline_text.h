// Text in an outline font, drawn through display lists (one per character code).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/outline_font/glyph_metrics.h"
#include "render/interfaces.h"

namespace nt {

// Number of character codes (0..254) a font set covers.
constexpr int32_t OutlineFontCodes = 255;

// Registers fontFile (relative to the working directory), looks up faceName
// among the registered fonts and records one display list per character code:
// the glyph as filled polygons in em units, advancing the model-view matrix by
// the glyph's advance. With extrusion > 0 the letters are solids of that depth
// behind z = 0. Fills metrics and returns the first list. A missing or unreadable
// font file raises an Exception naming it.
uint32_t CreateOutlineFont(std::string_view fontFile, std::string_view faceName,
                           I3dContext* context, TGlyphMetricsSet& metrics, float extrusion = 0);

// One glyph set of a font: what to build and, afterwards, its first list.
struct TOutlineFontSet {
  TGlyphMetricsSet* Metrics = nullptr;
  float Extrusion = 0;
  uint32_t ListBase = 0;
};
// CreateOutlineFont for several sets of one font, in order; the outlines are
// read once for all of them.
void CreateOutlineFontSets(std::string_view fontFile, std::string_view faceName,
                           I3dContext* context, std::span<TOutlineFontSet> sets);

// Sets the list base and draws the text's characters with the lists above.
// The glyphs move the model-view matrix: callers bracket text with Push/PopMatrix.
void DrawOutlineText(uint32_t listBase, std::string_view text);
// The same with the list base already set.
void CallOutlineText(std::string_view text);

}  // namespace nt
