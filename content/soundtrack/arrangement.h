// The composition: who plays what, when. Each part fills its instruments of the score.
#pragma once

#include "score.h"

namespace nt::soundtrack {

TScore Arrange();

void ArrangeDrums(TScore& score);
void ArrangeHarmony(TScore& score);  // pads, bass, keys, arpeggios
void ArrangeMelody(TScore& score);
void ArrangeSweepsAndLevels(TScore& score);

}  // namespace nt::soundtrack
