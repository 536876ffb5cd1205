// Rosters of stand-in effects for frame tests.
#pragma once

#include <memory>

#include "shell/effect_roster.h"

namespace nt::test {

// Fills every slot, in start-up order, with make(n) for n = 1..13.
template <class Make>
TEffectRoster RosterOf(Make make) {
  TEffectRoster r;
  int n = 0;
  for (auto* slot : {&r.blobBack, &r.bubbleFront, &r.strangeBlob, &r.strangeLine, &r.blobText, &r.vLines,
                     &r.spirals, &r.spiralText, &r.shade, &r.floater, &r.letters, &r.bubblor, &r.overlay})
    *slot = make(++n);
  return r;
}

}  // namespace nt::test
