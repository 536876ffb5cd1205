// An IPv4 or IPv6 socket address, kept opaque so callers need no socket headers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nt::platform {

class TSocketAddress {
 public:
  // Storage large enough for any address family (sockaddr_storage).
  static constexpr std::size_t kCapacity = 128;

  TSocketAddress() = default;
  TSocketAddress(const void* address, std::size_t length);

  const void* Data() const { return storage_.data(); }
  std::size_t Length() const { return length_; }
  int Family() const;
  uint16_t Port() const;
  // The same host at another port.
  TSocketAddress WithPort(uint16_t port) const;
  // "127.0.0.1:4343" or "[::1]:4343".
  std::string ToString() const;

 private:
  alignas(std::max_align_t) std::array<std::byte, kCapacity> storage_{};
  std::size_t length_ = 0;
};

// Every address the host name resolves to, in the resolver's order, at the port.
// Empty when the name does not resolve.
std::vector<TSocketAddress> ResolveHost(std::string_view host, uint16_t port);

// The IPv6 and IPv4 loopback addresses at the port (binding tells which the machine has).
std::vector<TSocketAddress> LoopbackAddresses(uint16_t port);

}  // namespace nt::platform
