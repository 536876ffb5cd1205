// Soft spreading of a mask, for glows and shadows.
#pragma once

#include "canvas.h"

namespace the_end {

// Three box blurs of the given radius in each direction: close to a Gaussian.
TMask Blurred(const TMask& mask, int radius);

}  // namespace the_end
