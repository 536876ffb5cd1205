/*
 * AppendCommand writes commands as CR LF terminated lines, and a command with text puts that text
 * on a second line. TCommandReader::Feed takes bytes in pieces of any size, keeps an unfinished
 * line between calls and returns the commands completed so far. The tests check that reading
 * undoes writing for any way the stream is cut. They also cover unknown commands, bare LF endings,
 * a line split across calls and lines longer than the reader keeps.
 */
#include "platform/net/command_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nt::netdebug {
namespace {

std::span<const std::byte> AsBytes(std::string_view text) { return std::as_bytes(std::span(text)); }

// Slices the stream into pieceSize-byte pieces, with a shorter last piece, and feeds them to a
// single reader. This way a command name or a CR LF can straddle two Feed calls. Commands are
// collected in the order they complete.
std::vector<TCommand> FeedInPieces(std::string_view stream, std::size_t pieceSize) {
  TCommandReader reader;
  std::vector<TCommand> commands;
  for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
    for (auto& command : reader.Feed(AsBytes(stream.substr(at, pieceSize)))) commands.push_back(std::move(command));
  }
  return commands;
}

TEST(CommandLinesTest, ReaderUndoesWhatTheLogWrites) {
  std::string stream;
  AppendCommand(stream, "id");
  AppendCommand(stream, "clear");
  AppendCommand(stream, "name", "nova tundra demo");
  AppendCommand(stream, "print", "");
  // The CR LF inside the text comes out as two spaces ("print  clear"), so the argument stays on
  // one line and cannot pass for a command of its own.
  AppendCommand(stream, "print", "print\r\nclear");
  EXPECT_EQ(stream, "id\r\nclear\r\nname\r\nnova tundra demo\r\nprint\r\n\r\nprint\r\nprint  clear\r\n");

  const std::vector<std::pair<TCommandKind, std::string>> expected{
      {ckId, ""}, {ckClear, ""}, {ckName, "nova tundra demo"}, {ckPrint, ""}, {ckPrint, "print  clear"}};
  // A piece size of 1 splits every CR LF in two, 3 cuts at assorted points, and the full size is
  // one call. All three must give the same five commands.
  for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{3}, stream.size()}) {
    const auto commands = FeedInPieces(stream, pieceSize);
    ASSERT_EQ(commands.size(), expected.size()) << "pieces of " << pieceSize;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(commands[i].kind, expected[i].first) << "command " << i << ", pieces of " << pieceSize;
      EXPECT_EQ(commands[i].text, expected[i].second) << "command " << i << ", pieces of " << pieceSize;
    }
  }
}

TEST(CommandLinesTest, ReaderCopesWithStrangeInput) {
  TCommandReader reader;
  // Bare LF also ends a line, and "bogus" comes back as ckUnknown with its text kept. "print" then
  // waits for its argument, and "unterminated" has no line end, so only two commands complete.
  const auto commands = reader.Feed(AsBytes("bogus\nclear\nprint\nunterminated"));
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, ckUnknown);
  EXPECT_EQ(commands[0].text, "bogus");
  EXPECT_EQ(commands[1].kind, ckClear);
  // An empty feed completes nothing and must not drop the half line held since the last call.
  EXPECT_TRUE(reader.Feed(AsBytes("")).empty());
  // This piece continues the held line, so the print's argument becomes "unterminated text".
  const auto finished = reader.Feed(AsBytes(" text\r\n"));
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].kind, ckPrint);
  EXPECT_EQ(finished[0].text, "unterminated text");
}

TEST(CommandLinesTest, OverlongLinesAreCut) {
  TCommandReader reader;
  // The line is 100 bytes over the limit. The reader keeps the first kMaxLineLength bytes and
  // skips the rest up to the line end, so the following clear is still read as its own command.
  const std::string line(TCommandReader::kMaxLineLength + 100, 'x');
  reader.Feed(AsBytes("print\r\n"));
  const auto commands = reader.Feed(AsBytes(line + "\r\nclear\r\n"));
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].text, line.substr(0, TCommandReader::kMaxLineLength));
  EXPECT_EQ(commands[1].kind, ckClear);
}

}  // namespace
}  // namespace nt::netdebug
