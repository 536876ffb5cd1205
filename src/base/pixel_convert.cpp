/*
 * Converts decoded bitmaps into the tightly packed layout textures upload. ConvertedSize gives the
 * buffer length, ConvertPixelsInto checks a caller's buffer against it and fills it, and
 * ConvertPixels allocates a buffer of that size and fills it. Each pixel goes through
 * ConvertPixel, whose bytes written must match ConvertedBytesPerPixel for the same depth.
 */
#include "base/pixel_convert.h"

#include "base/exception.h"
#include "base/little_endian.h"

namespace nt {

int ConvertedBytesPerPixel(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 8: return 1;
    case 15:
    case 16:
    case 24: return 3;
    case 32: return 4;
    default: return 0;
  }
}

void ConvertPixel(std::span<const uint8_t> from, int bitsPerPixel, uint8_t* to) {
  switch (bitsPerPixel) {
    case 8:
      to[0] = from[0];
      break;
    case 15:
    case 16: {  // blue in bits 0-4, green 5-9, red 10-14
      const uint16_t word = LoadU16(from, 0);
      // Each 5-bit field is shifted up by 3, so 0x1F becomes 248; a word of 0x7FFF gives
      // 248,248,248. The top bit is masked off, which is why 15 and 16 bits share this case.
      to[0] = uint8_t((word >> 10 & 0x1F) << 3);
      to[1] = uint8_t((word >> 5 & 0x1F) << 3);
      to[2] = uint8_t((word & 0x1F) << 3);
      break;
    }
    case 24:
      // Swaps the first and third bytes: stored B,G,R becomes R,G,B.
      to[0] = from[2], to[1] = from[1], to[2] = from[0];
      break;
    case 32:
      to[0] = from[2], to[1] = from[1], to[2] = from[0], to[3] = from[3];
      break;
  }
}

size_t ConvertedSize(const TBitmap& bitmap) {
  return size_t(bitmap.Width()) * size_t(bitmap.Height()) * size_t(ConvertedBytesPerPixel(bitmap.BitsPerPixel()));
}

void ConvertPixelsInto(const TBitmap& bitmap, std::span<uint8_t> pixels) {
  // A depth without a layout needs an empty buffer. A mismatch throws before any byte is written.
  if (pixels.size() != ConvertedSize(bitmap)) throw Exception("Converted pixels need a buffer of their own size");
  const size_t bytes = size_t(ConvertedBytesPerPixel(bitmap.BitsPerPixel()));
  if (bytes == 0) return;
  const size_t sourceBytes = bitmap.BytesPerPixel();
  uint8_t* to = pixels.data();
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    const auto row = bitmap.Row(y);
    for (int32_t x = 0; x < bitmap.Width(); ++x, to += bytes) {
      // Source pixels are taken at x times the bitmap's own bytes per pixel within each row, so
      // any padding at the end of a source row is never read, while the output stays packed.
      ConvertPixel(row.subspan(size_t(x) * sourceBytes), bitmap.BitsPerPixel(), to);
    }
  }
}

std::vector<uint8_t> ConvertPixels(const TBitmap& bitmap) {
  std::vector<uint8_t> pixels(ConvertedSize(bitmap));
  ConvertPixelsInto(bitmap, pixels);
  return pixels;
}

}  // namespace nt
