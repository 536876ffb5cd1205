/*
 * Compiles one glyph into a display list: its front-face triangles, a reversed back face and
 * side-wall quads when extruded, then a move by the advance, so calling consecutive lists lays
 * characters side by side.
 */
#include "effects/glyph_display_list.h"

#include "render/opengl/gl_table.h"

namespace nt {
namespace {

void Faces(const TGlyphGeometry& glyph) {
  gl.glBegin(GL_TRIANGLES);
  gl.glNormal3f(0, 0, 1);
  for (const platform::TPoint2d& p : glyph.face) gl.glVertex3f(float(p.x), float(p.y), 0);
  if (glyph.depth > 0) {
    // The back face looks along -z, so its triangles run the other way round.
    gl.glNormal3f(0, 0, -1);
    for (auto p = glyph.face.rbegin(); p != glyph.face.rend(); ++p)
      gl.glVertex3f(float(p->x), float(p->y), -glyph.depth);
  }
  gl.glEnd();
}

void Walls(const std::vector<platform::TWallVertex>& walls) {
  gl.glBegin(GL_QUADS);
  // GL_QUADS takes the wall vertices four at a time, each with its own normal.
  for (const platform::TWallVertex& v : walls) {
    gl.glNormal3f(v.nx, v.ny, v.nz);
    gl.glVertex3f(v.x, v.y, v.z);
  }
  gl.glEnd();
}

}  // namespace

void RecordGlyphList(uint32_t list, const TGlyphGeometry& glyph) {
  gl.glNewList(list, GL_COMPILE);
  if (!glyph.face.empty()) Faces(glyph);
  if (!glyph.walls.empty()) Walls(glyph.walls);
  // Recorded inside the list, so every call moves the current matrix right by the advance.
  gl.glTranslatef(glyph.advance, 0, 0);
  gl.glEndList();
}

}  // namespace nt
