// netdebug-viewer: watch the demo's debug log live, one line per message.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "base/command_line.h"
#include "platform/net/net_debug_protocol.h"
#include "viewer_server.h"

namespace {

// Written only by the signal handler and read by the serve loop; a volatile sig_atomic_t is the
// type a handler may set.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

void WriteLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);  // a demo author watches live, often through a pipe
}

// The base port, when it leaves room for the two above it.
std::optional<uint16_t> BasePort(const std::string& text) {
  unsigned port = 0;
  // The whole text must be digits, so "80x", "-1", "" and "0" all fail. A base whose counter port
  // (base + kCounterPortOffset) would pass 65535 also fails.
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (failure != std::errc{} || end != text.data() + text.size() || port == 0 ||
      port > UINT16_MAX - nt::netdebug::kCounterPortOffset)
    return std::nullopt;
  return uint16_t(port);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace nt::viewer;
  using namespace std::chrono_literals;

  nt::cli::TCommandLine line(
      {.name = "netdebug-viewer",
       .synopsis = {"[--port N]"},
       .description = "Shows what the demo's debug log sends: commands on TCP port N (default 4343),\n"
                      "value datagrams on UDP port N+1 and block counters on TCP port N+2, all on\n"
                      "the loopback.",
       .options = {{"port", "N", "listen from port N on, 1 to 65533"}},
       .maxOperands = 0});
  if (const auto status = line.Parse(argc, argv)) return *status;
  // This default applies unless --port is given.
  uint16_t basePort = nt::netdebug::kDefaultViewerPort;
  if (const auto text = line.Arguments().Value("port")) {
    const auto port = BasePort(*text);
    if (!port) return line.UsageError("--port wants a number from 1 to 65533, not \"" + *text + "\"");
    basePort = *port;
  }

  // Installed before listening, so Ctrl-C or SIGTERM ends the loop and main returns 0.
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  TViewerServer server(basePort, WriteLine);
  const auto addresses = server.Listen();
  // An empty list means no loopback address could take the ports.
  if (addresses.empty()) {
    std::fprintf(stderr, "netdebug-viewer: ports %u to %u are taken on every loopback address\n", unsigned{basePort},
                 basePort + 2u);
    return 1;
  }
  for (const auto& address : addresses) std::fprintf(stderr, "netdebug-viewer: listening on %s\n", address.ToString().c_str());

  // The wait is short so a stop request is honoured promptly.
  while (!stopRequested) server.Serve(200ms);
  return 0;
}
