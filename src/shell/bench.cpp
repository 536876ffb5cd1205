// --bench: the show rendered offline at 60 frames per second from 0 to 150 s,
// each frame's cost measured from the start of DrawFrame to the end of a glFinish
// after the swap, summarised per timeline segment.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "math/sample_summary.h"
#include "shell/offline_modes.h"
#include "shell/offline_run.h"
#include "shell/timeline.h"

namespace nt {
namespace {

constexpr int BenchFps = 60;
constexpr double BenchSeconds = 150;
constexpr double BenchEnd = BenchSeconds * TimelineUnitsPerSecond;  // in timeline units

// 0, every window bound the run reaches, and the run's end: consecutive pairs are the segments.
std::vector<double> SegmentBounds() {
  std::vector<double> bounds{0, BenchEnd};
  for (const TTimeWindow& w : TimeWindows)
    for (const double b : {double(w.lo), double(w.hi)})
      if (b < BenchEnd) bounds.push_back(b);
  std::sort(bounds.begin(), bounds.end());
  bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
  return bounds;
}

// Index of the segment from bounds[i] up to (excluding) bounds[i + 1] holding t;
// the run's last frame, at the last bound, still counts in the last segment.
size_t SegmentOf(const std::vector<double>& bounds, double t) {
  const size_t above = size_t(std::upper_bound(bounds.begin(), bounds.end(), t) - bounds.begin());
  return std::min(above, bounds.size() - 1) - 1;
}

struct TSegment {
  double lo, hi;
  std::string windows;  // the timeline windows open inside the segment
  size_t frames;
  TSampleSummary cost;  // ms
};

std::string OpenWindows(double lo, double hi) {
  std::string names;
  const float mid = float((lo + hi) / 2);
  for (size_t w = 0; w < TimeWindows.size(); ++w)
    if (TimeWindows[w].Open(mid)) {
      if (!names.empty()) names += ',';
      names += std::to_string(w + 1);
    }
  return names.empty() ? "-" : names;
}

void PrintTable(const std::vector<TSegment>& segments) {
  std::printf("%-12s %-8s %7s %10s %10s %10s\n", "segment", "windows", "frames", "median ms", "p99 ms", "max ms");
  for (const auto& s : segments) {
    char span[32];
    std::snprintf(span, sizeof span, "%g-%g", s.lo, s.hi);
    std::printf("%-12s %-8s %7zu %10.2f %10.2f %10.2f\n", span, s.windows.c_str(), s.frames, s.cost.median,
                s.cost.p99, s.cost.max);
  }
}

void PrintJson(const std::vector<TSegment>& segments) {
  std::printf("{\"fps\": %d, \"seconds\": %g, \"segments\": [", BenchFps, BenchSeconds);
  for (size_t i = 0; i < segments.size(); ++i) {
    const auto& s = segments[i];
    std::printf("%s\n  {\"from\": %g, \"to\": %g, \"windows\": \"%s\", \"frames\": %zu, \"median_ms\": %.3f, "
                "\"p99_ms\": %.3f, \"max_ms\": %.3f}",
                i ? "," : "", s.lo, s.hi, s.windows.c_str(), s.frames, s.cost.median, s.cost.p99, s.cost.max);
  }
  std::printf("\n]}\n");
}

}  // namespace

int RunBench(const TOptions& options) {
  const std::vector<double> bounds = SegmentBounds();
  std::vector<std::vector<double>> costs(bounds.size() - 1);

  const int64_t last = int64_t(BenchSeconds * BenchFps);
  TOfflineRun run({BenchFps, 800, 600, {}, options.debugLog}, "bench", {last, last + 1, [](int64_t) { return true; }});
  run.Run({}, [&](int64_t frame, double ms) {
    costs[SegmentOf(bounds, double(frame) / BenchFps * TimelineUnitsPerSecond)].push_back(ms);
  });
  // Figures of a run cut short would pass for results; there are none.
  if (run.Interrupted()) return run.Finish("", nullptr);

  std::vector<TSegment> segments;
  for (size_t i = 0; i < costs.size(); ++i)
    segments.push_back({bounds[i], bounds[i + 1], OpenWindows(bounds[i], bounds[i + 1]), costs[i].size(),
                        Summarise(costs[i])});
  const int status = run.Finish("measured", nullptr);
  options.json ? PrintJson(segments) : PrintTable(segments);
  return status;
}

}  // namespace nt
