/*
 * Opens an unbound UDP socket of the destination's family and keeps the destination. Each SendNow
 * is then a single non-blocking sendto to that address.
 */
#include "platform/net/udp_sender.h"

#include <sys/socket.h>

#include <cerrno>

namespace nt::platform {

bool TUdpSender::Open(const TSocketAddress& destination) {
  socket_ = OpenSocket(destination.Family(), SOCK_DGRAM);
  // The destination is kept even when the socket fails; SendNow then refuses on the invalid
  // socket.
  destination_ = destination;
  return socket_.Valid();
}

bool TUdpSender::SendNow(std::span<const std::byte> datagram) {
  if (!socket_.Valid()) return false;
  const auto* target = static_cast<const sockaddr*>(destination_.Data());
  for (;;) {
    const ssize_t sent = ::sendto(socket_.Get(), datagram.data(), datagram.size(), MSG_NOSIGNAL | MSG_DONTWAIT,
                                  target, static_cast<socklen_t>(destination_.Length()));
    // A datagram the kernel takes only partly counts as failure.
    if (sent >= 0) return static_cast<std::size_t>(sent) == datagram.size();
    if (errno != EINTR) return false;
  }
}

}  // namespace nt::platform
