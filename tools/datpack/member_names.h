// Member names come from the archive and are untrusted: shown with control
// characters masked, written only under their bare file-name part.
#pragma once

#include <string>
#include <string_view>

namespace nt::datpack {

std::string Printable(std::string_view name);

// The member's file-name part as a file name in the current directory;
// throws for names that would leave it or name nothing ("", ".", "..").
std::string LocalFileName(std::string_view memberName);

}  // namespace nt::datpack
