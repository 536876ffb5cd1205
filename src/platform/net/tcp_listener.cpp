#include "platform/net/tcp_listener.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

namespace nt::platform {

bool TTcpListener::Listen(const TSocketAddress& address) {
  socket_ = OpenSocket(address.Family(), SOCK_STREAM);
  if (!socket_.Valid()) return false;
  const int on = 1;
  ::setsockopt(socket_.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // An IPv6 listener takes only IPv6, so the IPv4 loopback can have its own.
  if (address.Family() == AF_INET6) ::setsockopt(socket_.Get(), IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
  const auto* local = static_cast<const sockaddr*>(address.Data());
  if (::bind(socket_.Get(), local, static_cast<socklen_t>(address.Length())) != 0 ||
      ::listen(socket_.Get(), SOMAXCONN) != 0) {
    socket_.Close();
    return false;
  }
  return true;
}

TSocketAddress TTcpListener::LocalAddress() const {
  sockaddr_storage local{};
  socklen_t length = sizeof local;
  if (!socket_.Valid() || ::getsockname(socket_.Get(), reinterpret_cast<sockaddr*>(&local), &length) != 0) return {};
  return TSocketAddress(&local, length);
}

std::optional<TTcpStream> TTcpListener::Accept() {
  if (!socket_.Valid()) return std::nullopt;
  for (;;) {
    const int accepted = ::accept4(socket_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted >= 0) return TTcpStream(TSocketHandle(accepted));
    if (errno != EINTR) return std::nullopt;
  }
}

}  // namespace nt::platform
