/*
 * Validates a bitmap's pixel size and dimensions once, when it is built, and sizes its buffer to
 * match. Rows can then be handed out as spans without further checks.
 */
#include "base/bitmap.h"

#include "base/exception.h"

namespace nt {

namespace {

// Well past any picture the show uses, yet small enough to allocate safely.
constexpr uint64_t MaxBitmapBytes = uint64_t(1) << 30;

}  // namespace

TBitmap::TBitmap(int32_t width, int32_t height, int bitsPerPixel)
    : width_(width), height_(height), bitsPerPixel_(bitsPerPixel) {
  if (bitsPerPixel != 8 && bitsPerPixel != 15 && bitsPerPixel != 16 && bitsPerPixel != 24 &&
      bitsPerPixel != 32) {
    throw Exception(Format("Unsupported pixel size: %d bits", bitsPerPixel));
  }
  // The product is taken in 64 bits so it cannot wrap before the comparison. For example, 65536 x
  // 65536 at 4 bytes is 16 GiB and is refused.
  if (width < 0 || height < 0 ||
      uint64_t(width) * uint64_t(height) * BytesPerPixel() > MaxBitmapBytes) {
    throw Exception(Format("Picture too large: %d x %d", width, height));
  }
  pixels_.resize(RowBytes() * size_t(height));
}

std::span<uint8_t> TBitmap::Row(int32_t y) {
  // Rows are packed without padding, so row y starts y whole rows in.
  return std::span(pixels_).subspan(size_t(y) * RowBytes(), RowBytes());
}

std::span<const uint8_t> TBitmap::Row(int32_t y) const {
  return std::span(pixels_).subspan(size_t(y) * RowBytes(), RowBytes());
}

}  // namespace nt
