// The debugger output of the platform: one line per message on standard error.
#pragma once

#include <functional>
#include <string_view>

namespace nt::platform {

// Writes the text as one line; line breaks inside it become spaces.
void DebuggerOutput(std::string_view line);

// Sends the lines somewhere else (tests capture them); an empty sink restores standard error.
using TDebuggerSink = std::function<void(std::string_view line)>;
void SetDebuggerSink(TDebuggerSink sink);

}  // namespace nt::platform
