// The demo's diagnostic channel: text and named values to a debug viewer over
// TCP/UDP, or text to the debugger output once the network has failed, or nothing.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/tcp_stream.h"
#include "platform/net/value_datagram.h"
#include "platform/net/udp_sender.h"

namespace nt {

// How long start-up may wait for a viewer. A viewer that accepts but never
// answers must not hold the show; after start-up nothing waits at all.
struct TNetDebugLimits {
  std::chrono::milliseconds connect{1000};   // per connection attempt
  std::chrono::milliseconds idAnswer{1000};  // for the viewer's 4-byte client id
};

class TDebug {
 public:
  explicit TDebug(TNetDebugLimits limits = {});

  // Connects to a viewer at host:port (values to port + 1, block counter to port + 2).
  void InitNet(std::string_view host, uint16_t port);
  void Clear();
  void SetAppName(std::string_view name);
  void Print(std::string_view text);
  void SendInt(std::string_view name, int32_t value, uint8_t kind);
  void SendFloat(std::string_view name, uint8_t kind, float value);
  void SetFrame(int32_t frame) { frame_ = frame; }

 private:
  enum TOutputMode : uint8_t { omSilent = 0x00, omDebugger = 0x02, omNetwork = 0x04 };

  bool NetworkOn() const { return outputMode_ & omNetwork; }
  bool DebuggerOn() const { return outputMode_ & omDebugger; }
  // Connects all three channels; the log is left as it was unless all succeed.
  bool OpenNetwork(std::string_view host, uint16_t port);
  // Sends the command in outgoing_; false when the network failed.
  bool SendOutgoing();
  bool SendValue(std::string_view name, uint8_t kind, uint8_t encoding, const netdebug::TValueBytes& value);
  bool StartBlockIfDue();
  void FallBack();

  TNetDebugLimits limits_;
  platform::TTcpStream commands_;
  platform::TUdpSender datagrams_;
  platform::TTcpStream counter_;
  uint8_t outputMode_ = omSilent;
  int32_t clientId_ = 0;
  int32_t countdown_ = 0;
  int32_t blockCounter_ = 0;
  int32_t frame_ = 0;
  std::string outgoing_;  // reused so commands cost no allocation once warmed up
};

// The process-wide log, silent until a viewer is connected.
TDebug& Debug();

}  // namespace nt
