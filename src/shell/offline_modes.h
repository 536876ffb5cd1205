// The command line's offline modes. Each returns the process exit status.
#pragma once

#include "shell/command_line.h"

namespace nt {

int RunCapture(const TOptions& options);
int RunBench(const TOptions& options);
int RunSheet(const TOptions& options);

}  // namespace nt
