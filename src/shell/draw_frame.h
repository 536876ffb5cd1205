// One frame of the show: reads the frame timer, sets the camera and walks the
// timeline's six windows in table order, then presents and ticks the timer.
#pragma once

#include <functional>

#include "render/interfaces.h"
#include "shell/effect_roster.h"

namespace nt {

// beforeSwap (may be empty) sees the finished frame in the back buffer.
void DrawFrame(I3dDevice* device, I3dContext* context, const TEffectRoster& effects,
               const std::function<void()>& beforeSwap);

}  // namespace nt
