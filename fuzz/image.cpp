// libFuzzer entry: decode any bytes as a picture (TGA, else JPEG), convert its
// pixels as textures take them and touch every converted byte.
#include "base/exception.h"
#include "base/pixel_convert.h"
#include "resources/image_decoder.h"
#include "resources/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nt::TMemoryStream stream;
  stream.WriteBuffer(data, size);
  stream.SetPosition(0);
  std::vector<uint8_t> pixels;
  try {
    pixels = nt::ConvertPixels(nt::DecodeImage(stream));
  } catch (const nt::Exception&) {
    return 0;
  }
  volatile uint8_t sum = 0;
  for (const uint8_t p : pixels) sum = uint8_t(sum + p);
  return 0;
}
