#include "platform/outline_font/bezier_flattening.h"

#include <algorithm>
#include <cmath>

namespace nt::platform {
namespace {

double Length(TPoint2d v) { return std::hypot(v.x, v.y); }

// Pieces needed so that a degree-d curve whose second differences are at most
// m deviates by at most tolerance: sqrt(d(d-1)/8 * m / tolerance).
int PieceCount(double degreeFactor, double m, double tolerance) {
  const double n = std::ceil(std::sqrt(degreeFactor * m / tolerance));
  return std::clamp(int(n), 1, 256);
}

}  // namespace

void FlattenQuadratic(TPoint2d p0, TPoint2d p1, TPoint2d p2, double tolerance, TContour& out) {
  const int n = PieceCount(2.0 / 8, Length(p0 - 2 * p1 + p2), tolerance);
  for (int i = 1; i < n; ++i) {
    const double t = double(i) / n, u = 1 - t;
    out.push_back(u * u * p0 + 2 * u * t * p1 + t * t * p2);
  }
  out.push_back(p2);
}

void FlattenCubic(TPoint2d p0, TPoint2d p1, TPoint2d p2, TPoint2d p3, double tolerance,
                  TContour& out) {
  const double m = std::max(Length(p0 - 2 * p1 + p2), Length(p1 - 2 * p2 + p3));
  const int n = PieceCount(6.0 / 8, m, tolerance);
  for (int i = 1; i < n; ++i) {
    const double t = double(i) / n, u = 1 - t;
    out.push_back(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
  }
  out.push_back(p3);
}

}  // namespace nt::platform
