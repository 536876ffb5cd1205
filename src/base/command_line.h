// One command-line convention for the demo and every tool, on getopt_long:
// long options as "--name value" or "--name=value" (short letters where a tool
// gives them), operands anywhere, "--" ends the options. "--help" and
// "--version" print on standard output and end with status 0; an unknown or
// malformed option, or too few or too many operands, prints one line and the
// usage on standard error and ends with status 2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nt::cli {

struct TOption {
  std::string_view name;       // without the leading "--"
  std::string_view value;      // placeholder shown in the usage ("DIR"); empty: a switch
  std::string_view help;       // one line
  char letter = 0;             // optional short form, "-o"
};

struct TProgram {
  std::string_view name;       // as the program calls itself in messages
  std::vector<std::string_view> synopsis;  // forms of the command, each without "usage: NAME"
  std::string_view description = {};       // shown under the forms; may be empty
  std::vector<TOption> options = {};
  // How many operands the command takes.
  size_t minOperands = 0;
  size_t maxOperands = SIZE_MAX;
  // The first operand names a sub-command: options end there, and it and every
  // word after it are left as operands, for the sub-command's own command line.
  bool subCommands = false;
};

// What the command line held, in the order given.
struct TArguments {
  std::vector<std::pair<std::string, std::string>> options;  // name, value ("" for a switch)
  std::vector<std::string> operands;

  bool Has(std::string_view name) const;
  // The last value given for the option, if any.
  std::optional<std::string> Value(std::string_view name) const;
};

class TCommandLine {
 public:
  explicit TCommandLine(TProgram program);

  // Reads the arguments after the program name. Returns the exit status when
  // the process should end now: 0 after --help or --version, 2 after a usage
  // error (both already printed); nullopt when the arguments are in Arguments().
  std::optional<int> Parse(std::span<char* const> args);
  std::optional<int> Parse(int argc, char** argv) { return Parse(std::span<char* const>(argv + 1, size_t(argc > 0 ? argc - 1 : 0))); }
  // A sub-command's words: the operands its command line left after its name.
  std::optional<int> Parse(std::span<const std::string> words);

  const TArguments& Arguments() const { return arguments_; }

  // For a mistake found after parsing (a value out of range, an unknown sub-command):
  // prints "NAME: message" and the usage on standard error, returns 2.
  int UsageError(std::string_view message) const;
  std::string Usage() const;
  std::string Version() const;

 private:
  TProgram program_;
  TArguments arguments_;
};

}  // namespace nt::cli
