#include "platform/debugger_output.h"

#include <cstdio>
#include <string>
#include <utility>

namespace nt::platform {
namespace {

TDebuggerSink& Sink() {
  static TDebuggerSink sink;
  return sink;
}

}  // namespace

void DebuggerOutput(std::string_view line) {
  std::string text(line);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  if (Sink()) {
    Sink()(text);
    return;
  }
  // One write per line, so lines from elsewhere cannot cut into it.
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void SetDebuggerSink(TDebuggerSink sink) { Sink() = std::move(sink); }

}  // namespace nt::platform
