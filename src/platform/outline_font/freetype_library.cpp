/*
 * Creates the one FreeType library the process uses on first call, and opens outline faces from
 * files through it, turning each failure into an Exception naming the file.
 */
#include "platform/outline_font/freetype_library.h"

#include "base/exception.h"

namespace nt::platform {

FT_Library FreeTypeLibrary() {
  static const FT_Library library = [] {
    FT_Library created = nullptr;
    if (FT_Init_FreeType(&created) != 0) throw Exception("FreeType could not be initialised");
    return created;
  }();
  return library;
}

FT_Face OpenFontFace(const char* fileName) {
  FT_Face face = nullptr;
  if (FT_New_Face(FreeTypeLibrary(), fileName, 0, &face) != 0 || !face)
    throw Exception(Format("Cannot read the font file \"%s\"", fileName));
  if (!FT_IS_SCALABLE(face)) {
    // A face without outlines is closed before throwing so it is not leaked.
    FT_Done_Face(face);
    throw Exception(Format("The font file \"%s\" has no outlines", fileName));
  }
  return face;
}

}  // namespace nt::platform
