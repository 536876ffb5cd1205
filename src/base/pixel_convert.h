// Widens one pixel of a decoded bitmap (8-bit grey or index, 15/16-bit word,
// 24-bit B,G,R, 32-bit B,G,R,A) into the byte order textures upload: a single
// byte, R,G,B or R,G,B,A.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/bitmap.h"

namespace nt {

// Bytes one converted pixel takes: 1 for 8 bits, 3 for 15, 16 and 24 bits
// (words are widened so that every picture has an uploadable layout), 4 for
// 32 bits, 0 for any other depth.
int ConvertedBytesPerPixel(int bitsPerPixel);

// Writes ConvertedBytesPerPixel(bitsPerPixel) bytes for the pixel at the start
// of `from`; writes nothing for other depths.
void ConvertPixel(std::span<const uint8_t> from, int bitsPerPixel, uint8_t* to);

// Bytes of the bitmap's converted pixels; 0 for a depth without a converted layout.
size_t ConvertedSize(const TBitmap& bitmap);

// Every pixel of the bitmap converted, rows top first without padding, into
// exactly ConvertedSize(bitmap) bytes (throws nt::Exception on another size).
void ConvertPixelsInto(const TBitmap& bitmap, std::span<uint8_t> pixels);
std::vector<uint8_t> ConvertPixels(const TBitmap& bitmap);

}  // namespace nt
