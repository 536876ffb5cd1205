// A bound UDP socket that takes datagrams without waiting.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/net/socket_address.h"
#include "platform/net/socket_handle.h"

namespace nt::platform {

class TUdpReceiver {
 public:
  bool Bind(const TSocketAddress& address);
  const TSocketHandle& Handle() const { return socket_; }
  // The size of the next waiting datagram (cut to the buffer), nullopt when none waits.
  std::optional<std::size_t> Receive(std::span<std::byte> buffer);

 private:
  TSocketHandle socket_;
};

}  // namespace nt::platform
