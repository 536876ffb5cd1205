/*
 * Wraps a listening socket. Listen binds through BindSocket and starts listening; LocalAddress
 * reads back the bound address, including a port picked by the kernel. Accept hands over each new
 * connection as a non-blocking TTcpStream.
 */
#include "platform/net/tcp_listener.h"

#include <sys/socket.h>

#include <cerrno>

namespace nt::platform {

bool TTcpListener::Listen(const TSocketAddress& address) {
  socket_ = BindSocket(address, SOCK_STREAM);
  if (!socket_.Valid()) return false;
  if (::listen(socket_.Get(), SOMAXCONN) != 0) {
    socket_.Close();
    return false;
  }
  return true;
}

TSocketAddress TTcpListener::LocalAddress() const {
  sockaddr_storage local{};
  socklen_t length = sizeof local;
  // An unopened listener, or a failed getsockname, yields an empty address with family AF_UNSPEC.
  if (!socket_.Valid() || ::getsockname(socket_.Get(), reinterpret_cast<sockaddr*>(&local), &length) != 0) return {};
  return TSocketAddress(&local, length);
}

std::optional<TTcpStream> TTcpListener::Accept() {
  if (!socket_.Valid()) return std::nullopt;
  for (;;) {
    const int accepted = ::accept4(socket_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted >= 0) return TTcpStream(TSocketHandle(accepted));
    // Retries only after a signal; EAGAIN when nothing is pending ends in nullopt like any other
    // error.
    if (errno != EINTR) return std::nullopt;
  }
}

}  // namespace nt::platform
