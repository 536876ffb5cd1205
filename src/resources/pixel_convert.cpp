/*
 * Expands one stored pixel into the output layout: 8-bit copied, 15-, 16- and 24-bit to three
 * bytes with red first, 32-bit to four.
 */
#include "resources/pixel_convert.h"

#include "base/little_endian.h"

namespace nt {

int ConvertedBytesPerPixel(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 8: return 1;
    case 15:
    case 16:
    case 24: return 3;
    case 32: return 4;
    // Any other depth gives 0, and ConvertPixel then writes nothing.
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
      // Each 5-bit field is shifted left by 3, so 31 becomes 248 and the low three bits stay zero.
      to[0] = uint8_t((word >> 10 & 0x1F) << 3);
      to[1] = uint8_t((word >> 5 & 0x1F) << 3);
      to[2] = uint8_t((word & 0x1F) << 3);
      break;
    }
    case 24:
      to[0] = from[2], to[1] = from[1], to[2] = from[0];
      break;
    case 32:
      to[0] = from[2], to[1] = from[1], to[2] = from[0], to[3] = from[3];
      break;
  }
}

}  // namespace nt
