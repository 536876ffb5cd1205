// The one source of time: performance counter, tick count and UTC time of day.
// Offline rendering swaps in a fixed-step source so frames are reproducible.
#pragma once

#include <cstdint>

namespace nt {

struct TTimeOfDay {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class TClockSource {
 public:
  virtual ~TClockSource() = default;
  virtual int64_t Counter() = 0;     // performance counter ticks
  virtual int64_t Frequency() = 0;   // ticks per second
  virtual uint32_t TickCount() = 0;  // milliseconds since an arbitrary start
  virtual TTimeOfDay UtcTimeOfDay() = 0;
};

// The source in force (the real clock unless one was installed).
TClockSource& Clock();
// Installs a source (not owned); nullptr restores the real clock.
void SetClock(TClockSource* source);

}  // namespace nt
