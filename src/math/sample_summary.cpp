/*
 * Sorts its own copy of the samples, then reads the median, the 99th percentile and the maximum by
 * index.
 */
#include "math/sample_summary.h"

#include <algorithm>

namespace nt {

TSampleSummary Summarise(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  const size_t last = samples.size() - 1;
  // Rounds p times the last index to the nearest rank: with 5 samples, 0.5 gives index 2 and 0.99
  // gives 4.46, which becomes index 4.
  const auto at = [&](double p) { return samples[std::min(last, size_t(p * double(last) + 0.5))]; };
  return {at(0.5), at(0.99), samples.back()};
}

}  // namespace nt
