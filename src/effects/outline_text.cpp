#include "effects/outline_text.h"

#include "platform/outline_font/font_registry.h"
#include "platform/outline_font/outline_font.h"
#include "base/exception.h"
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
  platform::TOutlineFont font(faceName);
  // The lists belong to the context's GL objects.
  context->MakeCurrent();
  for (TOutlineFontSet& set : sets) {
    set.ListBase = gl.glGenLists(OutlineFontCodes);
    if (set.ListBase == 0)
      throw Exception(Format("No display lists left for the font \"%s\"", font.FileName().c_str()));
    font.BuildDisplayLists(set.ListBase, set.Extrusion, std::span(*set.Metrics).first(OutlineFontCodes));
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
