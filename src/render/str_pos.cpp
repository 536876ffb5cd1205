/*
 * Guards std::strstr, which returns str itself for an empty sub.
 */
#include "render/str_pos.h"

#include <cstring>

namespace nt {

const char* StrPos(const char* str, const char* sub) {
  if (!str || !sub || *sub == '\0') return nullptr;
  return std::strstr(str, sub);
}

}  // namespace nt
