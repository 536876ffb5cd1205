#include "platform/gl_surface.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gl_configs.h"
#include "platform/window.h"

namespace nt::platform {
namespace {

TWindow* Window(void* handle) { return TWindow::FromHandle(handle); }

bool OnX11() { return VideoDriverName() == "x11"; }

// The display's configurations, read once per video driver and X display: a
// process that draws offscreen and then on X11 (or on another X display) reads anew.
const std::vector<TPixelFormatDescriptor>& Configs(TWindow* window) {
  static std::vector<TPixelFormatDescriptor> configs;
  static std::string readFor;
  if (!window) return configs;
  const char* display = std::getenv("DISPLAY");
  const std::string connection = VideoDriverName() + (OnX11() && display ? std::string(" ") + display : "");
  if (connection != readFor) {
    configs = OnX11() ? GlxConfigs(window->Native()) : EglConfigs();
    readFor = connection;
  }
  return configs;
}

struct TGlAttributes {
  int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0, doubleBuffer = 0;
  bool operator==(const TGlAttributes&) const = default;
};

TGlAttributes AttributesOf(const TPixelFormatDescriptor& f) {
  TGlAttributes a;
  const int rgb = f.ColorBits > f.AlphaBits ? f.ColorBits - f.AlphaBits : f.ColorBits;
  a.red = a.green = a.blue = rgb / 3;
  a.alpha = f.AlphaBits;
  a.depth = f.DepthBits;
  a.stencil = f.StencilBits;
  a.doubleBuffer = (f.Flags & PFD_DOUBLEBUFFER) ? 1 : 0;
  return a;
}

void Apply(const TGlAttributes& a) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, a.doubleBuffer);
  // The show draws with the fixed-function pipeline.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

}  // namespace

TSurfaceHandle surfGetDrawable(TWindowHandle wnd) { return wnd; }

int surfDescribePixelFormat(TSurfaceHandle dc, int index, TPixelFormatDescriptor* out) {
  const auto& configs = Configs(Window(dc));
  if (out && index >= 1 && size_t(index) <= configs.size()) *out = configs[size_t(index) - 1];
  return int(configs.size());
}

// The format is the index's: the descriptor is read from the list, not from the caller.
bool surfSetPixelFormat(TSurfaceHandle dc, int index, const TPixelFormatDescriptor* /*pfd*/) {
  TWindow* window = Window(dc);
  const auto& configs = Configs(window);
  if (!window || index < 1 || size_t(index) > configs.size()) return false;
  // A show starting over keeps its window.
  if (window->PixelFormat() == index) return true;
  Apply(AttributesOf(configs[size_t(index) - 1]));
  // An X11 window's visual is fixed at creation, so the window is made anew for the format.
  window->Recreate();
  window->SetPixelFormat(index);
  return true;
}

TGLContextHandle surfCreateContext(TSurfaceHandle dc) {
  TWindow* window = Window(dc);
  return window ? SDL_GL_CreateContext(window->Native()) : nullptr;
}

bool surfDeleteContext(TGLContextHandle rc) {
  if (!rc) return false;
  SDL_GL_DeleteContext(rc);
  return true;
}

bool surfMakeCurrent(TSurfaceHandle dc, TGLContextHandle rc) {
  TWindow* window = Window(dc);
  return SDL_GL_MakeCurrent(window ? window->Native() : nullptr, rc) == 0;
}

bool surfSwapBuffers(TSurfaceHandle dc) {
  TWindow* window = Window(dc);
  if (!window) return false;
  SDL_GL_SwapWindow(window->Native());
  return true;
}

void* surfGetProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

const char* surfGetExtensionsString(TSurfaceHandle dc) {
  TWindow* window = Window(dc);
  if (!window) return nullptr;
  return OnX11() ? GlxExtensions(window->Native()) : EglExtensions();
}

bool surfGetClientArea(TWindowHandle wnd, TClientArea* area) {
  TWindow* window = Window(wnd);
  if (!window || !area) return false;
  *area = window->PictureArea();
  return true;
}

void surfMakeWindowFullscreen(TWindowHandle wnd) {
  if (TWindow* window = Window(wnd)) window->CoverDesktop();
}

bool surfSupports(TSurfaceFeature feature) {
  switch (feature) {
    case sfPixelFormatQuery:
    case sfPixelBuffers:
      // EGL has both from its first version, GLX from 1.3.
      return !OnX11() || GlxVersionAtLeast(SDL_GL_GetCurrentWindow(), 1, 3);
  }
  return false;
}

void* GlSurfaceEntry(const char* name) {
#define NT_SURFACE_ENTRY(ret, call, params, args) \
  if (std::strcmp(name, #call) == 0) return reinterpret_cast<void*>(&call);
  NT_GL_SURFACE(NT_SURFACE_ENTRY)
#undef NT_SURFACE_ENTRY
  return nullptr;
}

}  // namespace nt::platform
