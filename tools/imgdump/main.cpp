// imgdump: decodes a picture with the demo's image loader (TGA or JPEG),
// prints its size and format, and optionally writes the pixels as PNG.
#include <cstdio>
#include <exception>
#include <string>

#include "render/exception.h"
#include "resources/image.h"
#include "resources/png_file.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: imgdump IMAGE [OUT.png]\n");
    return 2;
  }
  try {
    const nt::TRef<nt::I3dImage> image = nt::CreateImage();
    image->LoadFromFile(argv[1]);
    std::printf("%dx%d format %d\n", image->GetWidth(), image->GetHeight(), image->GetFormat());
    if (argc == 3) {
      const auto* pixels = static_cast<const uint8_t*>(image->GetData());
      const int channels = nt::BytesPerPixelOf(image->GetFormat());
      const size_t bytes = size_t(image->GetWidth()) * size_t(image->GetHeight()) * size_t(channels);
      nt::WritePng(argv[2], image->GetWidth(), image->GetHeight(), channels, {pixels, bytes});
    }
    return 0;
  } catch (const std::exception& e) {
    nt::PrintFailure("imgdump", e);
    return 1;
  }
}
