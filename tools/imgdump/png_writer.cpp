/*
 * Writes pixels to a PNG through libpng's simplified API. It checks the channel count and the
 * buffer size before handing the pixels over.
 */
#include "png_writer.h"

#include <png.h>

#include "render/exception.h"

namespace nt::imgdump {

namespace {

png_uint_32 PngFormat(int channels) {
  switch (channels) {
    case 1: return PNG_FORMAT_GRAY;
    case 3: return PNG_FORMAT_RGB;
    case 4: return PNG_FORMAT_RGBA;
  }
  throw Exception(Format("No PNG layout for %d channels", channels));
}

}  // namespace

void WritePng(const std::string& path, std::span<const uint8_t> pixels, int width, int height,
              int channels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PngFormat(channels);
  // Checked before libpng reads the buffer: for example, a 2x2 RGB image needs 12 bytes.
  if (pixels.size() < size_t(width) * size_t(height) * size_t(channels)) {
    throw Exception("Too few pixels for the PNG");
  }
  // A row stride of width*channels means the rows are packed with no padding. On failure,
  // image.message holds libpng's reason.
  if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), width * channels, nullptr)) {
    throw Exception(Format("Cannot write %s: %s", path.c_str(), image.message));
  }
}

}  // namespace nt::imgdump
