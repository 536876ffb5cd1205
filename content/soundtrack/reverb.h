// A plate-like stereo reverb: eight damped feedback combs in parallel and four
// all-passes in series per side (the Schroeder-Moorer design), after a short pre-delay.
#pragma once

#include "stereo_buffer.h"

namespace nt::soundtrack {

struct TReverbSettings {
  float roomSize = 0.85f;  // 0..1, longer tails when larger
  float damping = 0.35f;   // 0..1, darker tails when larger
  float width = 1.0f;
  double preDelaySeconds = 0.025;
};

// The wet signal only, as long as the input.
TStereoBuffer Reverb(const TStereoBuffer& input, const TReverbSettings& settings);

}  // namespace nt::soundtrack
