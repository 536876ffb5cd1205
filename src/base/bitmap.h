// A decoded picture as the image readers deliver it: rows top row first,
// packed without padding, pixels in the source's own layout (8-bit grey or
// palette index, 15/16-bit words, 24-bit B,G,R, 32-bit B,G,R,A).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nt {

class TBitmap {
 public:
  // An empty bitmap has no fixed pixel size (0 bits per pixel).
  TBitmap() = default;
  // bitsPerPixel is one of 8, 15, 16, 24, 32; throws for others or for sizes
  // whose pixel buffer would not fit in memory.
  TBitmap(int32_t width, int32_t height, int bitsPerPixel);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int BitsPerPixel() const { return bitsPerPixel_; }
  size_t BytesPerPixel() const { return (size_t(bitsPerPixel_) + 7) / 8; }
  size_t RowBytes() const { return size_t(width_) * BytesPerPixel(); }

  std::span<uint8_t> Row(int32_t y);
  std::span<const uint8_t> Row(int32_t y) const;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  int bitsPerPixel_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace nt
