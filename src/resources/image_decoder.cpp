#include "resources/image_decoder.h"

#include <array>

#include "resources/jpeg_reader.h"
#include "resources/tga_reader.h"

namespace nt {

namespace {

constexpr std::array<TImageReader, 1> Readers{{{IsTga, DecodeTga}}};

}  // namespace

TBitmap DecodeImage(TStream& stream) {
  for (const TImageReader& reader : Readers) {
    if (reader.Recognises(stream)) return reader.Decode(stream);
  }
  return DecodeJpeg(stream);
}

}  // namespace nt
