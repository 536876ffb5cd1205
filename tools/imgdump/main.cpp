// imgdump: decodes a picture with the demo's image loader (TGA or JPEG),
// prints its size and format, and optionally writes the pixels as PNG.
#include <cstdio>
#include <exception>
#include <string>

#include "base/command_line.h"
#include "base/exception.h"
#include "base/pixel_convert.h"
#include "resources/flexible_stream.h"
#include "resources/image_decoder.h"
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
    const nt::TBitmap picture = nt::ReadDataFile(operands[0], nt::DecodeImage);
    // The format numbers the image layer gives converted layouts: bytes per pixel.
    const int channels = nt::ConvertedBytesPerPixel(picture.BitsPerPixel());
    std::printf("%dx%d format %d\n", picture.Width(), picture.Height(), channels);
    if (operands.size() == 2) nt::WritePng(operands[1], picture.Width(), picture.Height(), channels, nt::ConvertPixels(picture));
    return 0;
  } catch (const std::exception& e) {
    nt::PrintFailure("imgdump", e);
    return 1;
  }
}
