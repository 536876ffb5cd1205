// The text commands on the command connection: lines ended by CR LF, where
// "print" and "name" are followed by one line of text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nt::netdebug {

// Appends a command line; with text, also the text line, whose own line breaks
// become spaces so that text can never pose as a command.
void AppendCommand(std::string& out, std::string_view command);
void AppendCommand(std::string& out, std::string_view command, std::string_view text);

enum TCommandKind : uint8_t { ckId, ckClear, ckName, ckPrint, ckUnknown };

struct TCommand {
  TCommandKind kind = ckUnknown;
  std::string text;  // the text line of "name" and "print"; the line itself when unknown
};

// Splits the bytes received on a command connection into commands, however
// the bytes were cut into pieces. Accepts LF alone as a line end too.
class TCommandReader {
 public:
  // Longer lines keep their first kMaxLineLength bytes; the rest is dropped.
  static constexpr std::size_t kMaxLineLength = 64 * 1024;

  std::vector<TCommand> Feed(std::span<const std::byte> bytes);

 private:
  void TakeLine(std::vector<TCommand>& commands);

  std::string line_;
  std::optional<TCommandKind> awaitingText_;
};

}  // namespace nt::netdebug
