// imgdump: decodes a picture with the demo's image loader (TGA or JPEG),
// prints its size and format, and optionally writes the pixels as PNG.
#include <cstdio>
#include <exception>
#include <string>

#include "base/command_line.h"
#include "base/exception.h"
#include "resources/image.h"
#include "resources/png_file.h"

int main(int argc, char** argv) {
  nt::cli::TCommandLine line({.name = "imgdump",
                              .synopsis = {"IMAGE [OUT.png]"},
                              .description = "Decodes IMAGE (TGA or JPEG) as the demo does and prints its size and format;\n"
                                             "with OUT.png, writes its pixels there too.",
                              .minOperands = 1,
                              .maxOperands = 2});
  if (const auto status = line.Parse(argc, argv)) return *status;
  const auto& operands = line.Arguments().operands;
  try {
    const nt::TRef<nt::I3dImage> image = nt::CreateImage();
    image->LoadFromFile(operands[0]);
    std::printf("%dx%d format %d\n", image->GetWidth(), image->GetHeight(), image->GetFormat());
    if (operands.size() == 2) {
      const auto* pixels = static_cast<const uint8_t*>(image->GetData());
      const int channels = nt::BytesPerPixelOf(image->GetFormat());
      const size_t bytes = size_t(image->GetWidth()) * size_t(image->GetHeight()) * size_t(channels);
      nt::WritePng(operands[1], image->GetWidth(), image->GetHeight(), channels, {pixels, bytes});
    }
    return 0;
  } catch (const std::exception& e) {
    nt::PrintFailure("imgdump", e);
    return 1;
  }
}
