/*
 * Fills the roster in a fixed order, resetting the random seed first, and initialises each effect
 * straight after creating it. A caller's init function, when one is given, takes the place of the
 * effect's own Init.
 */
#include "shell/effect_roster.h"

#include "effects/effects.h"

namespace nt {
namespace {

template <class TEffect>
void Start(std::unique_ptr<TDemoEff>& slot, const TEffectInit& init, I3dDevice* device, I3dContext* context,
           I3dRender* render) {
  slot = std::make_unique<TEffect>();
  // An empty init falls back to Init, and a given one replaces Init entirely.
  if (init) {
    init(*slot, device, context, render);
  } else {
    slot->Init(device, context, render);
  }
}

}  // namespace

void CreateEffects(TEffectRoster& e, I3dDevice* device, I3dContext* context, const TEffectInit& init) {
  // As at program start, so that every show in one process draws the same values.
  SetRandSeed(0);
  Start<TblobBack>(e.blobBack, init, device, nullptr, nullptr);
  Start<TBubbleFront>(e.bubbleFront, init, device, nullptr, nullptr);
  Start<TStrangeBlob>(e.strangeBlob, init, device, nullptr, nullptr);
  Start<TStrangeLine>(e.strangeLine, init, device, nullptr, nullptr);
  Start<Tblobtext>(e.blobText, init, device, context, nullptr);
  Start<TVLines>(e.vLines, init, device, context, nullptr);
  // Spirals is the only effect started with a renderer, which is queried from the context.
  Start<TSpirals>(e.spirals, init, device, context, QueryAs<I3dRender>(context).get());
  Start<TSpiralText>(e.spiralText, init, device, context, nullptr);
  Start<TShade>(e.shade, init, device, context, nullptr);
  Start<TFloater>(e.floater, init, device, context, nullptr);
  Start<TLetters>(e.letters, init, device, context, nullptr);
  Start<TBubblor>(e.bubblor, init, device, context, nullptr);
  Start<Toverlay>(e.overlay, init, device, context, nullptr);
}

}  // namespace nt
