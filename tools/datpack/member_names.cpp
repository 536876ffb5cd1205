/*
 * Turns untrusted member names into text that is safe to print and into bare local file names.
 */
#include "member_names.h"

#include "base/exception.h"
#include "resources/file_name.h"

namespace nt::datpack {

std::string Printable(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    // Control bytes and DEL become '?'; bytes from 0x80 up are kept as they are.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return out;
}

std::string LocalFileName(std::string_view memberName) {
  const std::string_view name = ExtractFileName(memberName);
  // Refuses a file-name part that names nothing or a parent or current directory, such as ".." or
  // ".".
  if (name.empty() || name == "." || name == "..") {
    throw Exception("Refusing to write the member \"" + Printable(memberName) +
                    "\" under its own name; name an output file with -o");
  }
  return std::string(name);
}

}  // namespace nt::datpack
