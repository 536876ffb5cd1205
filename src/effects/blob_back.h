// Two large soft-edged discs behind the blob scene, fading out at its end.
#pragma once

#include <array>

#include "effects/demo_eff.h"

namespace nt {

class TblobBack : public TDemoEff {
 public:
  struct TDisc {
    TVec2f Centre;
    TVec4f CentreColor;
    TVec4f RimColor;
  };

  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  float Clock = 0;  // seconds drawn
  std::array<TDisc, 2> Discs{};
};

}  // namespace nt
