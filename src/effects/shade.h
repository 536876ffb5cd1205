// Four off-screen render targets (256, 128, 64 and 32 pixels square) with
// textures that mirror them, and the picture the targets show. Start-up
// creates them; the show never draws this effect.
#pragma once

#include <array>

#include "effects/demo_eff.h"

namespace nt {

class TShade : public TDemoEff {
 public:
  static constexpr int TargetCount = 4;
  static constexpr std::array<int32_t, TargetCount> TargetSizes = {256, 128, 64, 32};

  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  // Renders this effect into every target and refreshes the target textures.
  void PreRender(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;
  // The spinning picture; on the main context with the targets laid over it.
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  float Clock = 0;
  std::array<TRef<I3dImage>, TargetCount> TargetImages;
  TRef<I3dTexture> PictureTex;
  std::array<TRef<I3dTexture>, TargetCount> TargetTextures;
};

}  // namespace nt
