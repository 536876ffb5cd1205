/*
 * Keeps an address as raw sockaddr bytes in fixed, aligned storage, reading family and port by
 * casting to sockaddr_in or sockaddr_in6 as the family field says. ResolveHost and
 * LoopbackAddresses build these from getaddrinfo results or constants. WithPort re-targets a copy,
 * which is how the log reaches the viewer's value and counter ports.
 */
#include "platform/net/socket_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace nt::platform {

static_assert(sizeof(sockaddr_storage) <= TSocketAddress::kCapacity);

TSocketAddress::TSocketAddress(const void* address, std::size_t length)
    : length_(std::min(length, kCapacity)) {
  std::memcpy(storage_.data(), address, length_);
}

int TSocketAddress::Family() const {
  // A default address has length 0 and reports AF_UNSPEC, so Port gives 0 and WithPort returns it
  // unchanged.
  return length_ == 0 ? AF_UNSPEC : reinterpret_cast<const sockaddr*>(storage_.data())->sa_family;
}

uint16_t TSocketAddress::Port() const {
  switch (Family()) {
    case AF_INET: return ntohs(reinterpret_cast<const sockaddr_in*>(storage_.data())->sin_port);
    case AF_INET6: return ntohs(reinterpret_cast<const sockaddr_in6*>(storage_.data())->sin6_port);
    default: return 0;
  }
}

TSocketAddress TSocketAddress::WithPort(uint16_t port) const {
  TSocketAddress moved = *this;
  switch (Family()) {
    case AF_INET: reinterpret_cast<sockaddr_in*>(moved.storage_.data())->sin_port = htons(port); break;
    case AF_INET6: reinterpret_cast<sockaddr_in6*>(moved.storage_.data())->sin6_port = htons(port); break;
    default: break;
  }
  return moved;
}

std::string TSocketAddress::ToString() const {
  char host[INET6_ADDRSTRLEN] = "?";
  switch (Family()) {
    case AF_INET:
      inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(storage_.data())->sin_addr, host, sizeof host);
      return std::string(host) + ":" + std::to_string(Port());
    case AF_INET6:
      inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(storage_.data())->sin6_addr, host, sizeof host);
    {
      std::string text = "[";
      text.append(host).append("]:").append(std::to_string(Port()));
      return text;
    }
    default: return "?";
  }
}

std::vector<TSocketAddress> ResolveHost(std::string_view host, uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // The port is set later by WithPort instead of being passed as a service. The SOCK_STREAM hint
  // keeps one entry per address rather than one per socket type.
  if (getaddrinfo(std::string(host).c_str(), nullptr, &hints, &found) != 0) return {};
  // Frees the resolver's list on every return from here on.
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, &freeaddrinfo);

  std::vector<TSocketAddress> addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    if (entry->ai_family != AF_INET && entry->ai_family != AF_INET6) continue;
    addresses.push_back(TSocketAddress(entry->ai_addr, entry->ai_addrlen).WithPort(port));
  }
  return addresses;
}

std::vector<TSocketAddress> LoopbackAddresses(uint16_t port) {
  sockaddr_in6 v6{};
  v6.sin6_family = AF_INET6;
  v6.sin6_addr = in6addr_loopback;
  v6.sin6_port = htons(port);
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  v4.sin_port = htons(port);
  // IPv6 comes first in the list, IPv4 second.
  return {TSocketAddress(&v6, sizeof v6), TSocketAddress(&v4, sizeof v4)};
}

}  // namespace nt::platform
