// The datpack sub-commands. Each returns the process exit code; usage errors
// throw TUsageError, archive failures nt::Exception.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

namespace nt::datpack {

struct TUsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using TArguments = std::span<const std::string>;

int CreateCommand(TArguments args);
int ListCommand(TArguments args);
int ExtractCommand(TArguments args);
int VerifyCommand(TArguments args);

}  // namespace nt::datpack
