/*
 * Converts names between Latin-1 and UTF-8, where each Latin-1 byte is the code point of the same
 * value.
 */
#include "text_codes.h"

namespace nt::z3udump {

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  for (const unsigned char c : latin1) {
    if (c < 0x80) {
      out += char(c);
    } else {
      // Bytes 0x80 to 0xFF take two UTF-8 bytes: 0xE9 gives C3 A9.
      out += char(0xC0 | c >> 6);
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToLatin1(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = utf8[i];
    if (c < 0x80) {
      out += char(c);
      continue;
    }
    // Only lead bytes C2 and C3 encode code points up to 0xFF. C3 A9 gives (3 << 6) | 0x29 = 0xE9;
    // any other non-ASCII byte returns the input unchanged.
    const bool twoBytes = (c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() && (utf8[i + 1] & 0xC0) == 0x80;
    if (!twoBytes) return std::string(utf8);
    out += char((c & 0x03) << 6 | (utf8[++i] & 0x3F));
  }
  return out;
}

}  // namespace nt::z3udump
