// The wipe between the spiral and the floater scenes: a shaking teal rectangle
// that widens over the screen and then collapses vertically.
#pragma once

#include "effects/demo_eff.h"

namespace nt {

class Toverlay : public TDemoEff {
 public:
  void Init(I3dDevice*, I3dContext*, I3dRender*) override {}
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  float Clock = 0;
};

}  // namespace nt
