// Waiting for input on several sockets at once.
#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "platform/net/socket_handle.h"

namespace nt::platform {

// Waits until one of the sockets has input (or its peer closed) or the timeout
// passes; one flag per socket. A wait cut short by a signal reports nothing ready.
std::vector<bool> WaitForInput(std::span<const TSocketHandle* const> sockets, std::chrono::milliseconds timeout);

}  // namespace nt::platform
