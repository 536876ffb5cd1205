/*
 * Wraps one GLU tessellator that the constructor configures for nonzero winding, a +z normal and
 * data callbacks. Triangulate copies all contour points into input_ and feeds them as one polygon
 * with this as the polygon data. The static callbacks then collect the emitted vertices, the
 * crossing points and any error code into the object. An error is thrown only after the polygon
 * has ended.
 */
#include "effects/glyph_tessellator.h"

#include "base/exception.h"
#include "render/opengl/gl_table.h"

namespace nt {
namespace {

// Registering an edge-flag callback makes the tessellator emit separate
// triangles only (no fans or strips), so begin and end carry no information.
void IgnoreEdgeFlag(GLboolean, void*) {}

template <class F>
_GLUfuncptr Callback(F* f) {
  // GLU registers every callback through one generic pointer type and calls it with the signature
  // its kind expects.
  return reinterpret_cast<_GLUfuncptr>(f);
}

}  // namespace

TGlyphTessellator::TGlyphTessellator() : tess_(gl.gluNewTess()) {
  if (!tess_) throw Exception("The GLU tessellator could not be created");
  gl.gluTessProperty(tess_, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  gl.gluTessNormal(tess_, 0, 0, 1);
  gl.gluTessCallback(tess_, GLU_TESS_VERTEX_DATA, Callback(&TGlyphTessellator::Vertex));
  gl.gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, Callback(&TGlyphTessellator::Combine));
  gl.gluTessCallback(tess_, GLU_TESS_ERROR_DATA, Callback(&TGlyphTessellator::Error));
  gl.gluTessCallback(tess_, GLU_TESS_EDGE_FLAG_DATA, Callback(&IgnoreEdgeFlag));
}

TGlyphTessellator::~TGlyphTessellator() { gl.gluDeleteTess(tess_); }

std::vector<platform::TPoint2d> TGlyphTessellator::Triangulate(const platform::TContours& contours) {
  triangles_.clear();
  combined_.clear();
  error_ = 0;
  input_.clear();
  for (const platform::TContour& c : contours)
    for (const platform::TPoint2d& p : c) input_.insert(input_.end(), {p.x, p.y, 0.0});

  gl.gluTessBeginPolygon(tess_, this);
  GLdouble* point = input_.data();
  for (const platform::TContour& c : contours) {
    gl.gluTessBeginContour(tess_);
    // Each point serves as both the coordinates and the vertex data that Vertex later receives.
    for (size_t i = 0; i < c.size(); ++i, point += 3) gl.gluTessVertex(tess_, point, point);
    gl.gluTessEndContour(tess_);
  }
  gl.gluTessEndPolygon(tess_);

  if (error_ != 0) throw Exception(Format("Glyph tessellation failed with err:%x", error_));
  // Moved out; the next call clears triangles_ before filling it again.
  return std::move(triangles_);
}

void TGlyphTessellator::Vertex(void* vertex, void* self) {
  const auto* xyz = static_cast<const GLdouble*>(vertex);
  static_cast<TGlyphTessellator*>(self)->triangles_.push_back({xyz[0], xyz[1]});
}

// Neighbours and weights are ignored because only positions are kept.
void TGlyphTessellator::Combine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* self) {
  auto& combined = static_cast<TGlyphTessellator*>(self)->combined_;
  // A deque keeps earlier points in place while it grows.
  *out = combined.emplace_back(std::array<GLdouble, 3>{coords[0], coords[1], 0.0}).data();
}

void TGlyphTessellator::Error(GLenum code, void* self) {
  static_cast<TGlyphTessellator*>(self)->error_ = code;
}

}  // namespace nt
