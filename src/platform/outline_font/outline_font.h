// An outline font chosen by face name (a logical font), and the
// outlines and metrics of its glyphs, from which the effects build their text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/outline_font/glyph_metrics.h"
#include "platform/outline_font/outline_geometry.h"

struct FT_FaceRec_;

namespace nt::platform {

class TOutlineFont {
 public:
  // Looks the face up among the registered fonts (FontRegistry) and opens it.
  // Raises an Exception when no font is registered or the file cannot be read.
  explicit TOutlineFont(std::string_view faceName);
  ~TOutlineFont();
  TOutlineFont(const TOutlineFont&) = delete;
  TOutlineFont& operator=(const TOutlineFont&) = delete;

  const std::string& FileName() const { return fileName_; }

  struct TGlyphOutline {
    TGlyphMetricsFloat metrics;
    // In em units, curves flattened; empty for a code the font has no glyph
    // for, which advances like a space.
    TContours contours;
  };
  // The glyphs of the character codes 0..count-1, read as Latin-1.
  std::vector<TGlyphOutline> Outlines(size_t count) const;

 private:
  std::string fileName_;
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace nt::platform
