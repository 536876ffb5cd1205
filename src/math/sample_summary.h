// What the benchmarks report of a run of measurements: its middle, its
// near-worst and its worst.
#pragma once

#include <vector>

namespace nt {

struct TSampleSummary {
  double median = 0, p99 = 0, max = 0;
};

// Percentiles pick the nearest rank; no samples give all zeros.
TSampleSummary Summarise(std::vector<double> samples);

}  // namespace nt
