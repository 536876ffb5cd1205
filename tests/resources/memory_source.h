// Bytes made by a test, handed over the way the loaders get a file's contents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bitmap.h"
#include "base/pixel_convert.h"
#include "resources/image_decoder.h"
#include "resources/stream.h"

namespace nt::test {

// A memory stream holding the bytes, positioned at its start.
inline TMemoryStream StreamOf(std::string_view bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(0);
  return stream;
}

// A decoded picture with its pixels converted as textures take them: one grey
// or index byte, R,G,B or R,G,B,A per pixel, rows top first.
struct TDecodedPicture {
  TBitmap Bitmap;
  std::vector<uint8_t> Pixels;

  int32_t Width() const { return Bitmap.Width(); }
  int32_t Height() const { return Bitmap.Height(); }
  size_t BytesPerPixel() const { return size_t(ConvertedBytesPerPixel(Bitmap.BitsPerPixel())); }
  std::string AllPixels() const { return std::string(Pixels.begin(), Pixels.end()); }
  // The converted bytes of one pixel.
  std::string Pixel(int32_t x, int32_t y) const {
    const auto at = Pixels.begin() + ptrdiff_t((size_t(y) * size_t(Width()) + size_t(x)) * BytesPerPixel());
    return std::string(at, at + ptrdiff_t(BytesPerPixel()));
  }
};

// The picture the bytes hold, decoded as a data file is.
inline TDecodedPicture DecodePicture(std::string_view bytes) {
  TMemoryStream stream = StreamOf(bytes);
  TDecodedPicture picture{DecodeImage(stream), {}};
  picture.Pixels = ConvertPixels(picture.Bitmap);
  return picture;
}

}  // namespace nt::test
