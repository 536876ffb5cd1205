// The closing scene's pictures, each painted from scratch.
#pragma once

#include "canvas.h"

namespace nt::pictures {

// Each canvas spans the 4:3 plane the show stretches it over, x in
// [-4/3, 4/3] and y in [-1, 1], unless it says otherwise.
TCanvas PaintBackground();    // RGB: deep violet mist with out-of-focus lights
TCanvas PaintFlowers();       // RGBA: sprays of orchids and leaves over transparency
TCanvas PaintFrame();         // RGBA: a gilded frame, open in the middle
TCanvas PaintEnvironment();   // RGB sphere map, x and y in [-1, 1]: sky, sun, a window, a tiled floor
TCanvas PaintTelevision();    // RGB, x and y in [-1, 1]: what the television shows
TCanvas PaintEmblem();        // RGB, x and y in [-1, 1]: one blossom on a dark glow

}  // namespace nt::pictures
