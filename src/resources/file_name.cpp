/*
 * Splits data names into directory and file-name parts at the last '\', '/' or ':', and lowercases
 * ASCII letters so names compare without regard to case.
 */
#include "resources/file_name.h"

#include <algorithm>

namespace nt {

namespace {

size_t NamePartStart(std::string_view name) {
  // Example: "C:data\sub/a.txt" splits after the '/', giving path "C:data\sub/" and name "a.txt";
  // a name with no delimiter is all file name.
  const size_t last = name.find_last_of("\\/:");
  return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace

std::string_view ExtractFileName(std::string_view name) { return name.substr(NamePartStart(name)); }

std::string_view ExtractFilePath(std::string_view name) {
  return name.substr(0, NamePartStart(name));
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  return out;
}

}  // namespace nt
