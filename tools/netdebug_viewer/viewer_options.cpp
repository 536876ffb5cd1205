/*
 * Parses the viewer's arguments into a TViewerOptions, starting from the default base port and
 * failing with a message on any unknown argument or bad port. Help only sets showHelp; nothing
 * here prints kUsage.
 */
#include "viewer_options.h"

#include <charconv>
#include <string_view>

#include "platform/net/net_debug_protocol.h"

namespace nt::viewer {

const char* const kUsage =
    "usage: netdebug-viewer [--port N]\n"
    "Shows what the demo's debug log sends: commands on TCP port N (default 4343),\n"
    "value datagrams on UDP port N+1 and block counters on TCP port N+2, all on the loopback.\n";

std::optional<TViewerOptions> ParseOptions(std::span<const char* const> arguments, std::string& error) {
  TViewerOptions options;
  options.basePort = netdebug::kDefaultViewerPort;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Help does not end parsing, so "--help --bogus" still fails with the unknown-argument error.
    if (argument == "--help" || argument == "-h") {
      options.showHelp = true;
    } else if (argument == "--port" && i + 1 < arguments.size()) {
      const std::string_view value = arguments[++i];
      unsigned port = 0;
      const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), port);
      // from_chars must consume the whole value, so "80x" and a leading sign are rejected. The
      // upper bound keeps basePort plus kCounterPortOffset within uint16_t, so the cast below and
      // the later port additions cannot wrap.
      if (failure != std::errc{} || end != value.data() + value.size() || port == 0 ||
          port > UINT16_MAX - netdebug::kCounterPortOffset) {
        error = "--port wants a number from 1 to 65533, not \"" + std::string(value) + "\"";
        return std::nullopt;
      }
      options.basePort = static_cast<uint16_t>(port);
    } else {
      error = "unknown argument \"" + std::string(argument) + "\"";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace nt::viewer
