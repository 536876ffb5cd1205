// The demo's command line. With no arguments the show runs exactly as designed;
// the options add a windowed mode and offline rendering.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/clock.h"
#include "shell/debug_log_address.h"

namespace nt {

enum class TRunMode { Show, Capture, Video, Sheet, Bench };

struct TOptions {
  TRunMode mode = TRunMode::Show;
  // --window WxH: a normal window of that client size, no display-mode switch.
  bool windowed = false;
  int windowWidth = 0, windowHeight = 0;
  // --fullscreen: the desktop's resolution, no mode switch; --display N chooses where.
  bool fullscreen = false;
  int display = 0;
  // --vsync: the swap interval (1 on, 0 off, -1 adaptive); unset keeps the driver's.
  std::optional<int> swapInterval;
  // --start S: the live show begins at show second S; --loop starts it over at the soundtrack's end.
  double start = 0;
  bool loop = false;
  // Offline rendering (--capture, --video, --sheet, --bench).
  std::string outputPath;  // capture folder, video file or contact-sheet file
  int fps = 30;
  double from = 0, to = 160;
  int width = 800, height = 600;
  TTimeOfDay clock;
  bool overwrite = false;
  bool json = false;
  TDebugLogAddress debugLog;
  std::vector<double> sheetTimes{12, 20, 45, 60, 75, 85, 92, 100, 130, 145};
};

struct TParsedCommandLine {
  bool ok = true;
  TOptions options;
  std::string error;  // one line naming the offending option
};

// The options, forms and help text the shared parser reads the command line with.
cli::TProgram DemoProgram();
// Checks the parsed arguments' values and combinations and turns them into options.
TParsedCommandLine ReadOptions(const cli::TArguments& arguments);

}  // namespace nt
