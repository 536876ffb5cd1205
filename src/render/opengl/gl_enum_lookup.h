// Maps the layer's byte-sized enumerations onto OpenGL (and other per-value
// facts) through fixed tables.
#pragma once

#include <GL/gl.h>

#include <cstddef>

namespace nt {

// No OpenGL call accepts this value, so a value outside a table surfaces as an
// invalid-enum error instead of a read past the table.
constexpr GLenum kUnmappedEnum = ~GLenum(0);

// The table's entry at index, or fallback for an index outside it.
template <class T, size_t N>
T LookupOr(const T (&table)[N], unsigned index, T fallback) {
  return index < N ? table[index] : fallback;
}

template <size_t N>
GLenum LookupGL(const GLenum (&table)[N], unsigned index) {
  return LookupOr(table, index, kUnmappedEnum);
}

}  // namespace nt
