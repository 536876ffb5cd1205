// The instruments. Each renders its part of the score into a silent stereo buffer
// as long as the song.
#pragma once

#include <span>

#include "curve.h"
#include "score.h"
#include "stereo_buffer.h"

namespace nt::soundtrack {

// Detuned saw chords through a low-pass whose cutoff follows the song.
void RenderPad(std::span<const TNote> notes, const TCurve& cutoffHz, const TCurve& level, TStereoBuffer& out);
// Saw and sine through a low-pass that snaps shut after each note: a plucky bass.
void RenderBass(std::span<const TNote> notes, TStereoBuffer& out);
// Short bright arpeggio notes.
void RenderPluck(std::span<const TNote> notes, TStereoBuffer& out);
// A soft electric piano (two-operator FM) with a slow auto-pan.
void RenderKeys(std::span<const TNote> notes, TStereoBuffer& out);
// One voice that glides between overlapping notes and sings with delayed vibrato.
void RenderLead(std::span<const TNote> notes, TStereoBuffer& out);

// Drums, synthesized from sines with falling pitch and filtered noise.
void RenderKicks(std::span<const THit> hits, TStereoBuffer& out);
void RenderSnares(std::span<const THit> hits, TStereoBuffer& out);
void RenderClaps(std::span<const THit> hits, TStereoBuffer& out);
void RenderClosedHats(std::span<const THit> hits, TStereoBuffer& out);
void RenderOpenHats(std::span<const THit> hits, TStereoBuffer& out);
void RenderShakers(std::span<const THit> hits, TStereoBuffer& out);
void RenderCrashes(std::span<const THit> hits, TStereoBuffer& out);
void RenderToms(std::span<const THit> hits, TStereoBuffer& out);
void RenderImpacts(std::span<const THit> hits, TStereoBuffer& out);

// Noise sweeps (risers and falls).
void RenderSweeps(std::span<const TSweep> sweeps, TStereoBuffer& out);

}  // namespace nt::soundtrack
