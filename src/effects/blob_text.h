// The blob scene's caption with a drop shadow, sliding in from the top edge.
#pragma once

#include <cstdint>

#include "effects/demo_eff.h"
#include "platform/outline_font/glyph_metrics.h"

namespace nt {

class Tblobtext : public TDemoEff {
 public:
  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  TGlyphMetricsSet Metrics{};
  uint32_t ListBase = 0;
  float Clock = 0;
};

}  // namespace nt
