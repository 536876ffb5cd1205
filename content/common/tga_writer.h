// Writing uncompressed true-colour TGA files (type 2), the format the
// build-time painters hand to the demo.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace nt::content {

struct TTgaLayout {
  int width = 0, height = 0;
  bool alpha = false;        // B, G, R, A per pixel; otherwise B, G, R
  bool topRowFirst = false;  // otherwise the bottom row comes first
};

// The 18-byte header, then `pixels` as they are: width x height pixels in the
// layout's order. Throws std::runtime_error when the file cannot be written.
void WriteTga(const std::string& path, const TTgaLayout& layout, std::span<const uint8_t> pixels);

}  // namespace nt::content
