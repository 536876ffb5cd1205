// A clock for tests: the counter (in milliseconds) moves only when the test says so.
#pragma once

#include "base/clock.h"

namespace nt::test {

class TManualClock final : public TClockSource {
 public:
  int64_t Counter() override { return counter; }
  int64_t Frequency() override { return 1000; }
  uint32_t TickCount() override { return uint32_t(counter); }
  TTimeOfDay UtcTimeOfDay() override { return timeOfDay; }

  int64_t counter = 0;
  TTimeOfDay timeOfDay;
};

}  // namespace nt::test
