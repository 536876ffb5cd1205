// A tiny bitmap font for the time labels of the contact sheet: digits, '.', ':', 's', 't', '=' and space.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace nt {

constexpr int LabelGlyphWidth = 5, LabelGlyphHeight = 7;

// Draws text into an RGB picture at (x, y), each font pixel a scale x scale block.
void DrawLabel(std::span<uint8_t> rgb, int width, int height, int x, int y, int scale, std::string_view text,
               const uint8_t color[3]);

}  // namespace nt
