/*
 * Parses the command line, installs the close-signal handlers, then runs the single mode the
 * options choose and returns its status as the exit code.
 */
#include "shell/application.h"

#include <exception>

#include "platform/close_signals.h"
#include "base/exception.h"
#include "shell/command_line.h"
#include "shell/live_show.h"
#include "shell/offline_modes.h"

namespace nt {
namespace {

int Fail(const std::exception& e) {
  PrintFailure("novatundra", e);
  return 1;
}

}  // namespace

int RunApplication(int argc, char** argv) {
  cli::TCommandLine commandLine(DemoProgram());
  // A status from Parse ends the process with that code before any option is read.
  if (const auto status = commandLine.Parse(argc, argv)) return *status;
  const TParsedCommandLine parsed = ReadOptions(commandLine.Arguments());
  // Options that fail to read are reported as a usage error.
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
    // An exception from any mode is printed once, and the process exits with 1.
    return Fail(e);
  }
  // Reached only when options.mode holds none of the listed values.
  return 0;
}

}  // namespace nt
