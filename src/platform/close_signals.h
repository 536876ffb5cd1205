// SIGINT and SIGTERM become close requests, handled by the frame loop like Escape.
#pragma once

namespace nt::platform {

void InstallCloseSignals();
bool CloseSignalled();

}  // namespace nt::platform
