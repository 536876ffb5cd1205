// The fonts the program has registered, by file, and the face lookup that turns
// a face name into one of them (what a system font table does on Windows).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nt::platform {

class TFontRegistry {
 public:
  // Registers a font file (relative to the working directory). Registering a
  // file again makes it the most recent one. An unreadable file raises an
  // Exception naming it.
  void Add(std::string_view fileName);

  // The registered file whose family name equals faceName ignoring case;
  // failing that, the file registered last. None registered raises an Exception.
  std::string Find(std::string_view faceName) const;

 private:
  struct TEntry {
    std::string file;
    std::string family;
  };
  std::vector<TEntry> entries_;  // oldest first
};

// The program's registry.
TFontRegistry& FontRegistry();

}  // namespace nt::platform
