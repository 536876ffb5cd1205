/*
 * Turns the pending OpenGL error into an Exception, or reads it only to drop it.
 */
#include "render/opengl/gl_error.h"

#include "base/exception.h"
#include "render/opengl/gl_table.h"

namespace nt {

void CheckGLError(const char* pattern) {
  const GLenum code = gl.glGetError();
  if (code != GL_NO_ERROR) throw Exception(Format(pattern, code));
}

void ClearGLError() { gl.glGetError(); }

}  // namespace nt
