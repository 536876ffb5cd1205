#include "render/timing.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "support/manual_clock.h"

namespace nt {
namespace {

class TimingTest : public ::testing::Test {
 protected:
  TimingTest() {
    // Well away from zero, so timing measured from zero rather than from construction shows.
    clock_.counter = 5000;
    SetClock(&clock_);
  }
  ~TimingTest() override { SetClock(nullptr); }

  // Advances the counter by `ms` milliseconds, then ticks.
  void Frame(I3dTiming& timing, int64_t ms) {
    clock_.counter += ms;
    timing.Tick();
  }

  test::TManualClock clock_;
};

TEST_F(TimingTest, TickMeasuresFromConstruction) {
  const TRef<I3dTiming> timing = CreateTiming();
  Frame(*timing, 10);
  EXPECT_FLOAT_EQ(timing->GetFrameTime(), 0.01f);
  EXPECT_FLOAT_EQ(timing->GetFps(), 100);
  Frame(*timing, 30);
  EXPECT_FLOAT_EQ(timing->GetFrameTime(), 0.03f);
  EXPECT_NEAR(timing->GetTotalTime(), 0.04, 1e-7);
  EXPECT_EQ(timing->GetFrameCount(), 2);
  EXPECT_NEAR(timing->GetAverageFps(), 50, 1e-3);
}

TEST_F(TimingTest, TickAddIncludesThePreviousFrame) {
  const TRef<I3dTiming> timing = CreateTiming();
  Frame(*timing, 10);
  clock_.counter += 20;
  timing->TickAdd();
  EXPECT_NEAR(timing->GetFrameTime(), 0.03f, 1e-6);
  EXPECT_NEAR(timing->GetTotalTime(), 0.03, 1e-6);  // the total counts each span once
  EXPECT_EQ(timing->GetFrameCount(), 2);
}

TEST_F(TimingTest, ResetForgetsEverythingAndRestartsFromNow) {
  const TRef<I3dTiming> timing = CreateTiming();
  Frame(*timing, 10);
  Frame(*timing, 20);
  clock_.counter += 1000;
  timing->Reset();
  EXPECT_EQ(timing->GetFrameTime(), 0);
  EXPECT_EQ(timing->GetTotalTime(), 0);
  EXPECT_EQ(timing->GetFrameCount(), 0);
  // Nothing measured yet: no rate rather than infinity or NaN.
  EXPECT_EQ(timing->GetFps(), 0);
  EXPECT_EQ(timing->GetAverageFps(), 0);
  EXPECT_EQ(timing->GetRecentFps(), 0);

  Frame(*timing, 16);
  EXPECT_FLOAT_EQ(timing->GetFrameTime(), 0.016f);
  EXPECT_EQ(timing->GetFrameCount(), 1);
  EXPECT_FLOAT_EQ(timing->GetRecentFps(), 1 / 0.016f);
}

TEST_F(TimingTest, RecentFpsAveragesUpToTheLast64Frames) {
  const TRef<I3dTiming> timing = CreateTiming();
  double sum = 0;
  for (int i = 1; i <= 10; ++i) {
    Frame(*timing, i);
    sum += i / 1000.0;
  }
  EXPECT_NEAR(timing->GetRecentFps(), 10 / sum, 1e-3);

  // Frame k lasts k ms; after 100 frames the last 64 are frames 37..100.
  for (int i = 11; i <= 100; ++i) Frame(*timing, i);
  double last64 = 0;
  for (int i = 37; i <= 100; ++i) last64 += i / 1000.0;
  EXPECT_NEAR(timing->GetRecentFps(), 64 / last64, 1e-2);
}

}  // namespace
}  // namespace nt
