/*
 * Converts each float pixel to three bytes in B,G,R order, clamped to 0..1 and rounded to 0..255,
 * and passes the whole run with the picture's size to the shared TGA writer.
 */
#include "tga_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/tga_writer.h"

namespace the_end {
namespace {

// Rounding rather than truncating makes 0.5 become 128, not 127.
uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

void WriteTga(const TPicture& picture, const std::string& fileName) {
  std::vector<uint8_t> bytes;
  bytes.reserve(picture.pixels.size() * 3);
  for (const TColor& c : picture.pixels) bytes.insert(bytes.end(), {Byte(c.b), Byte(c.g), Byte(c.r)});
  nt::content::WriteTga(fileName, {picture.width, picture.height, false, true}, bytes);
}

}  // namespace the_end
