// --bench: the show rendered offline at 60 frames per second from 0 to 150 s,
// each frame's cost measured from the start of DrawFrame to the end of a glFinish
// after the swap, summarised per timeline segment.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/close_signals.h"
#include "render/opengl/gl_table.h"
#include "shell/offline_modes.h"
#include "shell/offline_show.h"
#include "shell/timeline.h"

namespace nt {
namespace {

constexpr int BenchFps = 60;
constexpr double BenchSeconds = 150;
// Consecutive window bounds, in timeline units.
constexpr double SegmentBounds[] = {0, 2, 24, 44, 53.5, 58, 59, 67, 150};
constexpr size_t SegmentCount = std::size(SegmentBounds) - 1;

struct TSegment {
  double lo, hi;
  std::string windows;  // the timeline windows open inside the segment
  std::vector<double> costs;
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

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
  return v[i];
}

void PrintTable(const std::vector<TSegment>& segments) {
  std::printf("%-12s %-8s %7s %10s %10s %10s\n", "segment", "windows", "frames", "median ms", "p99 ms", "max ms");
  for (const auto& s : segments) {
    char span[32];
    std::snprintf(span, sizeof span, "%g-%g", s.lo, s.hi);
    std::printf("%-12s %-8s %7zu %10.2f %10.2f %10.2f\n", span, s.windows.c_str(), s.costs.size(),
                Percentile(s.costs, 0.5), Percentile(s.costs, 0.99),
                s.costs.empty() ? 0 : *std::max_element(s.costs.begin(), s.costs.end()));
  }
}

void PrintJson(const std::vector<TSegment>& segments) {
  std::printf("{\"fps\": %d, \"seconds\": %g, \"segments\": [", BenchFps, BenchSeconds);
  for (size_t i = 0; i < segments.size(); ++i) {
    const auto& s = segments[i];
    std::printf("%s\n  {\"from\": %g, \"to\": %g, \"windows\": \"%s\", \"frames\": %zu, \"median_ms\": %.3f, "
                "\"p99_ms\": %.3f, \"max_ms\": %.3f}",
                i ? "," : "", s.lo, s.hi, s.windows.c_str(), s.costs.size(), Percentile(s.costs, 0.5),
                Percentile(s.costs, 0.99), s.costs.empty() ? 0 : *std::max_element(s.costs.begin(), s.costs.end()));
  }
  std::printf("\n]}\n");
}

}  // namespace

int RunBench(const TOptions& options) {
  std::vector<TSegment> segments;
  for (size_t i = 0; i < SegmentCount; ++i)
    segments.push_back({SegmentBounds[i], SegmentBounds[i + 1], OpenWindows(SegmentBounds[i], SegmentBounds[i + 1]), {}});

  TOfflineShow show({BenchFps, 800, 600, {}});
  while (show.FrameSeconds() <= BenchSeconds && !platform::CloseSignalled()) {
    const double t = show.FrameSeconds() * TimelineUnitsPerSecond;
    const auto start = std::chrono::steady_clock::now();
    show.RenderFrame();
    gl.glFinish();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto& s : segments)
      if (s.lo <= t && t < s.hi) s.costs.push_back(ms);
  }
  show.Form().Close();
  options.json ? PrintJson(segments) : PrintTable(segments);
  return 0;
}

}  // namespace nt
