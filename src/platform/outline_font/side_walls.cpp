#include "platform/outline_font/side_walls.h"

#include <cmath>

namespace nt::platform {
namespace {

// Adjacent edges closer than about 35 degrees share a normal at their common point.
constexpr double kSmoothCosine = 0.82;

TPoint2d Normalized(TPoint2d v) {
  const double length = std::hypot(v.x, v.y);
  return length > 0 ? (1 / length) * v : TPoint2d{};
}

// Outward normal of the edge a -> b of a counter-clockwise outer boundary
// (holes run clockwise, so it points into the hole, out of the ink).
TPoint2d EdgeNormal(TPoint2d a, TPoint2d b) { return Normalized({b.y - a.y, a.x - b.x}); }

TPoint2d CornerNormal(TPoint2d own, TPoint2d neighbour) {
  const double cosine = own.x * neighbour.x + own.y * neighbour.y;
  return cosine > kSmoothCosine ? Normalized(own + neighbour) : own;
}

TWallVertex At(TPoint2d p, float z, TPoint2d n) {
  return {float(p.x), float(p.y), z, float(n.x), float(n.y), 0.0f};
}

}  // namespace

std::vector<TWallVertex> SideWalls(const TContours& contours, float depth) {
  std::vector<TWallVertex> walls;
  for (const TContour& c : contours) {
    const size_t n = c.size();
    std::vector<TPoint2d> normals(n);
    for (size_t i = 0; i < n; ++i) normals[i] = EdgeNormal(c[i], c[(i + 1) % n]);
    for (size_t i = 0; i < n; ++i) {
      const size_t next = (i + 1) % n;
      const TPoint2d start = CornerNormal(normals[i], normals[(i + n - 1) % n]);
      const TPoint2d end = CornerNormal(normals[i], normals[next]);
      walls.push_back(At(c[i], 0, start));
      walls.push_back(At(c[i], -depth, start));
      walls.push_back(At(c[next], -depth, end));
      walls.push_back(At(c[next], 0, end));
    }
  }
  return walls;
}

}  // namespace nt::platform
