/*
 * Builds the whole score: its length ends at the start of the song's end bar, each part adds its
 * notes, then every melodic part is sorted by start time.
 */
#include "arrangement.h"

#include <algorithm>

#include "song_form.h"

namespace nt::soundtrack {

TScore Arrange() {
  TScore score;
  score.length = BarStart(bars::kSongEnd);
  ArrangeDrums(score);
  ArrangeHarmony(score);
  ArrangeMelody(score);
  ArrangeSweepsAndLevels(score);

  const auto byStart = [](const auto& a, const auto& b) { return a.start < b.start; };
  for (auto* part : {&score.pad, &score.bass, &score.pluck, &score.keys, &score.lead, &score.leadHigh}) {
    // The stable sort keeps notes that share a start in the order the parts added them.
    std::stable_sort(part->begin(), part->end(), byStart);
  }
  return score;
}

}  // namespace nt::soundtrack
