/*
 * Requests a display mode through SDL for the window's display. Each setter stores its value and
 * marks it with its DM_ bit in fields_. Apply builds the wanted mode from the marked fields and
 * the desktop mode, takes the closest mode SDL offers, and makes the window fullscreen in it.
 * Restore, which the destructor also runs, takes the window out of fullscreen.
 */
#include "platform/res_change.h"

#include <SDL2/SDL.h>

#include "platform/window.h"

namespace nt {
namespace {

// A driver that offers a single mode (Xvfb) or none (offscreen) cannot switch.
bool CanSwitchModes(SDL_Window* window) {
  if (!window || !SDL_WasInit(SDL_INIT_VIDEO)) return false;
  return SDL_GetNumDisplayModes(SDL_GetWindowDisplayIndex(window)) > 1;
}

}  // namespace

TResChange::~TResChange() { Restore(); }

void TResChange::Store(int32_t& field, uint32_t bit, int32_t v) {
  // A zero clears the bit, so Apply falls back to the desktop width or height, any refresh rate,
  // or the 24-bit format.
  field = v;
  if (v != 0)
    fields_ |= bit;
  else
    fields_ &= ~bit;
}

void TResChange::SetBitsPerPixel(int32_t v) { Store(bits_, DM_BITSPERPEL, v); }
void TResChange::SetWidth(int32_t v) { Store(width_, DM_PELSWIDTH, v); }
void TResChange::SetHeight(int32_t v) { Store(height_, DM_PELSHEIGHT, v); }
void TResChange::SetRefreshRate(int32_t v) { Store(rate_, DM_DISPLAYFREQUENCY, v); }

int32_t TResChange::Apply() {
  SDL_Window* window = window_.Native();
  if (!CanSwitchModes(window)) return DISP_CHANGE_SUCCESSFUL;
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_DisplayMode want{}, current{};
  SDL_GetDesktopDisplayMode(display, &current);
  want.w = (fields_ & DM_PELSWIDTH) ? width_ : current.w;
  want.h = (fields_ & DM_PELSHEIGHT) ? height_ : current.h;
  // A zero refresh rate lets SDL_GetClosestDisplayMode accept any rate.
  want.refresh_rate = (fields_ & DM_DISPLAYFREQUENCY) ? rate_ : 0;
  // For example, 16 or 8 bits ask for RGB565, while 32 bits or an unset depth ask for RGB888.
  want.format = (fields_ & DM_BITSPERPEL) && bits_ <= 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
  SDL_DisplayMode closest{};
  if (!SDL_GetClosestDisplayMode(display, &want, &closest)) return DISP_CHANGE_FAILED;
  if (SDL_SetWindowDisplayMode(window, &closest) != 0) return DISP_CHANGE_FAILED;
  return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0 ? DISP_CHANGE_SUCCESSFUL
                                                                     : DISP_CHANGE_FAILED;
}

int32_t TResChange::Restore() {
  SDL_Window* window = window_.Native();
  if (!CanSwitchModes(window)) return DISP_CHANGE_SUCCESSFUL;
  return SDL_SetWindowFullscreen(window, 0) == 0 ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
}

}  // namespace nt
