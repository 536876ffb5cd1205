// The frame timer: frame time, total time and frame rates from the
// performance counter of Clock().
#pragma once

#include <array>
#include <cstdint>

#include "render/interfaces.h"

namespace nt {

class T3dTiming final : public TInterfacedObject<I3dTiming> {
 public:
  // Reads the counter: the first Tick measures from here.
  T3dTiming();

  // Makes now the reference and forgets every measurement.
  void Reset() override;
  // Ends a frame: the frame time is the counter's advance since the last tick.
  void Tick() override;
  // A Tick whose frame time also includes the previous frame time.
  void TickAdd() override;
  float GetFrameTime() override;
  double GetTotalTime() override;
  // Rates are 0 while the time they divide by is 0 (nothing measured yet).
  float GetFps() override;
  float GetAverageFps() override;
  // Mean rate over the last (up to) 64 frames.
  float GetRecentFps() override;
  int32_t GetFrameCount() override;

 private:
  static constexpr int32_t RingSize = 64;

  std::array<float, RingSize> ring_{};
  float ringSum_ = 0;
  int32_t ringIndex_ = 0;
  int64_t frequency_ = 0;
  int64_t lastCounter_ = 0;
  float frameTime_ = 0;
  double totalTime_ = 0;
  int32_t frameCount_ = 0;
};

TRef<I3dTiming> CreateTiming();

}  // namespace nt
