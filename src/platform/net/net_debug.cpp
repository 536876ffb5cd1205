/*
 * Sends the log to one viewer over three channels: text commands on a TCP stream at the given
 * port, values as UDP datagrams to port + 1, and a block counter over TCP at port + 2. Each output
 * call checks outputMode_ and tries the network first. On any send failure, FallBack closes every
 * channel and switches to the debugger output, which from then on gets the text of Print and
 * SetAppName; values are only sent over the network. StartBlockIfDue counts datagrams down and,
 * when a block is used up, sends the new block number on the counter stream before the next
 * datagram.
 */
#include "platform/net/net_debug.h"

#include <array>
#include <cmath>

#include "platform/debugger_output.h"
#include "platform/net/command_lines.h"
#include "platform/net/net_debug_protocol.h"
#include "platform/net/value_datagram.h"

namespace nt {
namespace {

constexpr std::string_view kCannotInit = "Can't init Debug Net-mode";
constexpr std::string_view kFallingBack = "Error in Net, fallback to system";
constexpr std::string_view kAppNamePrefix = "ApplicationName : ";

// Reads the viewer's id as big-endian: bytes 00 00 01 02 give 258.
int32_t FromNetworkOrder(const std::array<std::byte, 4>& bytes) {
  uint32_t value = 0;
  for (const std::byte b : bytes) value = (value << 8) | std::to_integer<uint32_t>(b);
  return static_cast<int32_t>(value);
}

}  // namespace

TDebug::TDebug(TNetDebugLimits limits) : limits_(limits) {}

void TDebug::InitNet(std::string_view host, uint16_t port) {
  if (!OpenNetwork(host, port)) platform::DebuggerOutput(kCannotInit);
}

bool TDebug::OpenNetwork(std::string_view host, uint16_t port) {
  // Rejects ports whose counter port would pass 65535; for example, 65534 + 2 would wrap.
  if (port > UINT16_MAX - netdebug::kCounterPortOffset) return false;
  platform::TSocketAddress viewer;
  auto commands = platform::ConnectToAny(platform::ResolveHost(host, port), limits_.connect, &viewer);
  if (!commands) return false;

  std::string hello;
  netdebug::AppendCommand(hello, netdebug::kCommandId);
  std::array<std::byte, 4> id;
  // The viewer must answer "id" with exactly 4 bytes within limits_.idAnswer; otherwise the local
  // stream is dropped and the log stays as it was.
  if (!commands->SendNow(std::as_bytes(std::span(hello))) || !commands->ReceiveExact(id, limits_.idAnswer)) {
    return false;
  }
  platform::TUdpSender datagrams;
  platform::TTcpStream counter;
  if (!datagrams.Open(viewer.WithPort(port + netdebug::kValuePortOffset)) ||
      !counter.Connect(viewer.WithPort(port + netdebug::kCounterPortOffset), limits_.connect)) {
    return false;
  }

  // Only a complete set of connections replaces what the log had.
  commands_ = std::move(*commands);
  datagrams_ = std::move(datagrams);
  counter_ = std::move(counter);
  clientId_ = FromNetworkOrder(id);
  countdown_ = netdebug::kBlockLength;
  blockCounter_ = 0;
  outputMode_ = omNetwork;
  return true;
}

void TDebug::Clear() {
  if (!NetworkOn()) return;
  outgoing_.clear();
  netdebug::AppendCommand(outgoing_, netdebug::kCommandClear);
  if (!SendOutgoing()) FallBack();
}

void TDebug::SetAppName(std::string_view name) {
  if (NetworkOn()) {
    outgoing_.clear();
    netdebug::AppendCommand(outgoing_, netdebug::kCommandName, name);
    if (SendOutgoing()) return;
    FallBack();
  }
  // After a failed network send, this same call reaches the debugger because FallBack has just set
  // omDebugger, so the name is not lost.
  if (DebuggerOn()) platform::DebuggerOutput(std::string(kAppNamePrefix).append(name));
}

void TDebug::Print(std::string_view text) {
  if (NetworkOn()) {
    outgoing_.clear();
    netdebug::AppendCommand(outgoing_, netdebug::kCommandPrint, text);
    if (SendOutgoing()) return;
    FallBack();
  }
  if (DebuggerOn()) platform::DebuggerOutput(text);
}

void TDebug::SendInt(std::string_view name, int32_t value, uint8_t kind) {
  if (NetworkOn() && !SendValue(name, kind, netdebug::veInteger, netdebug::IntegerValue(value))) FallBack();
}

void TDebug::SendFloat(std::string_view name, uint8_t kind, float value) {
  // Non-finite floats are dropped in every mode, so NaN or infinity never reaches the viewer.
  if (!std::isfinite(value)) return;
  if (NetworkOn() && !SendValue(name, kind, netdebug::veFloat, netdebug::FloatValue(value))) FallBack();
}

bool TDebug::SendOutgoing() {
  // A viewer that has gone shows as end of stream; without this check the kernel
  // would still take the first command after it left and the text would be lost.
  return !commands_.PeerGone() && commands_.SendNow(std::as_bytes(std::span(outgoing_)));
}

bool TDebug::SendValue(std::string_view name, uint8_t kind, uint8_t encoding, const netdebug::TValueBytes& value) {
  if (!StartBlockIfDue()) return false;
  std::array<std::byte, netdebug::kMaxDatagramSize> buffer;
  const netdebug::TValueDatagram datagram{clientId_, blockCounter_, frame_, kind, encoding, name, value};
  return datagrams_.SendNow(netdebug::EncodeValueDatagram(datagram, buffer));
}

bool TDebug::StartBlockIfDue() {
  // countdown_ is 30 after OpenNetwork, so datagrams 1 to 30 go out in block 0. The 31st finds -1,
  // raises blockCounter_ to 1 and announces it first; block 1 then holds datagrams 31 to 61.
  if (--countdown_ >= 0) return true;
  countdown_ = netdebug::kBlockLength;
  ++blockCounter_;
  // The block number goes out as the 4 little-endian bytes of IntegerValue. A failure here makes
  // SendValue fail, so the caller falls back.
  return !counter_.PeerGone() && counter_.SendNow(netdebug::IntegerValue(blockCounter_));
}

void TDebug::FallBack() {
  commands_.Close();
  datagrams_.Close();
  counter_.Close();
  outputMode_ = omDebugger;
  // Every caller checks NetworkOn first, so this runs only once; the channels stay closed until
  // InitNet succeeds again.
  platform::DebuggerOutput(kFallingBack);
}

TDebug& Debug() {
  // Built on first use with the default limits and silent until InitNet connects.
  static TDebug instance;
  return instance;
}

}  // namespace nt
