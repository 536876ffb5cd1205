// The calls a window system offers OpenGL, as the rendering layer makes them and
// the platform answers them: pixel formats, contexts, buffer swaps, procedure
// lookup and the window's picture area (on Windows, WGL and GDI). Both sides
// are generated from the one X-list below, whose rows are
// X(return type, name, (parameters), (argument names)).
#pragma once

#include <algorithm>
#include <cstdint>

namespace nt {

// Platform objects the rendering layer only passes around.
using TWindowHandle = void*;     // the platform window
using TSurfaceHandle = void*;    // a window's drawable (a device context on Windows)
using TGLContextHandle = void*;  // an OpenGL rendering context

// Pixel format description, after the 40-byte descriptor of the Windows
// pixel-format calls; flag values follow that descriptor.
struct TPixelFormatDescriptor {
  uint32_t Flags = 0;
  uint8_t ColorBits = 0, AlphaBits = 0, DepthBits = 0, StencilBits = 0;
  int32_t Native = 0;  // the surface's own identifier of the configuration
};
constexpr uint32_t PFD_DOUBLEBUFFER = 0x1;
constexpr uint32_t PFD_STEREO = 0x2;
constexpr uint32_t PFD_DRAW_TO_WINDOW = 0x4;
constexpr uint32_t PFD_DRAW_TO_BITMAP = 0x8;
constexpr uint32_t PFD_GENERIC_FORMAT = 0x40;
constexpr uint32_t PFD_GENERIC_ACCELERATED = 0x1000;

// Where a window's picture goes: the whole drawable, or for a window that keeps
// a 4:3 picture the largest 4:3 rectangle centred in it, the rest left black.
// Counted as OpenGL counts window coordinates, from the bottom left.
struct TClientArea {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;  // the picture
  int32_t FullWidth = 0, FullHeight = 0;        // the whole drawable
  bool Framed() const { return Width != FullWidth || Height != FullHeight; }
};

// The largest 4:3 rectangle centred in a drawable of this size.
inline TClientArea FourThreeArea(int32_t fullWidth, int32_t fullHeight) {
  TClientArea a;
  a.FullWidth = fullWidth;
  a.FullHeight = fullHeight;
  a.Width = std::min(fullWidth, fullHeight * 4 / 3);
  a.Height = std::min(fullHeight, fullWidth * 3 / 4);
  a.X = (fullWidth - a.Width) / 2;
  a.Y = (fullHeight - a.Height) / 2;
  return a;
}

// What a window system may offer beyond the calls below.
enum TSurfaceFeature : uint8_t {
  sfPixelFormatQuery,  // choosing a configuration by attributes
  sfPixelBuffers,      // offscreen drawables
};

}  // namespace nt

#define NT_GL_SURFACE(X)                                                                                    \
  X(nt::TSurfaceHandle, surfGetDrawable, (nt::TWindowHandle wnd), (wnd))                                    \
  X(int, surfDescribePixelFormat, (nt::TSurfaceHandle dc, int index, nt::TPixelFormatDescriptor* out),      \
    (dc, index, out))                                                                                       \
  X(bool, surfSetPixelFormat, (nt::TSurfaceHandle dc, int index, const nt::TPixelFormatDescriptor* pfd),    \
    (dc, index, pfd))                                                                                       \
  X(nt::TGLContextHandle, surfCreateContext, (nt::TSurfaceHandle dc), (dc))                                 \
  X(bool, surfDeleteContext, (nt::TGLContextHandle rc), (rc))                                               \
  X(bool, surfMakeCurrent, (nt::TSurfaceHandle dc, nt::TGLContextHandle rc), (dc, rc))                      \
  X(bool, surfSwapBuffers, (nt::TSurfaceHandle dc), (dc))                                                   \
  X(void*, surfGetProcAddress, (const char* name), (name))                                                  \
  X(const char*, surfGetExtensionsString, (nt::TSurfaceHandle dc), (dc))                                    \
  X(bool, surfSupports, (nt::TSurfaceFeature feature), (feature))                                           \
  X(bool, surfGetClientArea, (nt::TWindowHandle wnd, nt::TClientArea* area), (wnd, area))                   \
  X(void, surfMakeWindowFullscreen, (nt::TWindowHandle wnd), (wnd))
