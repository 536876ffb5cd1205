// The display's real framebuffer configurations, described as pixel formats.
#pragma once

#include <vector>

#include "base/gl_surface.h"

struct SDL_Window;

namespace nt::platform {

// GLX framebuffer configs of the window's X display (a GLX_SLOW_CONFIG caveat marks a generic format).
std::vector<TPixelFormatDescriptor> GlxConfigs(SDL_Window* window);
const char* GlxExtensions(SDL_Window* window);
// Whether the window's X display speaks GLX of at least this version.
bool GlxVersionAtLeast(SDL_Window* window, int major, int minor);

// EGL configs of Mesa's surfaceless platform (the offscreen driver).
std::vector<TPixelFormatDescriptor> EglConfigs();
const char* EglExtensions();

}  // namespace nt::platform
