// Command line of the viewer: [--port N] [--help].
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace nt::viewer {

struct TViewerOptions {
  uint16_t basePort = 0;  // commands; values at +1, block counter at +2
  bool showHelp = false;
};

// nullopt (with the reason in error) when the arguments make no sense.
std::optional<TViewerOptions> ParseOptions(std::span<const char* const> arguments, std::string& error);

extern const char* const kUsage;

}  // namespace nt::viewer
