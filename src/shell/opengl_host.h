// The rendering layer's OpenGL host on this machine: OpenGL and GLU from their
// libraries through the platform's loader, the platform's window-system calls,
// the pictures of the data files, and the platform's display-mode switch.
#pragma once

#include "render/opengl/device.h"

namespace nt {

TOpenGLHost PlatformOpenGLHost();

}  // namespace nt
