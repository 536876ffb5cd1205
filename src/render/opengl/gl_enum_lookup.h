// Maps the layer's byte-sized enumerations onto OpenGL through fixed tables.
#pragma once

#include <GL/gl.h>

#include <cstddef>

namespace nt {

// No OpenGL call accepts this value, so a value outside a table surfaces as an
// invalid-enum error instead of a read past the table.
constexpr GLenum kUnmappedEnum = ~GLenum(0);

template <size_t N>
GLenum LookupGL(const GLenum (&table)[N], unsigned index) {
  return index < N ? table[index] : kUnmappedEnum;
}

}  // namespace nt
