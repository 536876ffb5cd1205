#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstddef>

#include "platform/gl_configs.h"

namespace nt::platform {
namespace {

// Mesa's surfaceless display, opened once for the process.
EGLDisplay SurfacelessDisplay() {
  static EGLDisplay display = [] {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d == EGL_NO_DISPLAY || !eglInitialize(d, nullptr, nullptr)) return EGL_NO_DISPLAY;
    return d;
  }();
  return display;
}

EGLint Attrib(EGLDisplay d, EGLConfig c, EGLint attribute) {
  EGLint value = 0;
  eglGetConfigAttrib(d, c, attribute, &value);
  return value;
}

}  // namespace

std::vector<TPixelFormatDescriptor> EglConfigs() {
  std::vector<TPixelFormatDescriptor> formats;
  EGLDisplay d = SurfacelessDisplay();
  EGLint count = 0;
  if (d == EGL_NO_DISPLAY || !eglGetConfigs(d, nullptr, 0, &count) || count <= 0) return formats;
  std::vector<EGLConfig> configs(std::size_t(count), nullptr);
  eglGetConfigs(d, configs.data(), count, &count);
  for (EGLint i = 0; i < count; ++i) {
    EGLConfig c = configs[std::size_t(i)];
    // Desktop GL, fixed-point RGB of at most 8 bits a channel: what the window's
    // context can use and what its frames are read back as. Deeper buffers would
    // only make every pixel dearer for the software rasteriser.
    if (!(Attrib(d, c, EGL_RENDERABLE_TYPE) & EGL_OPENGL_BIT)) continue;
    if (Attrib(d, c, EGL_COLOR_BUFFER_TYPE) != EGL_RGB_BUFFER) continue;
    if (Attrib(d, c, EGL_COLOR_COMPONENT_TYPE_EXT) == EGL_COLOR_COMPONENT_TYPE_FLOAT_EXT) continue;
    if (Attrib(d, c, EGL_RED_SIZE) > 8 || Attrib(d, c, EGL_GREEN_SIZE) > 8 || Attrib(d, c, EGL_BLUE_SIZE) > 8) continue;
    TPixelFormatDescriptor f;
    const EGLint surfaces = Attrib(d, c, EGL_SURFACE_TYPE);
    if (surfaces & EGL_WINDOW_BIT) f.Flags |= PFD_DRAW_TO_WINDOW;
    if (surfaces & EGL_PIXMAP_BIT) f.Flags |= PFD_DRAW_TO_BITMAP;
    // EGL window and pbuffer surfaces render to a back buffer.
    f.Flags |= PFD_DOUBLEBUFFER;
    if (Attrib(d, c, EGL_CONFIG_CAVEAT) == EGL_SLOW_CONFIG) f.Flags |= PFD_GENERIC_FORMAT;
    f.ColorBits = uint8_t(Attrib(d, c, EGL_BUFFER_SIZE));
    f.AlphaBits = uint8_t(Attrib(d, c, EGL_ALPHA_SIZE));
    f.DepthBits = uint8_t(Attrib(d, c, EGL_DEPTH_SIZE));
    f.StencilBits = uint8_t(Attrib(d, c, EGL_STENCIL_SIZE));
    f.Native = Attrib(d, c, EGL_CONFIG_ID);
    formats.push_back(f);
  }
  return formats;
}

const char* EglExtensions() {
  EGLDisplay d = SurfacelessDisplay();
  return d == EGL_NO_DISPLAY ? nullptr : eglQueryString(d, EGL_EXTENSIONS);
}

}  // namespace nt::platform
