// A connected TCP stream. Connecting and exact reads wait at most a given time;
// sends never wait: what the kernel cannot take at once is a failure.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/net/socket_address.h"
#include "platform/net/socket_handle.h"

namespace nt::platform {

class TTcpStream {
 public:
  TTcpStream() = default;
  explicit TTcpStream(TSocketHandle socket) : socket_(std::move(socket)) {}

  // Connects within the timeout; false (and not open) otherwise.
  bool Connect(const TSocketAddress& address, std::chrono::milliseconds timeout);
  bool IsOpen() const { return socket_.Valid(); }
  void Close() { socket_.Close(); }
  const TSocketHandle& Handle() const { return socket_; }

  // Sends all bytes at once; false when the peer is gone, on error, or when the
  // kernel would take only part of them (the stream is then unusable).
  bool SendNow(std::span<const std::byte> bytes);
  // Fills the buffer completely within the timeout; false on timeout, error or end of stream.
  bool ReceiveExact(std::span<std::byte> buffer, std::chrono::milliseconds timeout);
  // Reads what is available without waiting: the byte count, 0 when nothing is
  // waiting, nullopt when the peer closed the stream or it failed.
  std::optional<std::size_t> ReceiveAvailable(std::span<std::byte> buffer);
  // True when the peer closed the stream or it failed. Discards unsolicited input.
  bool PeerGone();

 private:
  TSocketHandle socket_;
};

// Tries the addresses in order; the first that connects wins.
std::optional<TTcpStream> ConnectToAny(std::span<const TSocketAddress> addresses,
                                       std::chrono::milliseconds timeoutEach,
                                       TSocketAddress* connectedTo = nullptr);

}  // namespace nt::platform
