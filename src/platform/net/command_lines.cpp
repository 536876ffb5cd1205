/*
 * Builds and parses the line-based command protocol. AppendCommand writes a command line, plus a
 * text line for "print" and "name", each ended by CR LF. TCommandReader keeps a partial line in
 * line_ across Feed calls. At each LF, TakeLine turns the line into a command, using awaitingText_
 * to attach the next line to a preceding "print" or "name".
 */
#include "platform/net/command_lines.h"

#include "platform/net/net_debug_protocol.h"

namespace nt::netdebug {

void AppendCommand(std::string& out, std::string_view command) {
  out += command;
  out += kLineEnd;
}

void AppendCommand(std::string& out, std::string_view command, std::string_view text) {
  AppendCommand(out, command);
  for (const char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
  out += kLineEnd;
}

std::vector<TCommand> TCommandReader::Feed(std::span<const std::byte> bytes) {
  std::vector<TCommand> commands;
  for (const std::byte b : bytes) {
    const char c = static_cast<char>(b);
    if (c == '\n') {
      TakeLine(commands);
    } else if (line_.size() < kMaxLineLength) {
      line_ += c;
    }
  }
  return commands;
}

void TCommandReader::TakeLine(std::vector<TCommand>& commands) {
  // Dropping a trailing CR lets CR LF and a bare LF end lines the same way.
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  std::string line = std::move(line_);
  line_.clear();

  if (awaitingText_) {
    commands.push_back({*awaitingText_, std::move(line)});
    awaitingText_.reset();
  } else if (line == kCommandPrint) {
    awaitingText_ = ckPrint;
  } else if (line == kCommandName) {
    awaitingText_ = ckName;
  } else if (line == kCommandClear) {
    commands.push_back({ckClear, {}});
  } else if (line == kCommandId) {
    commands.push_back({ckId, {}});
  } else {
    commands.push_back({ckUnknown, std::move(line)});
  }
}

}  // namespace nt::netdebug
