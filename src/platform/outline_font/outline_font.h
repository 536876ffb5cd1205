// An outline font chosen by face name (the design's logical font), and its
// glyphs recorded as OpenGL display lists.
#pragma once

#include <cstdint>
#include <span>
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

  // Records the lists listBase + c for the character codes c = 0..metrics.size()-1
  // (read as Latin-1), and fills metrics[c]. Each list draws the glyph as filled
  // polygons in em units (front face at z = 0, facing +z) and then moves the
  // model-view matrix by the glyph's advance. With depth > 0 the letter is a
  // closed solid down to z = -depth, with normals for lighting. A code the font
  // has no glyph for draws nothing and advances like a space. The outlines are
  // read and filled once per font, however many sets are built from it.
  void BuildDisplayLists(uint32_t listBase, float depth, std::span<TGlyphMetricsFloat> metrics);

 private:
  struct TGlyphShape {
    TGlyphMetricsFloat metrics;
    TContours contours;
    std::vector<TPoint2d> face;  // filled triangles
  };
  // Shapes of the codes 0..count-1.
  const std::vector<TGlyphShape>& Shapes(size_t count);

  std::string fileName_;
  FT_FaceRec_* face_ = nullptr;
  std::vector<TGlyphShape> shapes_;
};

}  // namespace nt::platform
