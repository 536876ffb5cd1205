// A listening TCP socket; accepting never waits.
#pragma once

#include <optional>

#include "platform/net/socket_address.h"
#include "platform/net/socket_handle.h"
#include "platform/net/tcp_stream.h"

namespace nt::platform {

class TTcpListener {
 public:
  // Binds and listens; port 0 picks a free port (see LocalAddress()).
  bool Listen(const TSocketAddress& address);
  const TSocketHandle& Handle() const { return socket_; }
  TSocketAddress LocalAddress() const;
  // The next pending connection, if any.
  std::optional<TTcpStream> Accept();

 private:
  TSocketHandle socket_;
};

}  // namespace nt::platform
