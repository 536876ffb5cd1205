// Opening the sockets of the debug log and its tests.
#pragma once

#include "platform/descriptor.h"
#include "platform/net/socket_address.h"

namespace nt::platform {

// Sockets are plain descriptors with their own ways of being opened.
using TSocketHandle = TDescriptor;

// A new non-blocking, close-on-exec socket of the address family; invalid on failure.
TSocketHandle OpenSocket(int family, int type);

// A new socket of the type bound to the local address; invalid on failure.
// An IPv6 socket takes only IPv6, so the IPv4 loopback can have its own; a
// stream socket may take over a port that still has connections closing.
TSocketHandle BindSocket(const TSocketAddress& address, int type);

}  // namespace nt::platform
