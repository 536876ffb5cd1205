// A debug viewer on the IPv4 loopback for the tests: command, value and counter
// channels at three consecutive free ports, served on a thread of its own.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/tcp_listener.h"
#include "platform/net/udp_receiver.h"

namespace nt::test {

using TBytes = std::vector<std::byte>;

class TTestViewer {
 public:
  enum TBehaviour {
    vbServe,               // answers "id" and reads everything
    vbNeverAnswerId,       // reads "id" but never answers
    vbStopReadingAfterId,  // answers "id", then reads nothing more from the command connection
  };

  explicit TTestViewer(int32_t clientId, TBehaviour behaviour = vbServe);
  ~TTestViewer();
  TTestViewer(const TTestViewer&) = delete;
  TTestViewer& operator=(const TTestViewer&) = delete;

  uint16_t BasePort() const { return basePort_; }

  // Each waits until the condition holds or a generous deadline passes, then
  // returns what has arrived so far (the assertion is the caller's).
  std::string CommandTextWhen(std::size_t atLeast);
  TBytes CounterBytesWhen(std::size_t atLeast);
  std::vector<TBytes> DatagramsWhen(std::size_t atLeast);
  // True once the log closed its command connection.
  bool CommandConnectionClosed();

  // Closes every connection and stops listening, as a viewer that quits.
  void Disconnect();

 private:
  void Serve();
  void ServeOnce();
  bool WaitUntil(const std::function<bool()>& condition);

  int32_t clientId_;
  TBehaviour behaviour_;
  uint16_t basePort_ = 0;
  platform::TTcpListener commandListener_;
  platform::TUdpReceiver valueReceiver_;
  platform::TTcpListener counterListener_;
  std::vector<platform::TTcpStream> commandStreams_;
  std::vector<platform::TTcpStream> counterStreams_;
  bool answeredId_ = false;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string commandText_;
  bool commandClosed_ = false;
  TBytes counterBytes_;
  std::vector<TBytes> datagrams_;
  bool stopping_ = false;
  std::thread server_;
};

}  // namespace nt::test
