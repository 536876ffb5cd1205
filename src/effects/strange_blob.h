// Forty-one pulsing blobs with white halos drifting right along a wave.
#pragma once

#include <array>

#include "effects/demo_eff.h"

namespace nt {

class TStrangeBlob : public TDemoEff {
 public:
  struct TBlob {
    float X = 0;
    float BaseY = 0;
    float Speed = 0;  // units per drawn frame
    float Phase = 0;
    TVec4f Color;
  };

  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  float Clock = 0;
  std::array<TBlob, 41> Blobs{};
};

}  // namespace nt
