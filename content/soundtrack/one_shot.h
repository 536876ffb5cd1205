// Helpers for sounds that are struck once and die away on their own.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "synth_math.h"

namespace nt::soundtrack {

// Gain that rises over `rise` samples at the start and falls to zero over `fall`
// samples at the end of a sound `length` samples long (half a cosine each way).
inline float EdgeGain(std::size_t i, std::size_t length, std::size_t rise, std::size_t fall) {
  float gain = 1.0f;
  if (i < rise) gain *= float(0.5 - 0.5 * std::cos(kPi * double(i) / double(rise)));
  const std::size_t left = length - std::min(i, length);
  if (left < fall) gain *= float(0.5 - 0.5 * std::cos(kPi * double(left) / double(fall)));
  return gain;
}

// exp(-t / tau) evaluated sample by sample with one multiply.
class TDecay {
 public:
  explicit TDecay(double tauSeconds) : factor_(float(std::exp(-1.0 / (tauSeconds * kSampleRate)))) {}
  float Next() {
    const float value = value_;
    value_ *= factor_;
    return value;
  }

 private:
  float factor_;
  float value_ = 1.0f;
};

}  // namespace nt::soundtrack
