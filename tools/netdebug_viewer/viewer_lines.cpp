/*
 * Formats what the viewer receives into single display lines: commands by kind, value datagrams
 * decoded with the value shown by its encoding, and counter blocks. Every string from the wire
 * goes through Printable, which escapes control bytes so that one message stays on one line.
 */
#include "viewer_lines.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "platform/net/value_datagram.h"

namespace nt::viewer {
namespace {

std::string Client(int32_t clientId) { return "client " + std::to_string(clientId); }

std::string Hex(std::span<const std::byte> bytes) {
  std::string text = "0x";
  for (const std::byte b : bytes) {
    std::array<char, 3> digits;
    // Two lowercase hex digits per byte, so the bytes 0A FF become "0x0aff".
    std::snprintf(digits.data(), digits.size(), "%02x", std::to_integer<unsigned>(b));
    text += digits.data();
  }
  return text;
}

std::string ValueText(const netdebug::TValueDatagram& datagram) {
  switch (datagram.encoding) {
    case netdebug::veInteger: return std::to_string(netdebug::AsInteger(datagram.value));
    case netdebug::veFloat: {
      std::array<char, 32> digits;
      // Without a precision, to_chars writes the shortest text that reads back as the same value.
      const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), netdebug::AsFloat(datagram.value)).ptr;
      return std::string(digits.data(), end);
    }
    // An unknown encoding shows the raw bytes together with its number.
    default: return Hex(datagram.value) + " (encoding " + std::to_string(datagram.encoding) + ")";
  }
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // Control bytes and DEL are escaped, so a newline becomes \x0a, while bytes from 0x80 up pass
    // through unchanged.
    if (code < 0x20 || code == 0x7f) {
      std::array<char, 5> escaped;
      // Five chars fit "\x", two hex digits and the terminating null.
      std::snprintf(escaped.data(), escaped.size(), "\\x%02x", code);
      shown += escaped.data();
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string CommandLine(int32_t clientId, const netdebug::TCommand& command) {
  const std::string who = Client(clientId);
  switch (command.kind) {
    case netdebug::ckId: return who + " id";
    case netdebug::ckClear: return who + " clear";
    case netdebug::ckName: return who + " name " + Printable(command.text);
    case netdebug::ckPrint: return who + " print " + Printable(command.text);
    // ckUnknown falls out of the switch to the line below, as does any value outside the
    // enumeration.
    case netdebug::ckUnknown: break;
  }
  return who + " unknown command " + Printable(command.text);
}

std::string DatagramLine(std::span<const std::byte> bytes) {
  const auto datagram = netdebug::DecodeValueDatagram(bytes);
  // A datagram that cannot be decoded is still reported, by its size, rather than dropped.
  if (!datagram) return "malformed datagram of " + std::to_string(bytes.size()) + " bytes";
  return "value " + Client(datagram->clientId) + " block " + std::to_string(datagram->block) + " frame " +
         std::to_string(datagram->frame) + " kind " + std::to_string(datagram->kind) + " " +
         Printable(datagram->name) + " = " + ValueText(*datagram);
}

std::string BlockLine(std::optional<int32_t> clientId, int32_t block) {
  return (clientId ? Client(*clientId) : std::string("unpaired counter")) + " block " + std::to_string(block);
}

}  // namespace nt::viewer
