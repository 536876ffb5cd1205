#include "shell/effect_roster.h"

#include "effects/effects.h"

namespace nt {
namespace {

template <class TEffect>
void Start(std::unique_ptr<TDemoEff>& slot, I3dDevice* device, I3dContext* context, I3dRender* render) {
  slot = std::make_unique<TEffect>();
  slot->Init(device, context, render);
}

}  // namespace

void CreateEffects(TEffectRoster& e, I3dDevice* device, I3dContext* context) {
  // As at program start, so that every show in one process draws the same values.
  SetRandSeed(0);
  Start<TblobBack>(e.blobBack, device, nullptr, nullptr);
  Start<TBubbleFront>(e.bubbleFront, device, nullptr, nullptr);
  Start<TStrangeBlob>(e.strangeBlob, device, nullptr, nullptr);
  Start<TStrangeLine>(e.strangeLine, device, nullptr, nullptr);
  Start<Tblobtext>(e.blobText, device, context, nullptr);
  Start<TVLines>(e.vLines, device, context, nullptr);
  Start<TSpirals>(e.spirals, device, context, QueryAs<I3dRender>(context).get());
  Start<TSpiralText>(e.spiralText, device, context, nullptr);
  Start<TShade>(e.shade, device, context, nullptr);
  Start<TFloater>(e.floater, device, context, nullptr);
  Start<TLetters>(e.letters, device, context, nullptr);
  Start<TBubblor>(e.bubblor, device, context, nullptr);
  Start<Toverlay>(e.overlay, device, context, nullptr);
}

}  // namespace nt
