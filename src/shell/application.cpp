#include "shell/application.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/close_signals.h"
#include "render/exception.h"
#include "platform/window.h"
#include "shell/command_line.h"
#include "shell/form.h"
#include "shell/offline_modes.h"

namespace nt {
namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "novatundra: %s\n", message.c_str());
  return 1;
}

int Fail(const std::exception& e) {
  PrintFailure("novatundra", e);
  return 1;
}

// The show as designed: full screen until Escape (or a window with --window).
int RunShow(const TOptions& options) {
  std::string why;
  if (!platform::DisplayAvailable() || !platform::InitVideo(nullptr, &why))
    return Fail("no display available" + (why.empty() ? std::string() : " (" + why + ")") +
                "; use --capture DIR to render the show offline");
  platform::TWindowOptions windowOptions;
  TShowSettings settings;
  if (options.windowed) {
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    windowOptions.borderless = false;
    windowOptions.title = "nova tundra";
    settings.maximize = settings.switchDisplayMode = false;
  }
  int status = 0;
  {
    platform::TWindow window(windowOptions);
    platform::SetMainWindow(&window);
    {
      TForm1 form(window, settings, std::make_unique<TWindowDesktop>(window));
      try {
        form.FormCreate();
        while (!form.Closed()) {
          platform::PollEvents(window);
          if (platform::CloseSignalled()) form.Close();
          if (!form.Closed()) form.AppIdle();
        }
      } catch (const std::exception& e) {
        // The form's destructor puts the display mode and the cursor back.
        status = Fail(e);
      }
    }
    platform::SetMainWindow(nullptr);
  }
  platform::QuitVideo();
  return status;
}

}  // namespace

int RunApplication(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const TParsedCommandLine parsed = ParseCommandLine(args);
  if (!parsed.ok) {
    std::fprintf(stderr, "novatundra: %s\n%s", parsed.error.c_str(), Usage().c_str());
    return 2;
  }
  const TOptions& options = parsed.options;
  platform::InstallCloseSignals();
  try {
    switch (options.mode) {
      case TRunMode::Help:
        std::fputs(Usage().c_str(), stdout);
        return 0;
      case TRunMode::Capture:
        return RunCapture(options);
      case TRunMode::Bench:
        return RunBench(options);
      case TRunMode::Sheet:
        return RunSheet(options);
      case TRunMode::Show:
        return RunShow(options);
    }
  } catch (const std::exception& e) {
    return Fail(e);
  }
  return 0;
}

}  // namespace nt
