// The demo's command line. With no arguments the show runs exactly as designed;
// the options add a windowed mode and offline rendering.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace nt {

enum class TRunMode { Show, Capture, Bench, Sheet, Help };

struct TOptions {
  TRunMode mode = TRunMode::Show;
  // --window WxH: a normal window of that client size, no display-mode switch.
  bool windowed = false;
  int windowWidth = 0, windowHeight = 0;
  // Offline rendering (--capture, --bench, --sheet).
  std::string outputPath;  // capture folder or contact-sheet file
  int fps = 30;
  double from = 0, to = 160;
  int width = 800, height = 600;
  platform::TTimeOfDay clock;
  bool json = false;
  std::vector<double> sheetTimes{8, 20, 45, 60, 75, 85, 92, 100, 130, 145};
};

struct TParsedCommandLine {
  bool ok = true;
  TOptions options;
  std::string error;  // one line naming the offending option
};

TParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);
std::string Usage();

}  // namespace nt
