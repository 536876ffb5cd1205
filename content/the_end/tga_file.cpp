#include "tga_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace the_end {
namespace {

constexpr uint8_t kTrueColor = 2;
constexpr uint8_t kTopRowFirst = 0x20;

uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

void WriteTga(const TPicture& picture, const std::string& fileName) {
  std::array<uint8_t, 18> header{};
  header[2] = kTrueColor;
  header[12] = uint8_t(picture.width & 0xFF);
  header[13] = uint8_t(picture.width >> 8);
  header[14] = uint8_t(picture.height & 0xFF);
  header[15] = uint8_t(picture.height >> 8);
  header[16] = 24;
  header[17] = kTopRowFirst;

  std::vector<uint8_t> bytes(header.begin(), header.end());
  bytes.reserve(header.size() + picture.pixels.size() * 3);
  for (const TColor& c : picture.pixels) bytes.insert(bytes.end(), {Byte(c.b), Byte(c.g), Byte(c.r)});

  std::ofstream out(fileName, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("Cannot write \"" + fileName + "\"");
}

}  // namespace the_end
