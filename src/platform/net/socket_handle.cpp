#include "platform/net/socket_handle.h"

#include <sys/socket.h>
#include <unistd.h>

namespace nt::platform {

void TSocketHandle::Close() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

TSocketHandle OpenSocket(int family, int type) {
  return TSocketHandle(::socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

}  // namespace nt::platform
