// Owner of one socket descriptor; closes it on destruction.
#pragma once

#include <utility>

#include "platform/net/socket_address.h"

namespace nt::platform {

class TSocketHandle {
 public:
  TSocketHandle() = default;
  explicit TSocketHandle(int descriptor) : descriptor_(descriptor) {}
  ~TSocketHandle() { Close(); }
  TSocketHandle(const TSocketHandle&) = delete;
  TSocketHandle& operator=(const TSocketHandle&) = delete;
  TSocketHandle(TSocketHandle&& o) noexcept : descriptor_(std::exchange(o.descriptor_, -1)) {}
  TSocketHandle& operator=(TSocketHandle&& o) noexcept {
    if (this != &o) {
      Close();
      descriptor_ = std::exchange(o.descriptor_, -1);
    }
    return *this;
  }

  bool Valid() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  void Close();

 private:
  int descriptor_ = -1;
};

// A new non-blocking, close-on-exec socket of the address family; invalid on failure.
TSocketHandle OpenSocket(int family, int type);

// A new socket of the type bound to the local address; invalid on failure.
// An IPv6 socket takes only IPv6, so the IPv4 loopback can have its own; a
// stream socket may take over a port that still has connections closing.
TSocketHandle BindSocket(const TSocketAddress& address, int type);

}  // namespace nt::platform
