// The mixing desk: renders every part, balances them, adds pumping, echoes and reverb.
#pragma once

#include "score.h"
#include "stereo_buffer.h"

namespace nt::soundtrack {

TStereoBuffer Mixdown(const TScore& score);

}  // namespace nt::soundtrack
