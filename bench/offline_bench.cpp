// bench-offline: what the offline modes cost, measured side by side in one run.
// For one fixed span of the show it prints the frames per second of rendering
// alone, of --capture and of --video, each with its peak memory; then how long
// --capture takes to reach a late moment by seeking, against rendering every
// frame up to it.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "base/command_line.h"
#include "platform/close_signals.h"
#include "platform/process_memory.h"
#include "base/exception.h"
#include "shell/command_line.h"
#include "shell/frame_span.h"
#include "shell/offline_modes.h"
#include "shell/offline_run.h"

namespace {

using namespace nt;

constexpr double SpanFrom = 90, SpanTo = 100;  // spirals, the wipe and the closing scene's first seconds
constexpr double SeekTo = 140;

struct TMeasured {
  TOfflineStats stats;
  double peakMiB = 0;
};

// The modes print their own lines; the benchmark's table is what counts here.
class TQuietOutput {
 public:
  TQuietOutput() : out_(::dup(STDOUT_FILENO)), err_(::dup(STDERR_FILENO)) {
    std::fflush(nullptr);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::close(null);
  }
  ~TQuietOutput() {
    std::fflush(nullptr);
    ::dup2(out_, STDOUT_FILENO);
    ::dup2(err_, STDERR_FILENO);
    ::close(out_);
    ::close(err_);
  }

 private:
  int out_, err_;
};

TMeasured Measure(const std::function<int(TOfflineStats&)>& mode) {
  platform::ResetPeakResident();
  TMeasured m;
  int status = 0;
  {
    TQuietOutput quiet;
    status = mode(m.stats);
  }
  if (status != 0) throw Exception("a mode failed or was interrupted (exit status " + std::to_string(status) + ")");
  m.peakMiB = double(platform::PeakResidentKiB()) / 1024;
  return m;
}

// Every frame of [from, to] drawn, nothing read back or written.
int RenderOnly(double from, double to, bool seek, TOfflineStats& stats) {
  const TFrameSpan span = FrameSpan(from, to, 30);
  TOfflineRun run({}, "render", {span.last, span.Count(), [&](int64_t f) { return !seek || span.Holds(f); }});
  run.Run({});
  return run.Finish("rendered", &stats);
}

void PrintRow(const char* mode, const TMeasured& m) {
  std::printf("%-22s %7lld %9.2f %8.1f %9.0f\n", mode, static_cast<long long>(m.stats.framesDrawn),
              m.stats.drawingSeconds, m.stats.DrawRate(), m.peakMiB);
}

int Run() {
  const std::filesystem::path work = std::filesystem::temp_directory_path() / ("nt-bench-offline-" + std::to_string(::getpid()));
  std::filesystem::create_directories(work);
  TOptions options;
  options.from = SpanFrom;
  options.to = SpanTo;
  options.overwrite = true;

  std::printf("800x600 at 30 fps, show seconds %g to %g; frames per second of drawing and output\n", SpanFrom, SpanTo);
  std::printf("%-22s %7s %9s %8s %9s\n", "mode", "frames", "seconds", "fps", "peak MiB");
  const TMeasured render = Measure([&](TOfflineStats& s) { return RenderOnly(SpanFrom, SpanTo, true, s); });
  PrintRow("rendering only", render);
  options.outputPath = (work / "frames").string();
  const TMeasured capture = Measure([&](TOfflineStats& s) { return RunCapture(options, &s); });
  PrintRow("--capture", capture);
  options.outputPath = (work / "show.mp4").string();
  const TMeasured video = Measure([&](TOfflineStats& s) { return RunVideo(options, &s); });
  PrintRow("--video", video);
  std::printf("capture / rendering-only throughput: %.2f\n\n", capture.stats.DrawRate() / render.stats.DrawRate());

  options.from = options.to = SeekTo;
  options.outputPath = (work / "late").string();
  const TMeasured seek = Measure([&](TOfflineStats& s) { return RunCapture(options, &s); });
  const TMeasured full = Measure([&](TOfflineStats& s) { return RenderOnly(0, SeekTo, false, s); });
  std::printf("--capture --from %g --to %g: %.2f s, %.0f MiB\n", SeekTo, SeekTo, seek.stats.seconds, seek.peakMiB);
  std::printf("rendering 0 to %g s in full: %.2f s, %.0f MiB\n", SeekTo, full.stats.seconds, full.peakMiB);
  std::printf("seeking / full: %.1f%%\n", 100 * seek.stats.seconds / full.stats.seconds);
  std::filesystem::remove_all(work);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  cli::TCommandLine line({.name = "bench-offline",
                          .synopsis = {""},
                          .description = "Prints, for one fixed span of the show, the frames per second and peak memory of\n"
                                         "rendering alone, --capture and --video, then what --capture costs to reach a late\n"
                                         "moment against rendering every frame up to it. Runs in the demo's data folder.",
                          .maxOperands = 0});
  if (const auto status = line.Parse(argc, argv)) return *status;
  try {
    std::filesystem::current_path(NT_RUN_DIR);
    platform::InstallCloseSignals();
    return Run();
  } catch (const std::exception& e) {
    PrintFailure("bench-offline", e);
    return 1;
  }
}
