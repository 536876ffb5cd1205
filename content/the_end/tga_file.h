// Writing a picture as an uncompressed 24-bit TGA file.
#pragma once

#include <string>

#include "canvas.h"

namespace the_end {

// Rows are stored top first. Throws std::runtime_error when the file cannot be written.
void WriteTga(const TPicture& picture, const std::string& fileName);

}  // namespace the_end
