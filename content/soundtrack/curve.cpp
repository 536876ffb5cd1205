/*
 * Evaluates a breakpoint curve. The constructor sorts the points by time once. At then
 * binary-searches for the first breakpoint after the given time and interpolates from the one
 * before it, linearly or by a constant ratio.
 */
#include "curve.h"

#include <algorithm>
#include <cmath>

namespace nt::soundtrack {

TCurve::TCurve(TShape shape, std::vector<std::pair<double, double>> secondsAndValues)
    : shape_(shape), points_(std::move(secondsAndValues)) {
  // A stable sort keeps duplicate times in their given order. upper_bound then skips past all of
  // them, so the last one listed wins and the curve steps.
  std::stable_sort(points_.begin(), points_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

double TCurve::At(double seconds) const {
  if (points_.empty()) return 0.0;
  const auto after = std::upper_bound(points_.begin(), points_.end(), seconds,
                                      [](double s, const auto& point) { return s < point.first; });
  if (after == points_.begin()) return points_.front().second;
  if (after == points_.end()) return points_.back().second;
  const auto& [t0, v0] = *(after - 1);
  const auto& [t1, v1] = *after;
  const double x = (seconds - t0) / (t1 - t0);
  // For example, v0 = 100, v1 = 400 and x = 0.5 give 200. Both values must be nonzero and share a
  // sign.
  if (shape_ == TShape::Exponential) return v0 * std::pow(v1 / v0, x);
  return v0 + (v1 - v0) * x;
}

}  // namespace nt::soundtrack
