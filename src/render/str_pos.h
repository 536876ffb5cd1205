// Substring search over C strings, as used for the driver's extension string.
#pragma once

namespace nt {

// First occurrence of sub in str; nullptr when either is null, sub is empty
// or sub is not found.
const char* StrPos(const char* str, const char* sub);

}  // namespace nt
