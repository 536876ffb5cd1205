// One frame of the show: reads the frame timer, sets the camera and walks the
// timeline's six windows in table order, then presents and ticks the timer.
#pragma once

#include <functional>

#include "render/interfaces.h"
#include "shell/effect_roster.h"

namespace nt {

// A shown frame ends in the window. A skipped one runs every effect, the frame
// timer and the debug log exactly as a shown one, but draws no pixels, swaps
// nothing and is finished before it returns: seeking to a later moment costs
// a small fraction of drawing the frames before it.
enum class TFrameKind { Shown, Skipped };

// beforeSwap (may be empty) sees a shown frame, finished, in the back buffer.
void DrawFrame(I3dDevice* device, I3dContext* context, const TEffectRoster& effects,
               const std::function<void()>& beforeSwap, TFrameKind kind = TFrameKind::Shown);

}  // namespace nt
