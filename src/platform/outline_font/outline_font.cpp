#include "platform/outline_font/outline_font.h"

#include "platform/outline_font/font_registry.h"
#include "platform/outline_font/freetype_library.h"
#include "platform/outline_font/glyph_contours.h"
#include "base/exception.h"

namespace nt::platform {
namespace {

// Deviation of flattened curves from the true outline. The spinning title
// shows about 250 pixels per em, so this stays within half a pixel.
constexpr double kCurveTolerance = 0.002;

// Advance of a code the font lacks, when it lacks a space as well.
constexpr float kFallbackAdvance = 0.25f;

constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

FT_GlyphSlot LoadGlyph(FT_Face face, FT_UInt index, const std::string& fileName) {
  if (FT_Load_Glyph(face, index, kLoadFlags) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    throw Exception(Format("Cannot read glyph %u of the font file \"%s\"", index, fileName.c_str()));
  return face->glyph;
}

float SpaceAdvance(FT_Face face, const std::string& fileName) {
  const FT_UInt space = FT_Get_Char_Index(face, ' ');
  if (space == 0) return kFallbackAdvance;
  return float(LoadGlyph(face, space, fileName)->metrics.horiAdvance) / face->units_per_EM;
}

}  // namespace

TOutlineFont::TOutlineFont(std::string_view faceName)
    : fileName_(FontRegistry().Find(faceName)), face_(OpenFontFace(fileName_.c_str())) {
  // Character codes are Latin-1, which is the first block of Unicode.
  FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
}

TOutlineFont::~TOutlineFont() { FT_Done_Face(face_); }

std::vector<TOutlineFont::TGlyphOutline> TOutlineFont::Outlines(size_t count) const {
  const double em = face_->units_per_EM;
  const float spaceAdvance = SpaceAdvance(face_, fileName_);
  std::vector<TGlyphOutline> outlines(count);
  for (uint32_t code = 0; code < count; ++code) {
    TGlyphOutline& outline = outlines[code];
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    if (index == 0) {
      outline.metrics = {0, 0, 0, 0, spaceAdvance, 0};
      continue;
    }
    const FT_GlyphSlot slot = LoadGlyph(face_, index, fileName_);
    const FT_Glyph_Metrics& m = slot->metrics;
    outline.metrics = {float(m.width / em),        float(m.height / em),
                       float(m.horiBearingX / em), float(m.horiBearingY / em),
                       float(m.horiAdvance / em),  0};
    outline.contours = GlyphContours(slot->outline, em, kCurveTolerance);
  }
  return outlines;
}

}  // namespace nt::platform
