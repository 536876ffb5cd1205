// Value records shared by every subsystem.
//
// All records are packed 32-bit floats with no padding: they are copied verbatim
// into vertex arrays, file formats and OpenGL calls.
//
// Matrices: 16 floats, element (row, col) at index row*4 + col. Points are row
// vectors on the left (p' = p * M); the translation sits at indices 12, 13, 14.
// That is OpenGL's column-major memory layout, so a TMatrix4f goes to the
// library untransposed.
//
// Angles crossing an interface are in degrees; converted to radians inside.
#pragma once

namespace nt {

struct TVec2f {
  float x = 0, y = 0;
};

struct TVec3f {
  float x = 0, y = 0, z = 0;
};

// Also an RGBA colour with channels in 0..1 (x=r, y=g, z=b, w=a).
struct TVec4f {
  float x = 0, y = 0, z = 0, w = 0;
};

struct TMatrix4f {
  float m[16] = {};
  float& operator[](int i) { return m[i]; }
  float operator[](int i) const { return m[i]; }
};

// Scalar part first.
struct TQuat4f {
  float w = 0, x = 0, y = 0, z = 0;
};

// Angle in degrees, then the axis.
struct TAxisAngle4f {
  float angle = 0, x = 0, y = 0, z = 0;
};

static_assert(sizeof(TVec2f) == 8 && sizeof(TVec3f) == 12 && sizeof(TVec4f) == 16);
static_assert(sizeof(TMatrix4f) == 64 && sizeof(TQuat4f) == 16 && sizeof(TAxisAngle4f) == 16);

}  // namespace nt
