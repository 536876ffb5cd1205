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
    TStateVariableFilter filter;
    TEnvelope envelope(kBassEnvelope, note.length);
    // The filter opens with the note and closes within a tenth of a second: the pluck.
    const double snap = note.tone * (1200.0 + 1800.0 * note.velocity);
    const std::size_t start = ToSample(note.start);
    for (std::size_t i = 0; i < envelope.Length(); ++i) {
      if (i % kControlInterval == 0) filter.Set(220.0 + snap * std::exp(-double(i) / (0.09 * kSampleRate)), 1.3);
      const float raw = std::tanh(1.4f * (0.55f * saw.Next() + 0.75f * sine.Next()));
      const float sample = filter.LowPass(raw) * envelope.Next() * note.velocity * kBassGain;
      out.Add(start + i, sample, sample);
    }
  }
}

}  // namespace nt::soundtrack
