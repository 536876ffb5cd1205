// Echoes that bounce between left and right, each a little darker than the last.
#pragma once

#include "stereo_buffer.h"

namespace nt::soundtrack {

struct TDelaySettings {
  double seconds;
  float feedback;
  double dampingHz = 3000.0;
};

// The echoes only, as long as the input; the first echo comes from the left.
TStereoBuffer PingPongDelay(const TStereoBuffer& input, const TDelaySettings& settings);

}  // namespace nt::soundtrack
