/*
 * Reads back what a recorded outline-font display list draws, then probes it as plane geometry.
 * RecordedGlyph walks the recorder's call log from one glNewList to its glEndList. It sorts each
 * glVertex3f into triangles or quads by the current glBegin mode and pairs it with the normal last
 * set. Covers and CoverageChanges then test single points and sampled segments against the
 * front-face triangles. UseRealTessellator swaps real GLU functions into the gl table so that
 * lists compiled afterwards contain tessellated polygons.
 */
#include "glyph_lists.h"

#include <GL/gl.h>

#include "platform/dynamic_library.h"
#include "render/opengl/gl_table.h"

namespace nt::test {
namespace {

// Twice the signed area of triangle a, b, (x, y): positive when (x, y) lies left of the directed
// edge a→b, negative when right, zero on its line. For a = (0,0), b = (1,0) and point (0,1): 1·1 −
// 0·0 = 1.
double Cross(const TPoint3& a, const TPoint3& b, double x, double y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// A point is inside, or on an edge, when the three edge products never take both signs, so either
// winding works. For (0,0), (1,0), (0,1) and point (0.2, 0.2): d1 = 0.2, d2 = 0.6, d3 = 0.2, all
// positive, so it is inside.
bool InTriangle(const TPoint3& a, const TPoint3& b, const TPoint3& c, double x, double y) {
  const double d1 = Cross(a, b, x, y), d2 = Cross(b, c, x, y), d3 = Cross(c, a, x, y);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

}  // namespace

void UseRealTessellator() {
  // Each listed symbol is looked up by name in GLU and written into the shared gl table, replacing
  // what the table held for those ten functions only.
  const auto glu = platform::ProcessLibrary("libGLU.so.1");
#define NT_BIND_TESS(name) gl.name = reinterpret_cast<decltype(gl.name)>(glu(#name));
  NT_BIND_TESS(gluNewTess)
  NT_BIND_TESS(gluDeleteTess)
  NT_BIND_TESS(gluTessCallback)
  NT_BIND_TESS(gluTessProperty)
  NT_BIND_TESS(gluTessNormal)
  NT_BIND_TESS(gluTessBeginPolygon)
  NT_BIND_TESS(gluTessBeginContour)
  NT_BIND_TESS(gluTessVertex)
  NT_BIND_TESS(gluTessEndContour)
  NT_BIND_TESS(gluTessEndPolygon)
#undef NT_BIND_TESS
}

TRecordedGlyph RecordedGlyph(const std::vector<TGLCall>& calls, uint32_t list) {
  TRecordedGlyph glyph;
  bool inList = false;
  GLenum mode = 0;
  TPoint3 normal;
  for (const TGLCall& c : calls) {
    // Every glNewList decides afresh whether the scan is inside the wanted list, so earlier lists
    // are skipped; only the wanted list's glEndList reaches the break.
    if (c.name == "glNewList") inList = c.args[0] == list;
    if (!inList) continue;
    if (c.name == "glEndList") break;
    // The mode persists past glEnd, and vertices under any mode other than GL_QUADS go to the
    // triangle arrays.
    if (c.name == "glBegin") mode = GLenum(c.args[0]);
    // Until the first glNormal3f the normal is all zeros; each vertex takes the latest normal, so
    // normals stay index-aligned with points.
    if (c.name == "glNormal3f") normal = {c.args[0], c.args[1], c.args[2]};
    // If the list translates more than once, the last x wins.
    if (c.name == "glTranslatef") glyph.advance = c.args[0];
    if (c.name == "glVertex3f") {
      const TPoint3 p{c.args[0], c.args[1], c.args[2]};
      auto& points = mode == GL_QUADS ? glyph.quads : glyph.triangles;
      auto& normals = mode == GL_QUADS ? glyph.quadNormals : glyph.triangleNormals;
      points.push_back(p);
      normals.push_back(normal);
    }
  }
  return glyph;
}

// Only triangles whose first vertex lies at z == 0 count, which leaves out the back faces of an
// extruded glyph; one or two trailing vertices are ignored by i + 2 < size.
bool Covers(const TRecordedGlyph& glyph, double x, double y) {
  const auto& t = glyph.triangles;
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    if (t[i].z == 0 && InTriangle(t[i], t[i + 1], t[i + 2], x, y)) return true;
  return false;
}

// Samples 401 evenly spaced points, both ends included, and counts flips between neighbours. A
// horizontal pass through an 'O' goes background, ink, hole, ink, background, giving 4. Ink or
// gaps thinner than 1/400 of the segment can fall between samples.
int CoverageChanges(const TRecordedGlyph& glyph, double ax, double ay, double bx, double by) {
  constexpr int kSteps = 400;
  int changes = 0;
  bool previous = Covers(glyph, ax, ay);
  for (int i = 1; i <= kSteps; ++i) {
    const double t = double(i) / kSteps;
    const bool now = Covers(glyph, ax + (bx - ax) * t, ay + (by - ay) * t);
    changes += now != previous;
    previous = now;
  }
  return changes;
}

}  // namespace nt::test
