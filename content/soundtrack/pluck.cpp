/*
 * Renders plucked notes as a saw plus a quieter square, 0.3% sharp and starting a quarter cycle
 * in. They pass through a low-pass that snaps open at the note start and falls back to 350 Hz with
 * a 50 ms time constant, then are gated by a short envelope and panned per note.
 */
#include "envelope.h"
#include "instruments.h"
#include "oscillators.h"
#include "state_variable_filter.h"

namespace nt::soundtrack {
namespace {

constexpr TAdsr kPluckEnvelope{0.002, 0.22, 0.0f, 0.08};
constexpr float kPluckGain = 0.24f;
constexpr std::size_t kControlInterval = 8;

}  // namespace

void RenderPluck(std::span<const TNote> notes, TStereoBuffer& out) {
  for (const TNote& note : notes) {
    const double hz = MidiToHz(note.pitch);
    TSaw saw;
    TSquare square(0.25);
    saw.SetFrequency(hz);
    square.SetFrequency(hz * 1.003);
    TEnvelope envelope(kPluckEnvelope, note.length);
    const TPanGains pan = Pan(note.pan);
    // The sweep grows with tone and velocity. At tone 1 and velocity 0.8 it is 4500 Hz, so the
    // cutoff starts at 4850 Hz.
    TSnappingLowPass filter(350.0, note.tone * (500.0 + 5000.0 * note.velocity), 0.05, 1.2, kControlInterval);
    const std::size_t start = ToSample(note.start);
    for (std::size_t i = 0; i < envelope.Length(); ++i) {
      const float sample =
          filter.Next(saw.Next() + 0.5f * square.Next()) * envelope.Next() * note.velocity * kPluckGain;
      out.AddPanned(start + i, sample, pan);
    }
  }
}

}  // namespace nt::soundtrack
