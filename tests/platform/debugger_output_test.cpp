/*
 * Tests DebuggerOutput by pointing stderr at a temporary file and reading it back. Each call
 * writes one line, with CR and LF inside the text turned into spaces and a newline added. A sink
 * set with SetDebuggerSink receives the line until an empty sink clears it.
 */
#include "platform/debugger_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nt::platform {
namespace {

TEST(DebuggerOutputTest, WritesOneLineToStandardError) {
  char path[] = "/tmp/nt_debugger_output_XXXXXX";
  const int file = ::mkstemp(path);
  ASSERT_GE(file, 0);
  // Flushing first keeps output buffered earlier from landing in the file.
  std::fflush(stderr);
  // The duplicate keeps the real stderr so it can be put back afterwards.
  const int savedStderr = ::dup(STDERR_FILENO);
  ::dup2(file, STDERR_FILENO);

  DebuggerOutput("Can't init Debug Net-mode");
  DebuggerOutput("two\r\nlines");

  std::fflush(stderr);
  ::dup2(savedStderr, STDERR_FILENO);
  ::close(savedStderr);
  ::close(file);
  std::ifstream written(path);
  std::stringstream text;
  text << written.rdbuf();
  ::unlink(path);
  // "two\r\nlines" has each of CR and LF replaced by a space, giving two spaces.
  EXPECT_EQ(text.str(), "Can't init Debug Net-mode\ntwo  lines\n");
}

TEST(DebuggerOutputTest, SinkTakesTheLinesUntilRemoved) {
  std::vector<std::string> lines;
  SetDebuggerSink([&](std::string_view line) { lines.emplace_back(line); });
  DebuggerOutput("captured\n");
  SetDebuggerSink({});
  // The trailing newline also becomes a space, and the sink gets no added newline.
  EXPECT_EQ(lines, std::vector<std::string>{"captured "});
}

}  // namespace
}  // namespace nt::platform
