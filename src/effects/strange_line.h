// Three bands of ribbon segments drifting left, re-randomised every 1.2 seconds.
#pragma once

#include <array>

#include "effects/demo_eff.h"

namespace nt {

class TStrangeLine : public TDemoEff {
 public:
  struct TSegment {
    float X = 0, Y = 0, Length = 0;
    TVec4f Color;
  };
  static constexpr int SegmentCount = 6;
  using TBand = std::array<TSegment, SegmentCount>;

  // Re-run from Draw: places every segment anew; the timers are left alone.
  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  float RespawnTimer = 0;
  std::array<TBand, 3> Bands{};  // A, B, C
  float Clock = 0;
};

}  // namespace nt
