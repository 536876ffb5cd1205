/*
 * Computes a note's gain one sample at a time: a linear rise from the start level to 1, an
 * exponential fall towards sustain while the gate is open, then a squared ramp from the last gated
 * level down to zero over the release.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>

#include "synth_math.h"

namespace nt::soundtrack {

TEnvelope::TEnvelope(const TAdsr& shape, double gateSeconds, float startLevel)
    : attackStep_(float(1.0 / std::max(1.0, shape.attack * kSampleRate))),
      decayFactor_(float(std::exp(-1.0 / std::max(1.0, shape.decay * kSampleRate)))),
      sustain_(shape.sustain),
      gateSamples_(std::max<std::size_t>(1, ToSample(gateSeconds))),
      releaseSamples_(std::max<std::size_t>(1, ToSample(shape.release))),
      level_(startLevel) {}

float TEnvelope::Next() {
  if (sample_ < gateSamples_) {
    if (attacking_) {
      level_ += attackStep_;
      if (level_ >= 1.0f) {
        level_ = 1.0f;
        attacking_ = false;
      }
    } else {
      level_ = sustain_ + (level_ - sustain_) * decayFactor_;
    }
    // Updated on every gated sample, so the release starts from wherever the gate ended, even in
    // the middle of the attack.
    releaseFrom_ = level_;
  } else {
    const std::size_t intoRelease = sample_ - gateSamples_;
    const float left = intoRelease < releaseSamples_ ? 1.0f - float(intoRelease) / float(releaseSamples_) : 0.0f;
    level_ = releaseFrom_ * left * left;
  }
  ++sample_;
  return level_;
}

}  // namespace nt::soundtrack
