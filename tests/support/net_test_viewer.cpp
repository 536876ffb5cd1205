/*
 * Runs a fake debug viewer for tests. The constructor finds three consecutive free loopback ports
 * and starts a server thread: TCP commands at the base, UDP values at base+1 and TCP counters at
 * base+2. Serve loops on that thread, waiting up to 10 ms for input; ServeOnce then accepts
 * connections and gathers datagrams, counter bytes and command text under mutex_, answering the
 * first "id" with the client id. After each pass the waiters are woken, and the *When accessors
 * copy out whatever has arrived. Disconnect stops the thread before it closes the sockets that
 * thread uses.
 */
#include "support/net_test_viewer.h"

#include <array>
#include <chrono>
#include <stdexcept>

#include "support/loopback.h"
#include "platform/net/socket_wait.h"

namespace nt::test {
namespace {

using namespace std::chrono_literals;

// Only guards against a hang; a passing test never waits this long.
constexpr auto kPatience = 10s;

void Append(TBytes& to, std::span<const std::byte> bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// Hands over everything waiting on the stream; false once the peer closed it.
bool Drain(platform::TTcpStream& stream, std::span<std::byte> buffer,
           const std::function<void(std::span<const std::byte>)>& take) {
  // Reads until ReceiveAvailable reports nothing waiting (0) or a closed stream (empty result).
  // Each chunk goes to take before the next read reuses the buffer.
  for (;;) {
    const auto got = stream.ReceiveAvailable(buffer);
    if (!got) return false;
    if (*got == 0) return true;
    take(buffer.first(*got));
  }
}

}  // namespace

TTestViewer::TTestViewer(int32_t clientId, TBehaviour behaviour) : clientId_(clientId), behaviour_(behaviour) {
  // Lets the system pick the command port, then tries to claim the next two, for up to 100
  // attempts; basePort_ stays 0 until all three are bound.
  for (int attempt = 0; attempt < 100 && basePort_ == 0; ++attempt) {
    if (!commandListener_.Listen(Ipv4Loopback(0))) continue;
    const uint16_t port = commandListener_.LocalAddress().Port();
    // A port above 65533 is skipped because port+2 would not fit in uint16_t: 65534 + 2 = 65536.
    if (port > UINT16_MAX - 2) continue;
    if (valueReceiver_.Bind(Ipv4Loopback(port + 1)) && counterListener_.Listen(Ipv4Loopback(port + 2))) {
      basePort_ = port;
    }
  }
  if (basePort_ == 0) throw std::runtime_error("no three consecutive free ports on the loopback");
  // Started last, so Serve only ever sees sockets that are already bound.
  server_ = std::thread([this] { Serve(); });
}

TTestViewer::~TTestViewer() { Disconnect(); }

// stopping_ is set under the same lock Serve reads it with. Joining before the streams and sockets
// are dropped keeps the thread from using them while they close. The destructor calls this again,
// which is harmless because join only runs while the thread is joinable.
void TTestViewer::Disconnect() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (server_.joinable()) server_.join();
  commandStreams_.clear();
  counterStreams_.clear();
  commandListener_ = {};
  counterListener_ = {};
  valueReceiver_ = {};
}

void TTestViewer::Serve() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    // The two listeners, the receiver and the counter streams are always watched. Once
    // vbStopReadingAfterId has answered, the command streams are left out, so their unread data
    // does not end every wait at once.
    std::vector<const platform::TSocketHandle*> handles{&commandListener_.Handle(), &counterListener_.Handle(),
                                                        &valueReceiver_.Handle()};
    for (const auto& stream : counterStreams_) handles.push_back(&stream.Handle());
    if (behaviour_ != vbStopReadingAfterId || !answeredId_) {
      for (const auto& stream : commandStreams_) handles.push_back(&stream.Handle());
    }
    // The 10 ms timeout lets a stop request be noticed even when no input arrives.
    platform::WaitForInput(handles, 10ms);
    ServeOnce();
    // Waiters recheck their conditions after every pass, whether or not anything arrived.
    changed_.notify_all();
  }
}

void TTestViewer::ServeOnce() {
  while (auto stream = commandListener_.Accept()) commandStreams_.push_back(std::move(*stream));
  while (auto stream = counterListener_.Accept()) counterStreams_.push_back(std::move(*stream));

  // 70000 bytes holds any UDP datagram, whose payload over IPv4 is at most 65507 bytes.
  std::array<std::byte, 70000> buffer;
  std::lock_guard lock(mutex_);
  while (const auto size = valueReceiver_.Receive(buffer)) datagrams_.emplace_back(buffer.begin(), buffer.begin() + *size);

  // A counter stream closed by the peer is dropped only after its last bytes have been appended.
  std::erase_if(counterStreams_, [&](platform::TTcpStream& stream) {
    return !Drain(stream, buffer, [&](std::span<const std::byte> bytes) { Append(counterBytes_, bytes); });
  });
  // From here on the command streams are not read, so their data stays in the socket.
  if (behaviour_ == vbStopReadingAfterId && answeredId_) return;
  std::erase_if(commandStreams_, [&](platform::TTcpStream& stream) {
    const bool open = Drain(stream, buffer, [&](std::span<const std::byte> bytes) {
      commandText_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    });
    // The whole accumulated text is searched, so an "id\r\n" split across reads still matches. The
    // answer goes once, on the stream being drained at that moment.
    if (!answeredId_ && behaviour_ != vbNeverAnswerId && commandText_.find("id\r\n") != std::string::npos) {
      const auto id = static_cast<uint32_t>(clientId_);
      // Big-endian: client 258 is sent as the bytes 00 00 01 02.
      const std::array<std::byte, 4> answer{std::byte(id >> 24), std::byte(id >> 16), std::byte(id >> 8), std::byte(id)};
      stream.SendNow(answer);
      answeredId_ = true;
    }
    if (!open) commandClosed_ = true;
    return !open;
  });
}

bool TTestViewer::WaitUntil(const std::function<bool()>& condition) {
  std::unique_lock lock(mutex_);
  // The condition is evaluated under mutex_. The call returns false if kPatience passes with the
  // condition still false.
  return changed_.wait_for(lock, kPatience, condition);
}

std::string TTestViewer::CommandTextWhen(std::size_t atLeast) {
  WaitUntil([&] { return commandText_.size() >= atLeast; });
  std::lock_guard lock(mutex_);
  return commandText_;
}

TBytes TTestViewer::CounterBytesWhen(std::size_t atLeast) {
  WaitUntil([&] { return counterBytes_.size() >= atLeast; });
  std::lock_guard lock(mutex_);
  return counterBytes_;
}

std::vector<TBytes> TTestViewer::DatagramsWhen(std::size_t atLeast) {
  WaitUntil([&] { return datagrams_.size() >= atLeast; });
  std::lock_guard lock(mutex_);
  return datagrams_;
}

bool TTestViewer::CommandConnectionClosed() { return WaitUntil([&] { return commandClosed_; }); }

}  // namespace nt::test
