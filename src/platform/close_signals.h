// SIGINT and SIGTERM become close requests, handled by the frame loop like Escape.
#pragma once

namespace nt::platform {

void InstallCloseSignals();
bool CloseSignalled();
// The first close signal received (SIGINT or SIGTERM); 0 before any.
int CloseSignal();
// The exit status a process ended by that signal reports: 128 + its number.
int CloseSignalExitStatus();

}  // namespace nt::platform
