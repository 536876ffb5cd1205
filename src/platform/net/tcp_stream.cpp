/*
 * Implements a non-blocking TCP stream in which only Connect and ReceiveExact wait. Both go
 * through WaitFor with a deadline fixed once at the start, so retries never extend the total time.
 * SendNow and ReceiveAvailable make one non-blocking call each, retried only on EINTR. PeerGone
 * drains pending input through ReceiveAvailable to notice end of stream. ConnectToAny walks a list
 * of addresses with Connect.
 */
#include "platform/net/tcp_stream.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace nt::platform {
namespace {

using TClock = std::chrono::steady_clock;

// Waits for the events on one socket until the deadline; signals do not cut the wait short.
bool WaitFor(int descriptor, short events, TClock::time_point deadline) {
  for (;;) {
    // Rounds up, so 0.4 ms left waits 1 ms instead of polling with 0 in a busy loop; past the
    // deadline it clamps to 0 for one last check.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now());
    pollfd entry{descriptor, events, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
    if (ready > 0) return true;
    // A result of 0 means the deadline passed without the event.
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace

bool TTcpStream::Connect(const TSocketAddress& address, std::chrono::milliseconds timeout) {
  const auto deadline = TClock::now() + timeout;
  socket_ = OpenSocket(address.Family(), SOCK_STREAM);
  if (!socket_.Valid()) return false;
  const auto* target = static_cast<const sockaddr*>(address.Data());
  if (::connect(socket_.Get(), target, static_cast<socklen_t>(address.Length())) == 0) return true;
  // A non-blocking connect reports EINPROGRESS. Writability then means the attempt finished, and
  // SO_ERROR tells success from refusal.
  if (errno == EINPROGRESS && WaitFor(socket_.Get(), POLLOUT, deadline)) {
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket_.Get(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) return true;
  }
  Close();
  return false;
}

bool TTcpStream::SendNow(std::span<const std::byte> bytes) {
  if (!socket_.Valid()) return false;
  for (;;) {
    const ssize_t sent = ::send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // A short send counts as failure; the rest is never sent, so later commands on this stream
    // would be misframed.
    if (sent >= 0) return static_cast<std::size_t>(sent) == bytes.size();
    if (errno != EINTR) return false;
  }
}

bool TTcpStream::ReceiveExact(std::span<std::byte> buffer, std::chrono::milliseconds timeout) {
  const auto deadline = TClock::now() + timeout;
  while (!buffer.empty()) {
    if (!WaitFor(socket_.Get(), POLLIN, deadline)) return false;
    const auto got = ReceiveAvailable(buffer);
    if (!got) return false;
    buffer = buffer.subspan(*got);
  }
  return true;
}

std::optional<std::size_t> TTcpStream::ReceiveAvailable(std::span<std::byte> buffer) {
  if (!socket_.Valid()) return std::nullopt;
  if (buffer.empty()) return 0;
  for (;;) {
    const ssize_t got = ::recv(socket_.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got > 0) return static_cast<std::size_t>(got);
    // recv returning 0 means the peer shut the stream down in order.
    if (got == 0) return std::nullopt;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    if (errno != EINTR) return std::nullopt;
  }
}

bool TTcpStream::PeerGone() {
  // Bounded, so a chatty peer cannot keep the caller here.
  std::array<std::byte, 512> scratch;
  for (int round = 0; round < 8; ++round) {
    const auto got = ReceiveAvailable(scratch);
    if (!got) return true;
    // A short read means the queue is empty. A full 512 bytes may mean more is waiting, so it
    // reads again, up to 8 rounds (4096 bytes), before reporting the peer as still there.
    if (*got < scratch.size()) return false;
  }
  return false;
}

std::optional<TTcpStream> ConnectToAny(std::span<const TSocketAddress> addresses,
                                       std::chrono::milliseconds timeoutEach, TSocketAddress* connectedTo) {
  for (const TSocketAddress& address : addresses) {
    TTcpStream stream;
    // Each address gets its own timeoutEach, so the total wait grows with the number of addresses
    // tried.
    if (!stream.Connect(address, timeoutEach)) continue;
    if (connectedTo) *connectedTo = address;
    return stream;
  }
  return std::nullopt;
}

}  // namespace nt::platform
