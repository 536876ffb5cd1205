/*
 * Renders the keys part as two-operator FM. For each note, a modulator at the carrier's own
 * frequency is scaled by an index and passed to the carrier. The index is 0.05 plus a
 * velocity-dependent strike times a 0.35 decay, and the result is multiplied by a struck-key
 * envelope that falls to zero sustain.
 */
#include <cmath>

#include "envelope.h"
#include "instruments.h"
#include "one_shot.h"
#include "oscillators.h"

namespace nt::soundtrack {
namespace {

// Decays while held, like a struck key.
constexpr TAdsr kKeysEnvelope{0.003, 1.6, 0.0f, 0.35};
constexpr float kKeysGain = 0.3f;
constexpr double kAutoPanHz = 2.2;
constexpr float kAutoPanDepth = 0.3f;
constexpr std::size_t kControlInterval = 32;

}  // namespace

void RenderKeys(std::span<const TNote> notes, TStereoBuffer& out) {
  for (const TNote& note : notes) {
    const double hz = MidiToHz(note.pitch);
    TSine carrier, modulator;
    carrier.SetFrequency(hz);
    modulator.SetFrequency(hz);
    TEnvelope envelope(kKeysEnvelope, note.length);
    const std::size_t start = ToSample(note.start);
    // Harder notes sound brighter; the brightness fades faster than the note.
    const double strike = 0.25 + 0.6 * note.velocity;
    TDecay brightness(0.35);
    TPanGains pan{};
    for (std::size_t i = 0; i < envelope.Length(); ++i) {
      if (i % kControlInterval == 0) {
        // Pan follows song time rather than note time, so every note sways together. It is
        // recomputed only every 32 samples.
        const double songTime = double(start + i) / kSampleRate;
        pan = Pan(note.pan + kAutoPanDepth * float(std::sin(2.0 * kPi * kAutoPanHz * songTime)));
      }
      const double index = 0.05 + strike * brightness.Next();
      const float sample = carrier.Next(index * modulator.Next()) * envelope.Next() * note.velocity * kKeysGain;
      out.AddPanned(start + i, sample, pan);
    }
  }
}

}  // namespace nt::soundtrack
