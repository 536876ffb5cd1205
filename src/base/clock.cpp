/*
 * Keeps the process-wide clock. A steady-clock source counting nanoseconds is installed by
 * default. SetClock swaps the pointer that Clock returns, and nullptr falls back to the real one.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace nt {
namespace {

class TRealClock final : public TClockSource {
 public:
  int64_t Counter() override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  int64_t Frequency() override { return 1'000'000'000; }
  // These are milliseconds from the same counter truncated to 32 bits, so the value wraps after
  // about 49.7 days.
  uint32_t TickCount() override { return uint32_t(Counter() / 1'000'000); }
  TTimeOfDay UtcTimeOfDay() override {
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    // The milliseconds come from the same instant as the seconds, so the four fields describe one
    // moment.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return {utc.tm_hour, utc.tm_min, utc.tm_sec, int(ms)};
  }
};

TRealClock realClock;
TClockSource* current = &realClock;

}  // namespace

TClockSource& Clock() { return *current; }
void SetClock(TClockSource* source) { current = source ? source : &realClock; }

}  // namespace nt
