/*
 * Tests Summarise, which picks the median, 99th percentile and maximum by nearest rank over the
 * samples in sorted order. An empty input gives all zeros.
 */
#include "math/sample_summary.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace nt {
namespace {

TEST(SampleSummary, PicksNearestRanksOfTheSortedSamples) {
  struct TCase {
    std::vector<double> samples;
    double median, p99, max;
  };
  std::vector<double> hundredAndOne(101);
  // Filling through reverse iterators stores 100 down to 0, so the expected values only hold if
  // the input is sorted first.
  std::iota(hundredAndOne.rbegin(), hundredAndOne.rend(), 0.0);  // 100 down to 0: order must not matter
  // With four samples, the median rank 1.5 rounds up to the third sorted value, 3. With 0 to 100,
  // the 99th percentile is 99.
  const TCase cases[] = {
      {{}, 0, 0, 0},
      {{7}, 7, 7, 7},
      {{3, 1, 2}, 2, 3, 3},
      {{4, 1, 3, 2}, 3, 4, 4},  // rank 1.5 rounds up
      {hundredAndOne, 50, 99, 100},
  };
  for (const TCase& c : cases) {
    const TSampleSummary s = Summarise(c.samples);
    EXPECT_EQ(s.median, c.median) << c.samples.size() << " samples";
    EXPECT_EQ(s.p99, c.p99) << c.samples.size() << " samples";
    EXPECT_EQ(s.max, c.max) << c.samples.size() << " samples";
  }
}

}  // namespace
}  // namespace nt
