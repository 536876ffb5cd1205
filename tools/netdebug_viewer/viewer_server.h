// Serves debug logs on the loopback: answers "id", and turns every command,
// value datagram and block counter into one line for the writer.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/command_lines.h"
#include "platform/net/socket_address.h"
#include "platform/net/tcp_listener.h"
#include "platform/net/udp_receiver.h"

namespace nt::viewer {

using TLineWriter = std::function<void(std::string_view line)>;

class TViewerServer {
 public:
  TViewerServer(uint16_t basePort, TLineWriter writer);

  // Listens on every loopback address where all three ports are free; the
  // addresses taken, empty when none.
  std::vector<platform::TSocketAddress> Listen();
  // Waits at most the timeout for input, then handles all that is waiting.
  void Serve(std::chrono::milliseconds timeout);

 private:
  struct TEndpoint {
    platform::TTcpListener commands;
    platform::TUdpReceiver values;
    platform::TTcpListener counters;
  };
  struct TCommandClient {
    int32_t id;
    platform::TTcpStream stream;
    netdebug::TCommandReader reader;
    bool identified = false;
  };
  struct TCounterClient {
    std::optional<int32_t> clientId;
    platform::TTcpStream stream;
    std::vector<std::byte> pending;
  };

  void AcceptClients(TEndpoint& endpoint);
  void ReceiveDatagrams(TEndpoint& endpoint);
  // Each returns false once the client is gone.
  bool ServeCommandClient(TCommandClient& client);
  bool ServeCounterClient(TCounterClient& client);
  bool AnswerId(TCommandClient& client);

  uint16_t basePort_;
  TLineWriter writer_;
  std::vector<TEndpoint> endpoints_;
  std::vector<TCommandClient> commandClients_;
  std::vector<TCounterClient> counterClients_;
  // Clients that asked for their id and have no counter connection yet: a log
  // opens it right after the id. A quick log may be gone before its counter
  // connection is accepted, so leaving does not take a client off this list.
  std::deque<int32_t> awaitingCounter_;
  int32_t nextClientId_ = 1;
};

}  // namespace nt::viewer
