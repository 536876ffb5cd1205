// Interface identities, written as the familiar registry strings and parsed at compile time.
#pragma once

#include <cstdint>
#include <string_view>

namespace nt {

// The field widths follow the string's groups: 8 hex digits in d1, 4 each in d2 and d3, and 16
// across the eight d4 bytes.
struct TGuid {
  uint32_t d1 = 0;
  uint16_t d2 = 0, d3 = 0;
  uint8_t d4[8] = {};

  friend constexpr bool operator==(const TGuid& a, const TGuid& b) {
    if (a.d1 != b.d1 || a.d2 != b.d2 || a.d3 != b.d3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.d4[i] != b.d4[i]) return false;
    return true;
  }
};

namespace guid_detail {
// Throwing during constant evaluation is a compile error, so a bad digit fails the build when
// MakeGuid is evaluated at compile time.
constexpr uint32_t Hex(char c) {
  return c >= '0' && c <= '9'   ? uint32_t(c - '0')
         : c >= 'a' && c <= 'f' ? uint32_t(c - 'a' + 10)
         : c >= 'A' && c <= 'F' ? uint32_t(c - 'A' + 10)
                                : throw "bad hex digit in GUID";
}
constexpr uint32_t Field(std::string_view s, size_t at, size_t digits) {
  uint32_t v = 0;
  for (size_t i = 0; i < digits; ++i) v = v * 16 + Hex(s[at + i]);
  return v;
}
}  // namespace guid_detail

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
constexpr TGuid MakeGuid(std::string_view s) {
  using guid_detail::Field;
  // 38 is two braces, 32 digits and four dashes; no digit is read from positions 9, 14, 19 and 24.
  if (s.size() != 38 || s[0] != '{' || s[37] != '}') throw "malformed GUID";
  TGuid g;
  g.d1 = Field(s, 1, 8);
  g.d2 = uint16_t(Field(s, 10, 4));
  g.d3 = uint16_t(Field(s, 15, 4));
  g.d4[0] = uint8_t(Field(s, 20, 2));
  g.d4[1] = uint8_t(Field(s, 22, 2));
  // The last group starts at 25 and yields six bytes from 25, 27, and so on up to 35.
  for (int i = 0; i < 6; ++i) g.d4[2 + i] = uint8_t(Field(s, 25 + 2 * size_t(i), 2));
  return g;
}

}  // namespace nt
