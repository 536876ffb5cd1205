/*
 * Thin wrappers over <cmath> for the scalar helpers declared in small_math.h.
 */
#include "math/small_math.h"

#include <algorithm>
#include <cmath>

namespace nt {

double ArcTan2(double y, double x) { return std::atan2(y, x); }

// For x = 1.0000001, 1 - x*x is slightly negative, so clamping it to 0 gives atan2(0, x) = 0.
double ArcCos(double x) { return ArcTan2(std::sqrt(std::max(0.0, 1.0 - x * x)), x); }

double Tan(double radians) { return std::tan(radians); }

float FloatMod(double x, double m) { return float(x - m * std::trunc(x / m)); }

}  // namespace nt
