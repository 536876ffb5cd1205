// The real OpenGL for tests that draw through Mesa: the libraries and the
// platform's window-system calls, as the shell hands them to the device.
#pragma once

#include "platform/dynamic_library.h"
#include "platform/gl_surface.h"
#include "render/opengl/device.h"

namespace nt::test {

inline TOpenGLHost PlatformGLHost(TPictureReader pictures = {}) {
  TOpenGLHost host;
  host.gl = {platform::ProcessLibrary("libGL.so.1"), platform::ProcessLibrary("libGLU.so.1"), platform::GlSurfaceEntry};
  host.pictures = std::move(pictures);
  return host;
}

}  // namespace nt::test
