// Writes pictures as PNG files (8 bits per channel, top row first).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace nt {

// channels: 1 grey, 3 RGB, 4 RGBA. Throws nt::Exception when the file cannot be written.
void WritePng(const std::string& path, int width, int height, int channels, std::span<const uint8_t> pixels);

}  // namespace nt
