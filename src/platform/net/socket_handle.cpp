/*
 * Creates sockets as TDescriptor values. OpenSocket adds the non-blocking and close-on-exec flags
 * at creation. BindSocket builds on it, setting options before bind and closing the socket when
 * bind fails.
 */
#include "platform/net/socket_handle.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nt::platform {

TSocketHandle OpenSocket(int family, int type) {
  return TSocketHandle(::socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

TSocketHandle BindSocket(const TSocketAddress& address, int type) {
  TSocketHandle socket = OpenSocket(address.Family(), type);
  if (!socket.Valid()) return socket;
  const int on = 1;
  if (type == SOCK_STREAM) ::setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (address.Family() == AF_INET6) ::setsockopt(socket.Get(), IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
  const auto* local = static_cast<const sockaddr*>(address.Data());
  // Closing leaves an invalid handle, so to callers a failed bind looks the same as a failed
  // socket call.
  if (::bind(socket.Get(), local, static_cast<socklen_t>(address.Length())) != 0) socket.Close();
  return socket;
}

}  // namespace nt::platform
