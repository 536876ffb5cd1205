// Every test program renders and plays headless unless told otherwise: Mesa
// through SDL's offscreen driver, sound into SDL's dummy output.
#include <cstdlib>

namespace {

const bool headless = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
