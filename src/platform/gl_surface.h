// The window system's calls to OpenGL (base/gl_surface.h lists them) on SDL2
// over GLX or EGL: pixel formats, rendering contexts and buffer swaps of a
// platform window. Whoever makes the OpenGL device hands them over by name.
#pragma once

#include "base/gl_surface.h"

namespace nt::platform {

#define NT_PLATFORM_SURFACE_CALL(ret, name, params, args) ret name params;
NT_GL_SURFACE(NT_PLATFORM_SURFACE_CALL)
#undef NT_PLATFORM_SURFACE_CALL

// The call of this name from the list; null for any other name.
void* GlSurfaceEntry(const char* name);

}  // namespace nt::platform
