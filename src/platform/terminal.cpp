/*
 * Reports whether standard error is attached to a terminal.
 */
#include "platform/terminal.h"

#include <unistd.h>

namespace nt::platform {

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace nt::platform
