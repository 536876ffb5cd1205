#include "platform/net/udp_receiver.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

namespace nt::platform {

bool TUdpReceiver::Bind(const TSocketAddress& address) {
  socket_ = OpenSocket(address.Family(), SOCK_DGRAM);
  if (!socket_.Valid()) return false;
  const int on = 1;
  if (address.Family() == AF_INET6) ::setsockopt(socket_.Get(), IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
  const auto* local = static_cast<const sockaddr*>(address.Data());
  if (::bind(socket_.Get(), local, static_cast<socklen_t>(address.Length())) != 0) {
    socket_.Close();
    return false;
  }
  return true;
}

std::optional<std::size_t> TUdpReceiver::Receive(std::span<std::byte> buffer) {
  if (!socket_.Valid()) return std::nullopt;
  for (;;) {
    const ssize_t got = ::recv(socket_.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

}  // namespace nt::platform
