#include "tga_writer.h"

#include <fstream>
#include <stdexcept>

namespace nt::content {
namespace {

constexpr uint8_t kTrueColor = 2;
constexpr uint8_t kAlphaBits = 8;
constexpr uint8_t kTopRowFirst = 0x20;

}  // namespace

void WriteTga(const std::string& path, const TTgaLayout& layout, std::span<const uint8_t> pixels) {
  const int bytesPerPixel = layout.alpha ? 4 : 3;
  if (pixels.size() != size_t(layout.width) * size_t(layout.height) * size_t(bytesPerPixel)) {
    throw std::logic_error("pixel bytes do not match the size of " + path);
  }
  const uint8_t header[18] = {0, 0, kTrueColor, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              uint8_t(layout.width), uint8_t(layout.width >> 8),
                              uint8_t(layout.height), uint8_t(layout.height >> 8),
                              uint8_t(bytesPerPixel * 8),
                              uint8_t((layout.alpha ? kAlphaBits : 0) | (layout.topRowFirst ? kTopRowFirst : 0))};
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  out.write(reinterpret_cast<const char*>(pixels.data()), std::streamsize(pixels.size()));
  out.close();
  if (!out) throw std::runtime_error("Cannot write \"" + path + "\"");
}

}  // namespace nt::content
