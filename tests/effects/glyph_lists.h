// What an outline font's display lists hold, read back from the recorder.
#pragma once

#include <cstdint>
#include <vector>

#include "support/gl_recorder.h"

namespace nt::test {

// Binds the real GLU tessellator into the recording table, so glyph lists get
// their polygons (everything else stays recorded). Lasts until the recorder goes.
void UseRealTessellator();

struct TPoint3 {
  double x = 0, y = 0, z = 0;
};

struct TRecordedGlyph {
  std::vector<TPoint3> triangles;  // three per triangle
  std::vector<TPoint3> triangleNormals;
  std::vector<TPoint3> quads;      // four per quad
  std::vector<TPoint3> quadNormals;
  double advance = 0;              // the list's closing glTranslatef along x
};

// The calls recorded between glNewList(list) and its glEndList.
TRecordedGlyph RecordedGlyph(const std::vector<TGLCall>& calls, uint32_t list);

// Whether the filled triangles at z = 0 cover (x, y).
bool Covers(const TRecordedGlyph& glyph, double x, double y);

// How often coverage changes along the segment from a to b, sampled finely.
int CoverageChanges(const TRecordedGlyph& glyph, double ax, double ay, double bx, double by);

}  // namespace nt::test
