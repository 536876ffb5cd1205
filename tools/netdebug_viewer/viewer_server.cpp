/*
 * Runs the viewer's single-threaded loop over loopback sockets. Listen opens, per loopback
 * address, a command listener, a value datagram socket and a counter listener. Serve must come
 * after it, since it only watches the endpoints_ Listen filled plus the connected clients. Command
 * clients get increasing ids; an "id" command sends the id back and queues it, and each accepted
 * counter connection takes the oldest queued id. Every command, datagram and counter received
 * becomes one line for the writer.
 */
#include "viewer_server.h"

#include <algorithm>
#include <array>

#include "platform/net/net_debug_protocol.h"
#include "platform/net/socket_wait.h"
#include "platform/net/value_datagram.h"
#include "viewer_lines.h"

namespace nt::viewer {
namespace {

// Beyond this a new connection is closed at once, so a flood cannot exhaust descriptors.
constexpr std::size_t kMaxConnections = 64;
// Reads per socket and round, so one busy client cannot starve the others.
constexpr int kReadsPerRound = 16;

// Big-endian bytes of the value, as the id answer is sent: 258 gives 00 00 01 02.
std::array<std::byte, 4> NetworkOrder(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  return {std::byte(bits >> 24), std::byte(bits >> 16), std::byte(bits >> 8), std::byte(bits)};
}

}  // namespace

TViewerServer::TViewerServer(uint16_t basePort, TLineWriter writer) : basePort_(basePort), writer_(std::move(writer)) {}

std::vector<platform::TSocketAddress> TViewerServer::Listen() {
  std::vector<platform::TSocketAddress> taken;
  // An address is kept only when all three sockets open; an endpoint that opened only some is
  // discarded.
  for (const auto& address : platform::LoopbackAddresses(basePort_)) {
    TEndpoint endpoint;
    if (endpoint.commands.Listen(address) &&
        endpoint.values.Bind(address.WithPort(basePort_ + netdebug::kValuePortOffset)) &&
        endpoint.counters.Listen(address.WithPort(basePort_ + netdebug::kCounterPortOffset))) {
      endpoints_.push_back(std::move(endpoint));
      taken.push_back(address);
    }
  }
  return taken;
}

// Handles are gathered anew on every call because clients are added and erased below.
void TViewerServer::Serve(std::chrono::milliseconds timeout) {
  std::vector<const platform::TSocketHandle*> handles;
  for (const auto& endpoint : endpoints_) {
    handles.insert(handles.end(), {&endpoint.commands.Handle(), &endpoint.values.Handle(), &endpoint.counters.Handle()});
  }
  for (const auto& client : commandClients_) handles.push_back(&client.stream.Handle());
  for (const auto& client : counterClients_) handles.push_back(&client.stream.Handle());
  platform::WaitForInput(handles, timeout);

  for (auto& endpoint : endpoints_) {
    AcceptClients(endpoint);
    ReceiveDatagrams(endpoint);
  }
  // Only command clients report leaving; counter clients are erased silently.
  std::erase_if(commandClients_, [this](TCommandClient& client) {
    if (ServeCommandClient(client)) return false;
    writer_("client " + std::to_string(client.id) + " disconnected");
    return true;
  });
  std::erase_if(counterClients_, [this](TCounterClient& client) { return !ServeCounterClient(client); });
}

void TViewerServer::AcceptClients(TEndpoint& endpoint) {
  while (auto stream = endpoint.commands.Accept()) {
    // Over the limit the accepted stream is let go without being stored or given an id.
    if (commandClients_.size() >= kMaxConnections) {
      writer_("refused a client: too many connected");
      continue;
    }
    const int32_t id = nextClientId_;
    // Ids wrap from INT32_MAX back to 1, so they are never 0 or negative.
    nextClientId_ = nextClientId_ == INT32_MAX ? 1 : nextClientId_ + 1;
    writer_("client " + std::to_string(id) + " connected");
    commandClients_.push_back({id, std::move(*stream), {}});
  }
  while (auto stream = endpoint.counters.Accept()) {
    // Counter connections over the limit are dropped silently and do not take a queued id.
    if (counterClients_.size() >= kMaxConnections) continue;
    std::optional<int32_t> owner;
    // Pairing goes by order alone: the oldest waiting id owns this connection. With none waiting
    // the owner stays empty and its blocks show as unpaired.
    if (!awaitingCounter_.empty()) {
      owner = awaitingCounter_.front();
      awaitingCounter_.pop_front();
    }
    counterClients_.push_back({owner, std::move(*stream), {}});
  }
}

void TViewerServer::ReceiveDatagrams(TEndpoint& endpoint) {
  std::array<std::byte, 65536> buffer;  // larger than any UDP payload, so nothing is cut
  for (int read = 0; read < kReadsPerRound; ++read) {
    const auto size = endpoint.values.Receive(buffer);
    if (!size) return;
    writer_(DatagramLine(std::span(buffer).first(*size)));
  }
}

bool TViewerServer::ServeCommandClient(TCommandClient& client) {
  std::array<std::byte, 4096> buffer;
  for (int read = 0; read < kReadsPerRound; ++read) {
    const auto got = client.stream.ReceiveAvailable(buffer);
    // No value means the connection is gone. Zero means nothing more is waiting, so the client
    // stays.
    if (!got) return false;
    if (*got == 0) return true;
    // The reader is kept per client across reads and rounds.
    for (const auto& command : client.reader.Feed(std::span(buffer).first(*got))) {
      writer_(CommandLine(client.id, command));
      // A failed id answer drops the client like a closed connection.
      if (command.kind == netdebug::ckId && !AnswerId(client)) return false;
    }
  }
  return true;
}

bool TViewerServer::ServeCounterClient(TCounterClient& client) {
  std::array<std::byte, 4096> buffer;
  for (int read = 0; read < kReadsPerRound; ++read) {
    const auto got = client.stream.ReceiveAvailable(buffer);
    if (!got) return false;
    if (*got == 0) return true;
    // Bytes are appended to pending and only whole values are consumed. Bytes for two and a half
    // values give two lines, and the half stays for the next read.
    client.pending.insert(client.pending.end(), buffer.begin(), buffer.begin() + *got);
    std::size_t used = 0;
    for (; client.pending.size() - used >= netdebug::kValueSize; used += netdebug::kValueSize) {
      netdebug::TValueBytes counter;
      std::copy_n(client.pending.begin() + used, counter.size(), counter.begin());
      writer_(BlockLine(client.clientId, netdebug::AsInteger(counter)));
    }
    client.pending.erase(client.pending.begin(), client.pending.begin() + used);
  }
  return true;
}

bool TViewerServer::AnswerId(TCommandClient& client) {
  // Only the first id request queues the client, so a repeated "id" is answered again but not
  // queued twice. The queue drops its oldest entry beyond kMaxConnections, since departed clients
  // are never removed from it.
  if (!client.identified) {
    client.identified = true;
    awaitingCounter_.push_back(client.id);
    if (awaitingCounter_.size() > kMaxConnections) awaitingCounter_.pop_front();
  }
  return client.stream.SendNow(NetworkOrder(client.id));
}

}  // namespace nt::viewer
