/*
 * Turns the Clock() counter's advance between ticks into seconds. It sums them all into the total
 * and keeps the latest 64 in a ring whose running sum gives the recent rate.
 */
#include "render/timing.h"

#include <algorithm>

#include "base/clock.h"

namespace nt {

T3dTiming::T3dTiming()
    : frequency_(Clock().Frequency()), lastCounter_(Clock().Counter()) {}

void T3dTiming::Reset() {
  lastCounter_ = Clock().Counter();
  Tick();
  frameTime_ = 0;
  totalTime_ = 0;
  ringSum_ = 0;
  frameCount_ = 0;
  ringIndex_ = 0;
  ring_.fill(0);
}

void T3dTiming::Tick() {
  const int64_t now = Clock().Counter();
  frameTime_ = frequency_ > 0 ? float((long double)(now - lastCounter_) / frequency_) : 0.0f;
  lastCounter_ = now;
  totalTime_ += frameTime_;
  ++frameCount_;
  ringIndex_ = (ringIndex_ + 1) & (RingSize - 1);
  // Swaps the slot's value from 64 ticks ago for the new one, so the sum covers the last 64
  // frames.
  ringSum_ = frameTime_ + (ringSum_ - ring_[size_t(ringIndex_)]);
  ring_[size_t(ringIndex_)] = frameTime_;
}

void T3dTiming::TickAdd() {
  const float previous = frameTime_;
  Tick();
  frameTime_ += previous;
}

float T3dTiming::GetFrameTime() { return frameTime_; }

double T3dTiming::GetTotalTime() { return totalTime_; }

float T3dTiming::GetFps() { return frameTime_ != 0 ? 1 / frameTime_ : 0.0f; }

float T3dTiming::GetAverageFps() {
  return totalTime_ != 0 ? float(frameCount_ / totalTime_) : 0.0f;
}

float T3dTiming::GetRecentFps() {
  // Unfilled slots hold 0, so early on only the ticks so far count: 10 frames of 0.02 s give 10 /
  // 0.2 = 50.
  return ringSum_ != 0 ? float(std::min(frameCount_, RingSize)) / ringSum_ : 0.0f;
}

int32_t T3dTiming::GetFrameCount() { return frameCount_; }

TRef<I3dTiming> CreateTiming() { return MakeRef<I3dTiming>(new T3dTiming); }

}  // namespace nt
