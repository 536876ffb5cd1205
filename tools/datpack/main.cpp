// datpack: builds, lists, extracts from and verifies ".dat" archives.
#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "commands.h"
#include "base/exception.h"

namespace {

using namespace nt::datpack;

// Each entry's word is matched against the first operand.
const std::array<const TCommand*, 4> kCommands{&kCreateCommand, &kListCommand, &kExtractCommand, &kVerifyCommand};

int Run(int argc, char** argv) {
  // One form of the command per sub-command, as each shows its own.
  std::vector<std::string> forms;
  // For example, this builds "list ARCHIVE" from a command's word and the first line of its
  // synopsis.
  for (const TCommand* command : kCommands)
    forms.push_back(std::string(command->word) + " " + std::string(command->program.synopsis.front()));
  nt::cli::TCommandLine line({.name = "datpack",
                              .synopsis = {forms.begin(), forms.end()},
                              .description = "Builds, lists, extracts from and verifies \".dat\" archives.\n"
                                             "\"datpack COMMAND --help\" tells more about one command.",
                              .subCommands = true});
  // A returned status means parsing has already finished, for example after --help or a usage
  // error, and it becomes the exit code.
  if (const auto status = line.Parse(argc, argv)) return *status;
  const std::vector<std::string>& words = line.Arguments().operands;
  if (words.empty()) return line.UsageError("missing command");
  // The match on word is exact, so letter case counts.
  const auto command = std::ranges::find(kCommands, words.front(), &TCommand::word);
  if (command == kCommands.end()) return line.UsageError("unknown command " + words.front());

  nt::cli::TCommandLine commandLine((*command)->program);
  // The sub-command's own line is parsed from the words after the command word.
  if (const auto status = commandLine.Parse(std::span(words).subspan(1))) return *status;
  return (*command)->run(commandLine);
}

}  // namespace

int main(int argc, char** argv) {
  // Any std::exception from parsing or running is reported and gives exit status 1.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    nt::PrintFailure("datpack", e);
    return 1;
  }
}
