/*
 * Renders each bass note on its own and adds it to both channels. A saw and a sine at the note's
 * pitch are soft-clipped, filtered by a snapping low-pass and shaped by an ADSR envelope.
 */
#include <cmath>

#include "envelope.h"
#include "instruments.h"
#include "oscillators.h"
#include "state_variable_filter.h"

namespace nt::soundtrack {
namespace {

constexpr TAdsr kBassEnvelope{0.004, 0.3, 0.6f, 0.06};
constexpr float kBassGain = 0.5f;
constexpr std::size_t kControlInterval = 8;

}  // namespace

void RenderBass(std::span<const TNote> notes, TStereoBuffer& out) {
  for (const TNote& note : notes) {
    const double hz = MidiToHz(note.pitch);
    TSaw saw;
    TSine sine;
    saw.SetFrequency(hz);
    sine.SetFrequency(hz);
    TEnvelope envelope(kBassEnvelope, note.length);
    // The filter opens with the note and closes within a tenth of a second: the pluck.
    TSnappingLowPass filter(220.0, note.tone * (1200.0 + 1800.0 * note.velocity), 0.09, 1.3, kControlInterval);
    const std::size_t start = ToSample(note.start);
    for (std::size_t i = 0; i < envelope.Length(); ++i) {
      // The saw and sine sum to at most 1.3; 1.4 times that drives tanh to 1.82, well into
      // saturation, while the output stays within (-1, 1).
      const float raw = std::tanh(1.4f * (0.55f * saw.Next() + 0.75f * sine.Next()));
      const float sample = filter.Next(raw) * envelope.Next() * note.velocity * kBassGain;
      // Samples are added, so overlapping notes sum. Each note writes envelope.Length() samples
      // from its start.
      out.Add(start + i, sample, sample);
    }
  }
}

}  // namespace nt::soundtrack
