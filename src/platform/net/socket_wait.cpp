/*
 * Polls several sockets for readability in one poll call and returns one flag per socket, in the
 * span's order.
 */
#include "platform/net/socket_wait.h"

#include <poll.h>

namespace nt::platform {

std::vector<bool> WaitForInput(std::span<const TSocketHandle* const> sockets, std::chrono::milliseconds timeout) {
  std::vector<pollfd> entries;
  entries.reserve(sockets.size());
  for (const TSocketHandle* socket : sockets) entries.push_back({socket->Get(), POLLIN, 0});
  std::vector<bool> ready(sockets.size(), false);
  if (::poll(entries.data(), entries.size(), static_cast<int>(timeout.count())) <= 0) return ready;
  // Any revents, including hangup or error, counts as ready, so a closed peer wakes the caller
  // too.
  for (std::size_t i = 0; i < entries.size(); ++i) ready[i] = entries[i].revents != 0;
  return ready;
}

}  // namespace nt::platform
