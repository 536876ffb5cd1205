/*
 * Binds a UDP socket through BindSocket and reads at most one datagram per Receive call without
 * waiting.
 */
#include "platform/net/udp_receiver.h"

#include <sys/socket.h>

#include <cerrno>

namespace nt::platform {

bool TUdpReceiver::Bind(const TSocketAddress& address) {
  socket_ = BindSocket(address, SOCK_DGRAM);
  return socket_.Valid();
}

std::optional<std::size_t> TUdpReceiver::Receive(std::span<std::byte> buffer) {
  if (!socket_.Valid()) return std::nullopt;
  for (;;) {
    const ssize_t got = ::recv(socket_.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    // An empty datagram gives 0, while EAGAIN when nothing waits gives nullopt.
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

}  // namespace nt::platform
