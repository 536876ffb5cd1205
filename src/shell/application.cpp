#include "shell/application.h"

#include <cstdio>
#include <exception>
#include <string>

#include "platform/close_signals.h"
#include "platform/window.h"
#include "render/exception.h"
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
      TForm1 form(window, settings);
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
  cli::TCommandLine commandLine(DemoProgram());
  if (const auto status = commandLine.Parse(argc, argv)) return *status;
  const TParsedCommandLine parsed = ReadOptions(commandLine.Arguments());
  if (!parsed.ok) return commandLine.UsageError(parsed.error);
  const TOptions& options = parsed.options;
  platform::InstallCloseSignals();
  try {
    switch (options.mode) {
      case TRunMode::Capture:
        return RunCapture(options);
      case TRunMode::Video:
        return RunVideo(options);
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
