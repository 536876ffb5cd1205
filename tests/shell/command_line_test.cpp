/*
 * Tests for the demo's command line, which is handled in two stages. First the shared parser
 * cli::TCommandLine, built from DemoProgram, checks the syntax. Then ReadOptions turns the parsed
 * arguments into run options or an error. The Parse helper chains both stages and reduces either
 * failure to an ok flag and a one-line message. The tests cover the default show, the capture,
 * window, bench, video and sheet modes with their defaults, and a table of refused command lines.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace nt {
namespace {

// The demo's command line through the shared parser; a mistake the parser
// itself finds comes back as the first line it printed.
TParsedCommandLine Parse(std::vector<std::string> args) {
  std::vector<char*> argv;
  // The pointers aim into the strings of args, which stays alive until this function returns, so
  // argv stays valid throughout line.Parse.
  for (std::string& a : args) argv.push_back(a.data());
  cli::TCommandLine line(DemoProgram());
  // Both streams are captured so the parser's printing stays out of the test output; only stderr
  // is kept.
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  const auto status = line.Parse(argv);
  const std::string err = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  // A nonzero status means the parser itself refused the line. The message is cut at its first
  // newline, so the caller sees one line.
  if (status) return {false, {}, err.substr(0, err.find('\n'))};
  return ReadOptions(line.Arguments());
}

TEST(CommandLine, NoArgumentsIsTheShowAsDesigned) {
  const auto r = Parse({});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.options.mode, TRunMode::Show);
  EXPECT_FALSE(r.options.windowed);
}

TEST(CommandLine, CaptureTakesItsSettings) {
  const auto r = Parse({"--capture", "out", "--fps", "60", "--from", "1.5", "--to", "2", "--size", "320x200",
                        "--clock", "13:45:07.250"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.options.mode, TRunMode::Capture);
  EXPECT_EQ(r.options.outputPath, "out");
  EXPECT_EQ(r.options.fps, 60);
  EXPECT_DOUBLE_EQ(r.options.from, 1.5);
  EXPECT_DOUBLE_EQ(r.options.to, 2);
  EXPECT_EQ(r.options.width, 320);
  EXPECT_EQ(r.options.height, 200);
  EXPECT_EQ(r.options.clock.hour, 13);
  EXPECT_EQ(r.options.clock.minute, 45);
  EXPECT_EQ(r.options.clock.second, 7);
  EXPECT_EQ(r.options.clock.millisecond, 250);
}

TEST(CommandLine, CaptureDefaults) {
  const auto r = Parse({"--capture", "dir"});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.options.fps, 30);
  EXPECT_DOUBLE_EQ(r.options.from, 0);
  // Without --from or --to, a capture covers 0 to 160.
  EXPECT_DOUBLE_EQ(r.options.to, 160);
  EXPECT_EQ(r.options.width, 800);
  EXPECT_EQ(r.options.height, 600);
  EXPECT_EQ(r.options.clock.hour + r.options.clock.minute + r.options.clock.second + r.options.clock.millisecond, 0);
}

TEST(CommandLine, OtherModes) {
  auto r = Parse({"--window", "1024x768"});
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.options.windowed);
  EXPECT_EQ(r.options.windowWidth, 1024);
  EXPECT_EQ(r.options.windowHeight, 768);

  r = Parse({"--bench", "--json"});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.options.mode, TRunMode::Bench);
  EXPECT_TRUE(r.options.json);

  // A value may follow an equals sign or come as the next argument, and both forms can be mixed on
  // one line.
  r = Parse({"--video=show.mkv", "--from=100", "--to", "102", "--overwrite"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.options.mode, TRunMode::Video);
  EXPECT_EQ(r.options.outputPath, "show.mkv");
  EXPECT_DOUBLE_EQ(r.options.from, 100);
  EXPECT_TRUE(r.options.overwrite);

  r = Parse({"--sheet", "s.png", "--at", "1,2.5,90"});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.options.mode, TRunMode::Sheet);
  EXPECT_EQ(r.options.sheetTimes, (std::vector<double>{1, 2.5, 90}));
}

// Every malformed command line is refused with a message naming the option.
TEST(CommandLine, MalformedOptionsAreRefused) {
  struct TCase {
    std::vector<std::string> args;
    std::string_view named;
  };
  // Cases cover unknown options, missing or malformed values, out-of-range numbers, options given
  // without the mode they belong to, two modes at once, refused --from/--to spans and stray
  // arguments. The first lines after parsing fail in ReadOptions rather than in the parser.
  const TCase cases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"--window"}, "--window"},
      {{"--window", "800"}, "--window"},
      {{"--window", "0x600"}, "--window"},
      {{"--window", "800x600x2"}, "--window"},
      {{"--capture"}, "--capture"},
      {{"--capture", "d", "--fps", "0"}, "--fps"},
      {{"--capture", "d", "--fps", "thirty"}, "--fps"},
      {{"--capture", "d", "--from", "-1"}, "--from"},
      {{"--capture", "d", "--to", "nan"}, "--to"},
      {{"--capture", "d", "--clock", "25:00:00.000"}, "--clock"},
      {{"--capture", "d", "--clock", "12:00"}, "--clock"},
      {{"--capture", "d", "--from", "5", "--to", "4"}, "--from"},
      {{"--sheet", "s.png", "--at", "1,,2"}, "--at"},
      {{"--sheet", "s.png", "--at", ""}, "--at"},
      {{"--fps", "30"}, "--fps"},
      {{"--json"}, "--json"},
      {{"--bench", "--capture", "d"}, "--capture"},
      {{"--window", "640x480", "--bench"}, "--window"},
      {{"--capture", "d", "--from", "0.01", "--to", "0.02"}, "--from"},
      {{"--capture", "d", "extra"}, "extra"},
      {{"--capture", "--bench"}, "--capture"},
      {{"--video", "show.avi"}, "--video"},
      {{"--video", "show.mp4", "--size", "801x600"}, "--size"},
      {{"--sheet", "s.png", "--overwrite"}, "--overwrite"},
  };
  for (const auto& c : cases) {
    const auto r = Parse(c.args);
    EXPECT_FALSE(r.ok) << c.args.front();
    // The error must contain the named option or argument verbatim.
    EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
  }
}

}  // namespace
}  // namespace nt
