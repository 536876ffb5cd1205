// A white toothed hexagon with two spiral arms, swinging about the screen.
#pragma once

#include <array>
#include <cstdint>

#include "effects/demo_eff.h"

namespace nt {

class TSpirals : public TDemoEff {
 public:
  struct TArm {
    float X0 = 0, Y0 = 0;
    float ScaleX = 0, ScaleY = 0;
    float PhaseA = 0, PhaseB = 0;
  };

  // Records the gear into a display list through render, so it needs all three.
  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  std::array<TArm, 11> Arms{};  // only the first two are drawn
  float Clock = 0;
  uint32_t GearList = 0;
};

}  // namespace nt
