/*
 * Tests TCommandLine, which parses words against a TProgram made of a name, usage lines and
 * options, each option with a value name, help text and an optional short letter. ParseWords
 * captures both output streams around Parse and keeps its status: empty when the program should go
 * on, 0 after help or version, and 2 after a mistake, which is reported as one line followed by
 * the usage. The tests cover value spellings, operand limits and a sub-command mode in which every
 * word from the first operand on is passed through untouched.
 */
#include "base/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace nt::cli {
namespace {

TProgram Sample() {
  // Three options: level takes a value N, store takes none, and out takes a FILE and also answers
  // to the short option o.
  return {"sample", {"[--level N] [--store] FILE..."}, "", {{"level", "N", "how hard"}, {"store", "", "keep as is"}, {"out", "FILE", "where", 'o'}}};
}

struct TRun {
  // Empty when parsing succeeded and the program goes on; otherwise the exit status.
  std::optional<int> status;
  TArguments arguments;
  std::string out, err;
};

// Parses with standard output and standard error captured.
TRun ParseWords(std::vector<std::string> words, TProgram program = Sample()) {
  std::vector<char*> argv;
  // No program name is put in front, so the first word is parsed as an argument; argv points into
  // words, which lives until the function returns.
  for (std::string& w : words) argv.push_back(w.data());
  TCommandLine line(std::move(program));
  // Both streams are captured before Parse so that help text and messages are not printed.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  TRun run;
  run.status = line.Parse(argv);
  run.out = testing::internal::GetCapturedStdout();
  run.err = testing::internal::GetCapturedStderr();
  run.arguments = line.Arguments();
  return run;
}

TEST(CommandLine, ValuesFollowOrJoinTheirOptionAndOperandsMayComeAnywhere) {
  // Three spellings of the same line: a value as the next word or joined with "=", "--lev"
  // accepted for "--level", "-ox" joining the short option and its value, and "--" making "b" an
  // operand.
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"--level", "3", "a", "--store", "-o", "x", "b"},
           {"a", "--level=3", "--store", "--out=x", "b"},
           {"--lev", "3", "--store", "a", "-ox", "--", "b"}}) {
    const TRun run = ParseWords(words);
    ASSERT_FALSE(run.status) << run.err;
    EXPECT_EQ(run.arguments.Value("level"), "3");
    EXPECT_TRUE(run.arguments.Has("store"));
    EXPECT_EQ(run.arguments.Value("out"), "x");
    EXPECT_EQ(run.arguments.operands, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(run.err, "");
  }
  // The last value given wins; an option not given has none.
  const TRun twice = ParseWords({"--level", "1", "--level=2"});
  EXPECT_EQ(twice.arguments.Value("level"), "2");
  // An option that was not given has an empty Value.
  EXPECT_FALSE(twice.arguments.Value("out"));
}

TEST(CommandLine, HelpAndVersionPrintOnStandardOutputAndEndWithZero) {
  const TRun help = ParseWords({"a", "--help"});
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 tests whether the text starts with the usage line.
  EXPECT_EQ(help.out.rfind("usage: sample [--level N] [--store] FILE...\n", 0), 0u) << help.out;
  for (const char* shown : {"--level N", "-o, --out FILE", "--help", "--version"})
    EXPECT_NE(help.out.find(shown), std::string::npos) << shown;
  const TRun version = ParseWords({"--version"});
  EXPECT_EQ(version.status, 0);
  // The version line begins with the program name.
  EXPECT_EQ(version.out.rfind("sample (nova tundra) ", 0), 0u) << version.out;
  EXPECT_EQ(help.err + version.err, "");
}

TEST(CommandLine, MistakesGiveOneLineAndTheUsageOnStandardErrorWithTwo) {
  const struct {
    std::vector<std::string> words;
    std::string line;
  } cases[] = {
      {{"--bogus"}, "sample: unknown option --bogus"},
      {{"--bogus=1"}, "sample: unknown option --bogus"},
      {{"-z"}, "sample: unknown option -z"},
      {{"--level"}, "sample: option --level needs a value"},
      {{"-o"}, "sample: option --out needs a value"},
      {{"--store=yes"}, "sample: option --store takes no value"},
  };
  for (const auto& c : cases) {
    const TRun run = ParseWords(c.words);
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.out, "");
    // Only the first line of standard error is compared; the usage follows on a later line.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.line);
    EXPECT_NE(run.err.find("\nusage: sample "), std::string::npos) << run.err;
  }
}

TEST(CommandLine, TooFewOrTooManyOperandsAreAMistakeUnlessHelpIsAsked) {
  TProgram program = Sample();
  // Between one and two operands are allowed.
  program.minOperands = 1;
  program.maxOperands = 2;
  for (const auto& words : std::vector<std::vector<std::string>>{{"a"}, {"a", "--store", "b"}})
    EXPECT_FALSE(ParseWords(words, program).status) << words.size();
  const struct {
    std::vector<std::string> words;
    std::string line;
  } cases[] = {
      {{"--store"}, "sample: missing operand"},
      {{"a", "b", "--store", "c", "d"}, "sample: extra operand c"},
  };
  for (const auto& c : cases) {
    const TRun run = ParseWords(c.words, program);
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.line);
    EXPECT_NE(run.err.find("\nusage: sample "), std::string::npos) << run.err;
  }
  // Help and version bypass the operand count: three operands with --version still end with 0.
  EXPECT_EQ(ParseWords({"--help"}, program).status, 0);
  EXPECT_EQ(ParseWords({"a", "b", "c", "--version"}, program).status, 0);
}

TEST(CommandLine, ASubCommandGetsEveryWordFromItsNameOn) {
  // The final true makes every word from the first operand onward an operand; 0 and SIZE_MAX set
  // no limit on the operand count.
  const TProgram tool{"tool", {"[--quiet] COMMAND ..."}, "", {{"quiet", "", "say less"}}, 0, SIZE_MAX, true};
  const TRun run = ParseWords({"--quiet", "pack", "--level", "3", "x", "--", "--quiet"}, tool);
  ASSERT_FALSE(run.status) << run.err;
  // Only --quiet, which comes before the name, was parsed as an option.
  EXPECT_EQ(run.arguments.options.size(), 1u);
  EXPECT_TRUE(run.arguments.Has("quiet"));
  const std::vector<std::string> rest{"pack", "--level", "3", "x", "--", "--quiet"};
  ASSERT_EQ(run.arguments.operands, rest);

  // The sub-command reads its words with its own options.
  TCommandLine pack({"tool pack", {"[--level N] FILE..."}, "", {{"level", "N", "how hard"}}, 1});
  // subspan(1) drops "pack" itself, and a falsy status means success.
  ASSERT_FALSE(pack.Parse(std::span(rest).subspan(1)));
  EXPECT_EQ(pack.Arguments().Value("level"), "3");
  // "--" ends pack's options, so "--quiet" becomes one of its operands.
  EXPECT_EQ(pack.Arguments().operands, (std::vector<std::string>{"x", "--quiet"}));
  // "--quiet" after the name is the sub-command's, which has no such option.
  testing::internal::CaptureStderr();
  // Without "--", "--quiet" is unknown to pack, and the message carries pack's own program name.
  EXPECT_EQ(pack.Parse(std::vector<std::string>{"x", "--quiet"}), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("tool pack: unknown option --quiet\n", 0), 0u);

  // Before the name an unknown option is still the command's own mistake.
  EXPECT_EQ(ParseWords({"--bogus", "pack"}, tool).status, 2);
}

}  // namespace
}  // namespace nt::cli
