// Triangle soup under construction: positions with smooth normals, three
// vertices per triangle, in drawing order.
#pragma once

#include <vector>

#include "math/geometry_types.h"

namespace nt::scene {

struct TSurfacePoint {
  TVec3f position;
  TVec3f normal;  // unit length
};

class TMeshBuilder {
 public:
  // Adds a triangle, wound counter-clockwise seen from the side its normals
  // face; a triangle without area is left out.
  void AddTriangle(const TSurfacePoint& a, const TSurfacePoint& b, const TSurfacePoint& c);

  // A grid of (columns + 1) x (rows + 1) points from point(i, j), two
  // triangles per cell, leaving out the cells (i, j) for which hole(i, j) holds.
  template <class F, class H>
  void AddGrid(int columns, int rows, F point, H hole) {
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < columns; ++i) {
        if (hole(i, j)) continue;
        const TSurfacePoint p00 = point(i, j), p10 = point(i + 1, j);
        const TSurfacePoint p11 = point(i + 1, j + 1), p01 = point(i, j + 1);
        AddTriangle(p00, p10, p11);
        AddTriangle(p00, p11, p01);
      }
    }
  }
  template <class F>
  void AddGrid(int columns, int rows, F point) {
    AddGrid(columns, rows, point, [](int, int) { return false; });
  }

  // Everything added so far turned `degrees` counter-clockwise about the unit
  // axis through the origin (seen from its tip), or moved by `offset`.
  void Turn(float degrees, const TVec3f& axis);
  void Move(const TVec3f& offset);
  void Append(const TMeshBuilder& other);

  const std::vector<TSurfacePoint>& Vertices() const { return vertices_; }
  int TriangleCount() const { return int(vertices_.size() / 3); }

 private:
  std::vector<TSurfacePoint> vertices_;
};

}  // namespace nt::scene
