// netdebug-viewer: watch the demo's debug log live, one line per message.
#include <csignal>
#include <cstdio>
#include <span>
#include <string>

#include "viewer_options.h"
#include "viewer_server.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

void WriteLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);  // a demo author watches live, often through a pipe
}

}  // namespace

int main(int argc, char** argv) {
  using namespace nt::viewer;
  using namespace std::chrono_literals;

  std::string error;
  const auto options = ParseOptions(std::span<const char* const>(argv + 1, argc - 1), error);
  if (!options) {
    std::fprintf(stderr, "netdebug-viewer: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options->showHelp) {
    std::fputs(kUsage, stdout);
    return 0;
  }

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  TViewerServer server(options->basePort, WriteLine);
  const auto addresses = server.Listen();
  if (addresses.empty()) {
    std::fprintf(stderr, "netdebug-viewer: ports %u to %u are taken on every loopback address\n",
                 unsigned{options->basePort}, options->basePort + 2u);
    return 1;
  }
  for (const auto& address : addresses) std::fprintf(stderr, "netdebug-viewer: listening on %s\n", address.ToString().c_str());

  // The wait is short so a stop request is honoured promptly.
  while (!stopRequested) server.Serve(200ms);
  return 0;
}
