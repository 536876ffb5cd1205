// Anti-aliased coverage of a line of text, rendered with FreeType.
#pragma once

#include <string>

#include "canvas.h"

namespace the_end {

// The text in the font file at the given pixel size, centred on (cx, cy) of a
// mask of width x height (cy is the middle between baseline and x-height top).
// Throws std::runtime_error naming the font when it cannot be read.
TMask TextMask(const std::string& fontFile, const std::string& text, int pixelSize, int width,
               int height, float cx, float cy);

}  // namespace the_end
