// SIGINT and SIGTERM become close requests, handled by the frame loop like Escape.
#pragma once

namespace nt::platform {

void InstallCloseSignals();
bool CloseSignalled();
// The exit status a process ended by the first close signal reports: 128 + its number.
int CloseSignalExitStatus();

}  // namespace nt::platform
