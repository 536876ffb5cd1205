// The pumping: parts duck under every kick and swell back before the next beat.
#pragma once

#include <span>
#include <vector>

#include "score.h"
#include "stereo_buffer.h"

namespace nt::soundtrack {

// 0 where no kick is near, up to 1 right after a kick.
std::vector<float> DuckingEnvelope(std::span<const THit> kicks, std::size_t frames);
// Scales the buffer by 1 - depth x envelope.
void Duck(TStereoBuffer& buffer, std::span<const float> envelope, float depth);

}  // namespace nt::soundtrack
