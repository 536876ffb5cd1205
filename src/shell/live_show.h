// The live show in a window. Returns the process exit status.
#pragma once

#include "shell/command_line.h"

namespace nt {

// Throws nt::Exception, before anything is shown or heard, when there is no
// display to show the show on or the window would not fit on it.
int RunShow(const TOptions& options);

}  // namespace nt
