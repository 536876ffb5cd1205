// A translucent turquoise sheet with vertical bars over everything but three
// hexagonal holes that spin, shrink and drift apart.
#pragma once

#include <array>

#include "effects/demo_eff.h"

namespace nt {

class TVLines : public TDemoEff {
 public:
  struct TBar {
    float X0 = 0;
    float HalfWidth0 = 0;
    float PeriodX = 0;
    float PeriodW = 0;
  };

  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  std::array<TBar, 11> Bars{};
  float Clock = 0;
};

}  // namespace nt
