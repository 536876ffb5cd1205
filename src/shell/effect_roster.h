// The thirteen effects the main window owns, in the order they are created.
#pragma once

#include <functional>
#include <memory>

#include "effects/demo_eff.h"

namespace nt {

struct TEffectRoster {
  std::unique_ptr<TDemoEff> blobBack, bubbleFront, strangeBlob, strangeLine, blobText, vLines,
      spirals, spiralText, shade, floater, letters, bubblor, overlay;
};

// Initialises one effect with what start-up passes it.
using TEffectInit =
    std::function<void(TDemoEff& effect, I3dDevice* device, I3dContext* context, I3dRender* render)>;

// Creates each effect and initialises it right away, in start-up order, with the
// arguments start-up passes (the others null). Initialising is the effect's own
// Init unless `init` takes its place.
void CreateEffects(TEffectRoster& roster, I3dDevice* device, I3dContext* context, const TEffectInit& init = {});

}  // namespace nt
