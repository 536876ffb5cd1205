// Fills glyph contours with triangles through the GLU tessellator (nonzero
// winding, so holes stay open and overlapping strokes merge).
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "platform/outline_font/outline_geometry.h"
#include "render/opengl/gl_entry_points.h"

namespace nt {

class TGlyphTessellator {
 public:
  TGlyphTessellator();
  ~TGlyphTessellator();
  TGlyphTessellator(const TGlyphTessellator&) = delete;
  TGlyphTessellator& operator=(const TGlyphTessellator&) = delete;

  // Three points per triangle, counter-clockwise seen from +z. Raises an
  // Exception when the tessellator reports an error.
  std::vector<platform::TPoint2d> Triangulate(const platform::TContours& contours);

 private:
  static void Vertex(void* vertex, void* self);
  static void Combine(GLdouble coords[3], void* neighbours[4], GLfloat weights[4], void** out,
                      void* self);
  static void Error(GLenum code, void* self);

  GLUtesselator* tess_ = nullptr;
  std::vector<platform::TPoint2d> triangles_;
  std::vector<GLdouble> input_;  // x, y, z per contour point, fixed while tessellating
  std::deque<std::array<GLdouble, 3>> combined_;  // points added at crossings
  GLenum error_ = 0;
};

}  // namespace nt
