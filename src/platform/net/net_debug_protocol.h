// Constants of the debug viewer protocol shared by the log and the viewer.
#pragma once

#include <cstdint>
#include <string_view>

namespace nt::netdebug {

inline constexpr uint16_t kDefaultViewerPort = 4343;  // commands; values at +1, block counter at +2
inline constexpr uint16_t kValuePortOffset = 1;
inline constexpr uint16_t kCounterPortOffset = 2;

// Datagrams per block: every 31st datagram starts a new block.
inline constexpr int32_t kBlockLength = 30;

inline constexpr std::string_view kCommandId = "id";
inline constexpr std::string_view kCommandPrint = "print";
inline constexpr std::string_view kCommandClear = "clear";
inline constexpr std::string_view kCommandName = "name";
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace nt::netdebug
