// The one-line texts the viewer shows for what it receives.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/command_lines.h"

namespace nt::viewer {

// Control characters become \xNN, so received text cannot steer the terminal.
std::string Printable(std::string_view text);

std::string CommandLine(int32_t clientId, const netdebug::TCommand& command);
// A value datagram, or a note on a malformed one.
std::string DatagramLine(std::span<const std::byte> datagram);
// The counter connection of a client that is not known is shown as unpaired.
std::string BlockLine(std::optional<int32_t> clientId, int32_t block);

}  // namespace nt::viewer
