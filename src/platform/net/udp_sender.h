// A UDP socket that sends datagrams to one address without ever waiting.
#pragma once

#include <cstddef>
#include <span>

#include "platform/net/socket_address.h"
#include "platform/net/socket_handle.h"

namespace nt::platform {

class TUdpSender {
 public:
  bool Open(const TSocketAddress& destination);
  void Close() { socket_.Close(); }
  // False when the datagram could not be handed to the kernel at once.
  bool SendNow(std::span<const std::byte> datagram);

 private:
  TSocketHandle socket_;
  TSocketAddress destination_;
};

}  // namespace nt::platform
