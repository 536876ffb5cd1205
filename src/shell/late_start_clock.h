// The live show's clock when it begins past show time 0: while the frames
// before the start run without pixels it moves only in fixed steps, then it
// runs with the real clock, going on from where the steps left it. Its rate is
// the real clock's, so the frame timer measures both stretches alike.
#pragma once

#include <cstdint>

#include "base/clock.h"

namespace nt {

class TLateStartClock final : public TClockSource {
 public:
  explicit TLateStartClock(TClockSource& real) : real_(real), counter_(real.Counter()) {}

  void Step(double seconds) { counter_ += int64_t(seconds * double(real_.Frequency())); }
  // From here on: the real clock, shifted to go on from the last step.
  void RunFreely() {
    offset_ = counter_ - real_.Counter();
    stepping_ = false;
  }

  int64_t Counter() override { return stepping_ ? counter_ : real_.Counter() + offset_; }
  int64_t Frequency() override { return real_.Frequency(); }
  uint32_t TickCount() override { return real_.TickCount(); }
  TTimeOfDay UtcTimeOfDay() override { return real_.UtcTimeOfDay(); }

 private:
  TClockSource& real_;
  int64_t counter_;
  int64_t offset_ = 0;
  bool stepping_ = true;
};

}  // namespace nt
