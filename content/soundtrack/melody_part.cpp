#include <span>
#include <utility>
#include <vector>

#include "arrangement.h"
#include "melody.h"
#include "song_form.h"

namespace nt::soundtrack {
namespace {

// Places a phrase from a bar on; stretch 2 plays it at half speed.
void Place(std::vector<TNote>& part, std::span<const TMelodyNote> phrase, int bar, int stretch, float velocity,
           int transpose = 0) {
  for (const TMelodyNote& n : phrase) {
    const int step = (n.bar * 16 + n.step) * stretch;
    part.push_back({StepStart(bar, step), Steps(n.steps * stretch), double(n.pitch + transpose), velocity});
  }
}

}  // namespace

void ArrangeMelody(TScore& score) {
  using namespace bars;
  // First drop: call and answer, twice.
  for (int bar = kBlobScene; bar < kBridge; bar += 8) {
    Place(score.lead, PhraseA(), bar, 1, 0.9f);
    Place(score.lead, PhraseAnswer(), bar + 4, 1, 0.9f);
  }
  // Breakdown: the call at half speed on the keys; the lead joins when the closing scene opens.
  Place(score.keys, PhraseA(), kBreakdown, 2, 0.7f);
  std::vector<TNote> slowCall;
  Place(slowCall, PhraseA(), kBreakdown, 2, 0.55f);
  for (const TNote& note : slowCall) {
    if (note.start >= BarStart(kClosingScene)) score.lead.push_back(note);
  }
  // Second drop: the same, with the tune doubled an octave up.
  for (int bar = kSecondDrop; bar < kTurn; bar += 8) {
    for (const auto& [part, octave] : {std::pair{&score.lead, 0}, std::pair{&score.leadHigh, 12}}) {
      Place(*part, PhraseA(), bar, 1, 0.95f, octave);
      Place(*part, PhraseAnswer(), bar + 4, 1, 0.95f, octave);
    }
  }
  // The end: the answer once more, softly, then the call on the keys, then the cadence.
  Place(score.lead, PhraseAnswer(), kTheEnd, 1, 0.65f);
  Place(score.keys, PhraseA(), kTheEnd + 4, 1, 0.6f, 12);
  Place(score.lead, PhraseEnding(), kCadence, 1, 0.7f);
}

}  // namespace nt::soundtrack
