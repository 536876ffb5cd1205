/*
 * Reads the framebuffer configs, extension string and GLX version of the X display behind an SDL
 * window, and turns each usable config into a TPixelFormatDescriptor. Each function returns empty,
 * null or false when the window is not on X11.
 */
#include <GL/glx.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include "platform/gl_configs.h"

namespace nt::platform {
namespace {

Display* X11Display(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version filled in before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

int Attrib(Display* dpy, GLXFBConfig config, int attribute) {
  int value = 0;
  glXGetFBConfigAttrib(dpy, config, attribute, &value);
  return value;
}

}  // namespace

std::vector<TPixelFormatDescriptor> GlxConfigs(SDL_Window* window) {
  std::vector<TPixelFormatDescriptor> formats;
  Display* dpy = X11Display(window);
  if (!dpy) return formats;
  int count = 0;
  // count becomes the number of configs returned; when there are none the loop does not run.
  GLXFBConfig* configs = glXGetFBConfigs(dpy, DefaultScreen(dpy), &count);
  for (int i = 0; i < count; ++i) {
    GLXFBConfig c = configs[i];
    // Only true-colour configs with an X visual can back the window's context.
    const int drawables = Attrib(dpy, c, GLX_DRAWABLE_TYPE);
    if (!(Attrib(dpy, c, GLX_RENDER_TYPE) & GLX_RGBA_BIT) || !(drawables & GLX_WINDOW_BIT) ||
        Attrib(dpy, c, GLX_VISUAL_ID) == 0)
      continue;
    TPixelFormatDescriptor d;
    // Native below holds the GLX config ID, so each descriptor can be traced back to its config.
    d.Flags |= PFD_DRAW_TO_WINDOW;  // all that the filter above lets through
    if (drawables & GLX_PIXMAP_BIT) d.Flags |= PFD_DRAW_TO_BITMAP;
    if (Attrib(dpy, c, GLX_DOUBLEBUFFER)) d.Flags |= PFD_DOUBLEBUFFER;
    if (Attrib(dpy, c, GLX_STEREO)) d.Flags |= PFD_STEREO;
    if (Attrib(dpy, c, GLX_CONFIG_CAVEAT) == GLX_SLOW_CONFIG) d.Flags |= PFD_GENERIC_FORMAT;
    d.ColorBits = uint8_t(Attrib(dpy, c, GLX_BUFFER_SIZE));
    d.AlphaBits = uint8_t(Attrib(dpy, c, GLX_ALPHA_SIZE));
    d.DepthBits = uint8_t(Attrib(dpy, c, GLX_DEPTH_SIZE));
    d.StencilBits = uint8_t(Attrib(dpy, c, GLX_STENCIL_SIZE));
    d.Native = Attrib(dpy, c, GLX_FBCONFIG_ID);
    formats.push_back(d);
  }
  // The array from glXGetFBConfigs is freed with XFree only after every descriptor has been copied
  // out of it.
  if (configs) XFree(configs);
  return formats;
}

const char* GlxExtensions(SDL_Window* window) {
  Display* dpy = X11Display(window);
  return dpy ? glXQueryExtensionsString(dpy, DefaultScreen(dpy)) : nullptr;
}

bool GlxVersionAtLeast(SDL_Window* window, int major, int minor) {
  // A null window is refused before SDL is asked for its display.
  Display* dpy = window ? X11Display(window) : nullptr;
  int have[2] = {0, 0};
  if (!dpy || !glXQueryVersion(dpy, &have[0], &have[1])) return false;
  // Compares the major version first: with 1.4 present, asking for 1.3 gives true and asking for
  // 2.0 gives false.
  return have[0] > major || (have[0] == major && have[1] >= minor);
}

}  // namespace nt::platform
