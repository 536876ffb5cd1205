/*
 * Keeps a list of font files with the family name each one reports, and answers face lookups from
 * it. Add opens each file once to read its family, and the newest registration always sits last.
 * Find matches family names ignoring case and otherwise falls back to that last entry.
 */
#include "platform/outline_font/font_registry.h"

#include <algorithm>
#include <cctype>

#include "platform/outline_font/freetype_library.h"
#include "base/exception.h"

namespace nt::platform {
namespace {

// Bytes pass through unsigned char so tolower never sees a negative value; names of different
// length never match.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

std::string FamilyName(const std::string& file) {
  FT_Face face = OpenFontFace(file.c_str());
  std::string family = face->family_name ? face->family_name : "";
  FT_Done_Face(face);
  return family;
}

}  // namespace

void TFontRegistry::Add(std::string_view fileName) {
  // The family is read before the list is touched, so an unreadable file throws and leaves the
  // registry unchanged.
  TEntry entry{std::string(fileName), FamilyName(std::string(fileName))};
  // Removing an earlier entry for the same path before appending moves a re-registered file to the
  // end, where Find's fallback picks it.
  std::erase_if(entries_, [&](const TEntry& e) { return e.file == entry.file; });
  entries_.push_back(std::move(entry));
}

std::string TFontRegistry::Find(std::string_view faceName) const {
  if (entries_.empty())
    throw Exception(Format("No font is registered for the face \"%.*s\"", int(faceName.size()),
                           faceName.data()));
  const auto named = std::ranges::find_if(
      entries_, [&](const TEntry& e) { return SameIgnoringCase(e.family, faceName); });
  return named != entries_.end() ? named->file : entries_.back().file;
}

TFontRegistry& FontRegistry() {
  static TFontRegistry registry;
  return registry;
}

}  // namespace nt::platform
