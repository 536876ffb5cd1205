/*
 * Vector, 4 by 4 matrix and quaternion helpers on float types, with intermediate sums done in
 * double. Matrices are 16 floats indexed row * 4 + column. Multiply forms the plain row-by-column
 * product, and TransformPoint reads elements 12 to 14 as the translation. Quaternions are taken w
 * first, and both matrix builders share one rotation formula that differs only in its scale
 * factor. Angles cross the interface in degrees.
 */
#include "math/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "math/small_math.h"

namespace nt {

TVec2f TVector::Make2(float x, float y) { return {x, y}; }

TVec3f TVector::Make(float x, float y, float z) { return {x, y, z}; }

TVec4f TVector::Make4(float a, float b, float c, float d) { return {a, b, c, d}; }

TVec3f TVector::Add(const TVec3f& a, const TVec3f& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

TVec3f TVector::Subtract(const TVec3f& a, const TVec3f& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

TVec3f TVector::Cross(const TVec3f& a, const TVec3f& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

TVec3f TVector::Normalize(const TVec3f& v) {
  double length = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
  // A zero vector is divided by 1e-7 instead of 0, so it comes back as zero rather than NaN.
  if (length == 0) length = 1e-7;
  const double k = 1 / length;
  return {float(v.x * k), float(v.y * k), float(v.z * k)};
}

float TVector::Length2(const TVec2f& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

TMatrix4f TMatrix::Identity() {
  TMatrix4f m;
  m[0] = m[5] = m[10] = m[15] = 1;
  return m;
}

TMatrix4f TMatrix::Multiply(const TMatrix4f& a, const TMatrix4f& b) {
  TMatrix4f r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0;
      // The products are accumulated in double and rounded to float once per element.
      for (int k = 0; k < 4; ++k) sum += double(a[i * 4 + k]) * b[k * 4 + j];
      r[i * 4 + j] = float(sum);
    }
  return r;
}

// Elements 3, 7, 11 and 15 are not read, so there is no perspective divide.
TVec3f TMatrix::TransformPoint(const TVec3f& p, const TMatrix4f& m) {
  return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12],
          p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
          p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
}

// Gauss-Jordan elimination with partial pivoting.
bool TMatrix::Invert(const TMatrix4f& m, TMatrix4f& out) {
  // The work starts from a double copy of m in a and the identity in b; the row operations on a
  // are mirrored on b, so b ends as the inverse.
  double a[4][4], b[4][4];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      a[r][c] = m[r * 4 + c];
      b[r][c] = r == c ? 1 : 0;
    }
  for (int k = 0; k < 4; ++k) {
    int pivotRow = k;
    double largest = -1;
    for (int p = k; p < 4; ++p)
      if (std::abs(a[p][k]) > largest) {
        largest = std::abs(a[p][k]);
        pivotRow = p;
      }
    // If the whole column from row k down is zero, the matrix is singular and out is left
    // untouched. NaNs also land here, because their comparisons are false and largest stays at -1.
    if (!(largest > 0)) return false;
    if (pivotRow != k) {
      for (int j = k; j < 4; ++j) std::swap(a[k][j], a[pivotRow][j]);
      for (int j = 0; j < 4; ++j) std::swap(b[k][j], b[pivotRow][j]);
    }
    const double pivot = a[k][k];
    // The diagonal entry is not rewritten; from here on it is treated as 1.
    for (int j = k + 1; j < 4; ++j) a[k][j] /= pivot;
    for (int j = 0; j < 4; ++j) b[k][j] /= pivot;
    // Only the rows below are eliminated, which leaves a unit upper-triangular a.
    for (int l = k + 1; l < 4; ++l) {
      const double f = a[l][k];
      for (int j = k + 1; j < 4; ++j) a[l][j] -= f * a[k][j];
      for (int j = 0; j < 4; ++j) b[l][j] -= f * b[k][j];
    }
  }
  // Back substitution clears the entries above the diagonal, last column first, touching only b.
  for (int n = 3; n >= 1; --n)
    for (int l = 0; l < n; ++l)
      for (int j = 0; j < 4; ++j) b[l][j] -= a[l][n] * b[n][j];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out[r * 4 + c] = float(b[r][c]);
  return true;
}

TQuat4f TQuaternion::Make(float w, float x, float y, float z) { return {w, x, y, z}; }

TQuat4f TQuaternion::FromAxisAngle(const TAxisAngle4f& r) {
  // The angle is in degrees and halved; 180 degrees about (0, 0, 1) gives (0, 0, 0, 1).
  const double h = DegToRad(r.angle) * 0.5;
  const double s = std::sin(h);
  return {float(std::cos(h)), float(s * r.x), float(s * r.y), float(s * r.z)};
}

TAxisAngle4f TQuaternion::ToAxisAngle(const TQuat4f& q) {
  const double s2 = double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z;
  // With no vector part the axis is undefined, so the result is a zero angle with a fixed unit
  // axis.
  if (!(s2 > 0)) return {0, 1, 0, 0};
  const double k = 1 / std::sqrt(s2);
  // The angle is 2 acos(w) in degrees, which assumes a unit quaternion.
  return {float(RadToDeg(2 * ArcCos(q.w))), float(q.x * k), float(q.y * k), float(q.z * k)};
}

double TQuaternion::Dot(const TQuat4f& p, const TQuat4f& q) {
  return double(p.w) * q.w + double(p.x) * q.x + double(p.y) * q.y + double(p.z) * q.z;
}

TQuat4f TQuaternion::Slerp(const TQuat4f& p, const TQuat4f& q, double t) {
  // Rounding can push the dot product slightly outside -1..1, so it is clamped before ArcCos.
  const double theta = ArcCos(std::clamp(Dot(p, q), -1.0, 1.0));
  const double s = std::sin(theta);
  // At angles near 0 or near 180 degrees the sine falls below 0.001, and p is returned for every
  // t.
  if (s < 0.001) return p;
  const double kp = std::sin(theta * (1 - t)) / s;
  const double kq = std::sin(theta * t) / s;
  return {float(p.w * kp + q.w * kq), float(p.x * kp + q.x * kq), float(p.y * kp + q.y * kq),
          float(p.z * kp + q.z * kq)};
}

namespace {

// The nine rotation entries of (w, x, y, z) with the factor s in place of 2.
TMatrix4f RotationMatrix(double w, double x, double y, double z, double s) {
  TMatrix4f m = TMatrix::Identity();
  m[0] = float(1 - s * (y * y + z * z));
  m[1] = float(s * (x * y - w * z));
  m[2] = float(s * (x * z + w * y));
  m[4] = float(s * (x * y + w * z));
  m[5] = float(1 - s * (x * x + z * z));
  m[6] = float(s * (y * z - w * x));
  m[8] = float(s * (x * z - w * y));
  m[9] = float(s * (y * z + w * x));
  m[10] = float(1 - s * (x * x + y * y));
  return m;
}

}  // namespace

TMatrix4f TQuaternion::ToMatrix(const TQuat4f& q) { return RotationMatrix(q.w, q.x, q.y, q.z, 2); }

TMatrix4f TQuaternion::ToMatrixXYZW(const TVec4f& q) {
  const double norm = double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w;
  // Dividing by the norm keeps non-unit input a pure rotation. For example, w = 2 with a zero
  // vector part gives a norm of 4 and a factor of 0.5, so the result is the identity. A zero
  // quaternion gives a factor of 0, which also yields the identity.
  return RotationMatrix(q.w, q.x, q.y, q.z, norm > 0 ? 2 / norm : 0);
}

}  // namespace nt
