// The datpack sub-commands. Each runs on its own parsed command line and
// returns the process exit status; archive failures throw nt::Exception.
#pragma once

#include <string_view>

#include "base/command_line.h"

namespace nt::datpack {

struct TCommand {
  std::string_view word;  // as typed after "datpack"
  cli::TProgram program;  // named "datpack WORD"
  int (*run)(const cli::TCommandLine& line);
};

// The archive reader takes an empty name for no archive at all.
inline constexpr std::string_view kEmptyArchiveName = "the ARCHIVE name is empty";

extern const TCommand kCreateCommand;
extern const TCommand kListCommand;
extern const TCommand kExtractCommand;
extern const TCommand kVerifyCommand;

}  // namespace nt::datpack
