#include "resources/png_file.h"

#include <png.h>

#include "render/exception.h"

namespace nt {

void WritePng(const std::string& path, int width, int height, int channels, std::span<const uint8_t> pixels) {
  if ((channels != 1 && channels != 3 && channels != 4) || width < 1 || height < 1 ||
      pixels.size() < size_t(width) * size_t(height) * size_t(channels))
    throw Exception("PNG write failed: bad picture size");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = channels == 1 ? PNG_FORMAT_GRAY : channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), width * channels, nullptr))
    throw Exception(Format("Unable to write %s: %s", path.c_str(), image.message));
}

}  // namespace nt
