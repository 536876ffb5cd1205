// The process-wide FreeType library instance, created on first use.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace nt::platform {

FT_Library FreeTypeLibrary();

// A face opened from a file, or an Exception naming the file.
FT_Face OpenFontFace(const char* fileName);

}  // namespace nt::platform
