// PNG files (8 bits per channel, top row first), encoded here on libdeflate so
// the compression can be chosen: offline capture trades file size for speed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace nt {

// The row filter PNG applies before compression: one for every row, or the
// one that looks best row by row (the common default).
enum class TPngFilter : uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4, Adaptive = 5 };

struct TPngCompression {
  int level = 6;  // libdeflate's 0 (stored) to 12 (smallest)
  TPngFilter filter = TPngFilter::Adaptive;
};

// channels: 1 grey, 3 RGB, 4 RGBA. Throws nt::Exception for a bad layout or a short buffer.
std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> pixels,
                               const TPngCompression& compression = {});

// Writes under a temporary name beside the file and renames it when complete,
// so a failure or an interruption never leaves half a picture. Throws
// nt::Exception when the file cannot be written.
void WritePng(const std::string& path, int width, int height, int channels, std::span<const uint8_t> pixels,
              const TPngCompression& compression = {});

}  // namespace nt
