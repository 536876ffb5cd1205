// Writes 8-bit grey, RGB or RGBA pixels, top row first, as a PNG file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace nt::imgdump {

// channels: 1 grey, 3 RGB, 4 RGBA. Throws nt::Exception on failure.
void WritePng(const std::string& path, std::span<const uint8_t> pixels, int width, int height,
              int channels);

}  // namespace nt::imgdump
