// The GL surface: pixel formats, rendering contexts and buffer swaps of a
// platform window (SDL2 over GLX or EGL). These functions fill the surface
// entries of the OpenGL entry-point table; nothing calls them directly.
#pragma once

#include "render/opengl/gl_entry_points.h"

namespace nt::platform {

TSurfaceHandle GlSurfaceGetDrawable(TWindowHandle wnd);
// Returns the number of formats; fills *out for 1-based index (when out is not null).
int GlSurfaceDescribePixelFormat(TSurfaceHandle dc, int index, TPixelFormatDescriptor* out);
bool GlSurfaceSetPixelFormat(TSurfaceHandle dc, int index, const TPixelFormatDescriptor* pfd);
TGLContextHandle GlSurfaceCreateContext(TSurfaceHandle dc);
bool GlSurfaceDeleteContext(TGLContextHandle rc);
bool GlSurfaceMakeCurrent(TSurfaceHandle dc, TGLContextHandle rc);
bool GlSurfaceSwapBuffers(TSurfaceHandle dc);
void* GlSurfaceGetProcAddress(const char* name);
const char* GlSurfaceGetExtensionsString(TSurfaceHandle dc);
bool GlSurfaceGetClientArea(TWindowHandle wnd, TClientArea* area);
void GlSurfaceMakeWindowFullscreen(TWindowHandle wnd);

}  // namespace nt::platform
