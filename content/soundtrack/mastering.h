// The last stage: the fade, a deterministic normalisation and a gentle look-ahead
// limiter, then 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

#include "curve.h"
#include "stereo_buffer.h"

namespace nt::soundtrack {

// Peak level of the finished master, below full scale so that MP3 encoding and
// decoding (which overshoot a little) stay clear of clipping.
inline constexpr float kCeilingDb = -1.0f;

struct TMasterReport {
  float normalisationDb;  // gain that brought the mix's peak to the limiter
  float gainReductionDb;  // the most the limiter took away
  float rmsDb;            // of the whole master
};

// Interleaved stereo, 16 bits. The mix is consumed.
std::vector<int16_t> Master(TStereoBuffer& mix, const TCurve& level, TMasterReport& report);

}  // namespace nt::soundtrack
