// The IPv4 loopback address the network tests talk over.
#pragma once

#include <cstdint>

#include "platform/net/socket_address.h"

namespace nt::test {

// Port 0 lets the system pick a free port when listening or binding.
inline platform::TSocketAddress Ipv4Loopback(uint16_t port) { return platform::ResolveHost("127.0.0.1", port).at(0); }

}  // namespace nt::test
