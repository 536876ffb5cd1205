// The command line's offline modes. Each returns the process exit status:
// 0, 1 after an error, or 128 + the signal that interrupted it.
#pragma once

#include <cstdint>
#include <string>

#include "shell/command_line.h"

namespace nt {

struct TOfflineStats;

// `stats`, when given, receives what the run did (for benchmarks).
int RunCapture(const TOptions& options, TOfflineStats* stats = nullptr);
int RunVideo(const TOptions& options, TOfflineStats* stats = nullptr);
int RunBench(const TOptions& options);
int RunSheet(const TOptions& options);

// The ffmpeg command that turns a capture whose first frame is `firstFrame` into a video.
std::string CaptureToVideoCommand(const std::string& folder, int fps, int64_t firstFrame);

}  // namespace nt
