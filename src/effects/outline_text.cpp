#include "effects/outline_text.h"

#include <vector>

#include "base/exception.h"
#include "effects/glyph_display_list.h"
#include "effects/glyph_tessellator.h"
#include "platform/outline_font/font_registry.h"
#include "platform/outline_font/outline_font.h"
#include "platform/outline_font/side_walls.h"
#include "render/opengl/gl_table.h"

namespace nt {

uint32_t CreateOutlineFont(std::string_view fontFile, std::string_view faceName,
                           I3dContext* context, TGlyphMetricsSet& metrics, float extrusion) {
  TOutlineFontSet set{&metrics, extrusion};
  CreateOutlineFontSets(fontFile, faceName, context, {&set, 1});
  return set.ListBase;
}

void CreateOutlineFontSets(std::string_view fontFile, std::string_view faceName,
                           I3dContext* context, std::span<TOutlineFontSet> sets) {
  platform::FontRegistry().Add(fontFile);
  const platform::TOutlineFont font(faceName);
  const auto outlines = font.Outlines(OutlineFontCodes);
  // The lists belong to the context's GL objects.
  context->MakeCurrent();
  // Each glyph is filled once, however many sets are built from it.
  std::vector<std::vector<platform::TPoint2d>> faces(outlines.size());
  TGlyphTessellator tessellator;
  for (size_t code = 0; code < outlines.size(); ++code)
    if (!outlines[code].contours.empty()) faces[code] = tessellator.Triangulate(outlines[code].contours);
  for (TOutlineFontSet& set : sets) {
    set.ListBase = gl.glGenLists(OutlineFontCodes);
    if (set.ListBase == 0)
      throw Exception(Format("No display lists left for the font \"%s\"", font.FileName().c_str()));
    // Each list draws the glyph as filled polygons in em units (front face at
    // z = 0, facing +z), a solid down to z = -depth when extruded, and then
    // moves the model-view matrix by the glyph's advance.
    for (size_t code = 0; code < outlines.size(); ++code) {
      const auto& outline = outlines[code];
      (*set.Metrics)[code] = outline.metrics;
      TGlyphGeometry glyph;
      glyph.face = faces[code];
      if (set.Extrusion > 0) glyph.walls = platform::SideWalls(outline.contours, set.Extrusion);
      glyph.depth = set.Extrusion;
      glyph.advance = outline.metrics.CellIncX;
      RecordGlyphList(set.ListBase + uint32_t(code), glyph);
    }
  }
}

void DrawOutlineText(uint32_t listBase, std::string_view text) {
  gl.glListBase(listBase);
  CallOutlineText(text);
}

void CallOutlineText(std::string_view text) {
  // Codes above 127 are Latin-1 letters, so the bytes count as unsigned.
  if (!text.empty()) gl.glCallLists(GLsizei(text.size()), GL_UNSIGNED_BYTE, text.data());
}

}  // namespace nt
