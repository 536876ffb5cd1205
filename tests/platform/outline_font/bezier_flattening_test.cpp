/*
 * FlattenQuadratic and FlattenCubic append the points of a polyline that approximates a Bezier
 * curve. The start point is not appended, so Deviation measures from the given start through the
 * returned points. The first test samples each curve densely and checks that no sample lies
 * farther than the tolerance from the polyline, and that the last point is the end control point.
 * The second test checks that a tighter tolerance gives more points and that a straight cubic
 * gives just one.
 */
#include "platform/outline_font/bezier_flattening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace nt::platform {
namespace {

// Projects p onto the line through a and b, then clamps the parameter to [0, 1] so that points
// beyond an end measure to that end. For example, p (0.5, 1) with a (0, 0) and b (1, 0) gives t
// 0.5 and distance 1. A zero-length segment falls back to the distance from a.
double DistanceToSegment(TPoint2d p, TPoint2d a, TPoint2d b) {
  const TPoint2d ab = b - a, ap = p - a;
  const double len2 = ab.x * ab.x + ab.y * ab.y;
  const double t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0, 1.0) : 0;
  const TPoint2d d = ap - t * ab;
  return std::hypot(d.x, d.y);
}

// Largest distance from points of the curve to the polyline start + line.
double Deviation(const std::function<TPoint2d(double)>& curve, TPoint2d start, const TContour& line) {
  double worst = 0;
  // The curve is sampled at 2001 evenly spaced parameter values, and the worst nearest-segment
  // distance found is returned.
  for (int i = 0; i <= 2000; ++i) {
    const TPoint2d p = curve(i / 2000.0);
    double nearest = 1e9;
    TPoint2d from = start;
    for (const TPoint2d& to : line) {
      nearest = std::min(nearest, DistanceToSegment(p, from, to));
      from = to;
    }
    worst = std::max(worst, nearest);
  }
  return worst;
}

TEST(BezierFlattening, StaysWithinTheToleranceAndEndsOnTheEndPoint) {
  const TPoint2d q0{0, 0}, q1{0.5, 0.9}, q2{1, 0};
  // c1 and c2 lie on opposite sides of the chord, so the cubic bends both ways, which a one-sided
  // curve would not test.
  const TPoint2d c0{0, 0}, c1{0.1, 0.8}, c2{0.9, -0.8}, c3{1, 0.1};
  for (double tolerance : {0.01, 0.001}) {
    SCOPED_TRACE(tolerance);
    TContour quad, cubic;
    FlattenQuadratic(q0, q1, q2, tolerance, quad);
    FlattenCubic(c0, c1, c2, c3, tolerance, cubic);
    const auto quadAt = [&](double t) { return (1 - t) * (1 - t) * q0 + 2 * (1 - t) * t * q1 + t * t * q2; };
    const auto cubicAt = [&](double t) {
      const double u = 1 - t;
      return u * u * u * c0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * c3;
    };
    EXPECT_LE(Deviation(quadAt, q0, quad), tolerance);
    EXPECT_LE(Deviation(cubicAt, c0, cubic), tolerance);
    // Exact equality holds only if the last point is the end control point itself rather than a
    // value computed from the curve.
    EXPECT_TRUE(quad.back() == q2);
    EXPECT_TRUE(cubic.back() == c3);
  }
}

TEST(BezierFlattening, TighterToleranceMeansMorePointsAndAStraightCurveOne) {
  TContour coarse, fine, straight;
  FlattenQuadratic({0, 0}, {0.5, 1}, {1, 0}, 0.01, coarse);
  FlattenQuadratic({0, 0}, {0.5, 1}, {1, 0}, 0.0001, fine);
  // The control points are collinear and evenly spaced, so the curve is a straight segment, and
  // the end point alone is within any tolerance.
  FlattenCubic({0, 0}, {1, 1}, {2, 2}, {3, 3}, 0.0001, straight);
  EXPECT_GT(fine.size(), coarse.size());
  EXPECT_EQ(straight.size(), 1u);
}

}  // namespace
}  // namespace nt::platform
