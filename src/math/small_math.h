// Scalar helpers: minimum and maximum, angle conversion, floating modulo.
#pragma once

#include <cstdint>

namespace nt {

constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
constexpr int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }
constexpr int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr double Min(double a, double b) { return a < b ? a : b; }
constexpr double Max(double a, double b) { return a > b ? a : b; }

constexpr double DegToRad(double degrees) { return degrees * 0.017453292519943295769; }
constexpr double RadToDeg(double radians) { return radians * 57.295779513082320877; }

// Angle of the point (x, y) in radians, -pi..pi.
double ArcTan2(double y, double x);
// Arc cosine through ArcTan2; arguments a rounding step outside -1..1 give 0 or pi, not NaN.
double ArcCos(double x);
double Tan(double radians);
// x - m * trunc(x / m): the sign follows x (FloatMod(-30, 360) is -30).
float FloatMod(double x, double m);

}  // namespace nt
