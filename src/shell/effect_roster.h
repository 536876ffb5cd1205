// The thirteen effects the main window owns, in the order they are created.
#pragma once

#include <memory>

#include "effects/demo_eff.h"

namespace nt {

struct TEffectRoster {
  std::unique_ptr<TDemoEff> blobBack, bubbleFront, strangeBlob, strangeLine, blobText, vLines,
      spirals, spiralText, shade, floater, letters, bubblor, overlay;
};

// Creates each effect and initialises it right away, in start-up order, with the
// arguments start-up passes (the others null).
void CreateEffects(TEffectRoster& roster, I3dDevice* device, I3dContext* context);

}  // namespace nt
