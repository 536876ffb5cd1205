// File-name parts of data names, which may use '\' or '/' and a drive colon.
#pragma once

#include <string>
#include <string_view>

namespace nt {

// Everything after the last path delimiter or drive colon.
std::string_view ExtractFileName(std::string_view name);
// Everything up to and including the last path delimiter or drive colon.
std::string_view ExtractFilePath(std::string_view name);
// ASCII lower case, as archive names compare.
std::string LowerCase(std::string_view text);

}  // namespace nt
