// The tune: four-bar phrases over the Fmaj7 - Em7 - Dm7 - Cmaj7 loop, on a
// sixteenth-note grid.
#pragma once

#include <span>

namespace nt::soundtrack {

struct TMelodyNote {
  int bar;    // within the phrase
  int step;   // sixteenth within the bar
  int steps;  // length in sixteenths
  int pitch;  // MIDI
};

// The call: rises to E, falls back to G.
std::span<const TMelodyNote> PhraseA();
// The answer: climbs to A, settles on C.
std::span<const TMelodyNote> PhraseAnswer();
// The last cadence, over Dm9 - G7sus4 - Cmaj9: ends on a long E.
std::span<const TMelodyNote> PhraseEnding();

}  // namespace nt::soundtrack
