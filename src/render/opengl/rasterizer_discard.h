// Frames that must run without producing pixels, such as the offline show's
// frames before the first one it writes. With rasterizer discard on, every call
// still changes OpenGL state as it would (display lists and matrices included),
// but no primitive is rasterised and clears do nothing, which takes away nearly
// all of a software renderer's cost while the next drawn frame comes out the same.
#pragma once

namespace nt {

// Switches the discard on or off for the current context. False, with drawing
// left on, where the driver lacks the switch (before OpenGL 3.0).
bool SetRasterizerDiscard(bool on);

}  // namespace nt
