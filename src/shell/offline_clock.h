// A clock that only moves when told: one frame step at a time, at a fixed time
// of day. Offline rendering drives the frame timer and the random reseed with it,
// so the same command renders the same frames.
#pragma once

#include "base/clock.h"

namespace nt {

class TFixedStepClock final : public TClockSource {
 public:
  TFixedStepClock(int framesPerSecond, TTimeOfDay timeOfDay)
      : fps_(framesPerSecond), timeOfDay_(timeOfDay) {}

  // One counter tick is one frame.
  void Advance() { ++counter_; }

  int64_t Counter() override { return counter_; }
  int64_t Frequency() override { return fps_; }
  uint32_t TickCount() override { return uint32_t(counter_ * 1000 / fps_); }
  TTimeOfDay UtcTimeOfDay() override { return timeOfDay_; }

 private:
  int64_t fps_;
  TTimeOfDay timeOfDay_;
  int64_t counter_ = 0;
};

}  // namespace nt
