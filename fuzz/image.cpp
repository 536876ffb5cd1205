// libFuzzer entry: decode any bytes as a picture (TGA, else JPEG) and touch
// every decoded byte.
#include "base/exception.h"
#include "resources/image.h"
#include "resources/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nt::TMemoryStream stream;
  stream.WriteBuffer(data, size);
  stream.SetPosition(0);
  nt::T3dImage* image = new nt::T3dImage;
  const nt::TRef<nt::I3dImage> ref(image);
  try {
    image->LoadFromStream(stream);
  } catch (const nt::Exception&) {
    return 0;
  }
  const auto* pixels = static_cast<const uint8_t*>(image->GetData());
  volatile uint8_t sum = 0;
  for (size_t i = 0; pixels && i < image->DataSize(); ++i) sum = uint8_t(sum + pixels[i]);
  return 0;
}
