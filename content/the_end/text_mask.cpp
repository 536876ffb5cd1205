/*
 * Draws a line of text into a coverage mask with FreeType. A first walk over the characters
 * measures the pen position of each, kerning included, so that the whole run can be centred on cx.
 * Each glyph is then rendered again and stamped at its pen position. Where glyphs overlap, the
 * larger coverage is kept. The top of the 'x' glyph places the baseline so that cy falls midway
 * between the baseline and the x-height.
 */
#include "text_mask.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace the_end {
namespace {

struct TFreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  explicit TFreeType(const std::string& fontFile) {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not start");
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0)
      throw std::runtime_error("Cannot read the font file \"" + fontFile + "\"");
  }
  // Releases the face before the library that created it.
  ~TFreeType() {
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
};

void Load(FT_Face face, char c) {
  // Casting through uint8_t maps bytes above 127 to codes 128..255 instead of letting the signed
  // char sign-extend.
  if (FT_Load_Char(face, FT_ULong(uint8_t(c)), FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
    throw std::runtime_error(std::string("Cannot render the character ") + c);
}

// Pen x of each character, starting at 0, then the end of the text; kerning included.
std::vector<float> PenPositions(FT_Face face, const std::string& text) {
  std::vector<float> pens;
  float pen = 0;
  FT_UInt previous = 0;
  for (char c : text) {
    const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(uint8_t(c)));
    FT_Vector kern{};
    if (previous && FT_HAS_KERNING(face)) FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern);
    // Kerning and advances are 26.6 fixed point, hence the division by 64.
    pen += float(kern.x) / 64;
    pens.push_back(pen);
    Load(face, c);
    pen += float(face->glyph->advance.x) / 64;
    previous = index;
  }
  // The final entry is the total width of the text, which TextMask halves to centre the run.
  pens.push_back(pen);
  return pens;
}

void Stamp(TMask& mask, const FT_Bitmap& bitmap, int left, int top) {
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int y = top + int(row);
    if (y < 0 || y >= mask.height) continue;
    for (unsigned col = 0; col < bitmap.width; ++col) {
      const int x = left + int(col);
      if (x < 0 || x >= mask.width) continue;
      const float v = bitmap.buffer[row * unsigned(bitmap.pitch) + col] / 255.0f;
      // Taking the maximum rather than adding keeps overlapping glyph edges within 0..1.
      mask.At(x, y) = std::max(mask.At(x, y), v);
    }
  }
}

}  // namespace

TMask TextMask(const std::string& fontFile, const std::string& text, int pixelSize, int width,
               int height, float cx, float cy) {
  TFreeType ft(fontFile);
  FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(pixelSize));
  Load(ft.face, 'x');
  const float xHeight = float(ft.face->glyph->bitmap_top);

  TMask mask(width, height);
  const std::vector<float> pens = PenPositions(ft.face, text);
  const float left = cx - pens.back() / 2;
  // For 'x', bitmap_top is its height above the baseline, so the baseline sits half of it below
  // cy. For example, an x-height of 120 and cy of 350 give a baseline of 410.
  const int baseline = int(cy + xHeight / 2);
  for (size_t i = 0; i < text.size(); ++i) {
    Load(ft.face, text[i]);
    const FT_GlyphSlot g = ft.face->glyph;
    Stamp(mask, g->bitmap, int(left + pens[i]) + g->bitmap_left, baseline - g->bitmap_top);
  }
  return mask;
}

}  // namespace the_end
