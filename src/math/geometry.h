// Functions on the vector, matrix and quaternion records of geometry_types.h.
// All are pure: records in, a new record out.
#pragma once

#include "math/geometry_types.h"

namespace nt {

struct TVector {
  static TVec2f Make2(float x, float y);
  static TVec3f Make(float x, float y, float z);
  static TVec4f Make4(float a, float b, float c, float d);
  static TVec3f Add(const TVec3f& a, const TVec3f& b);
  static TVec3f Subtract(const TVec3f& a, const TVec3f& b);
  static TVec3f Cross(const TVec3f& a, const TVec3f& b);
  // A zero vector stays zero.
  static TVec3f Normalize(const TVec3f& v);
  static float Length2(const TVec2f& v);
};

struct TMatrix {
  static TMatrix4f Identity();
  // p * (a * b) applies a first, then b.
  static TMatrix4f Multiply(const TMatrix4f& a, const TMatrix4f& b);
  // p * m for an affine m; no division by w.
  static TVec3f TransformPoint(const TVec3f& p, const TMatrix4f& m);
  // False, with out untouched, when m is singular.
  static bool Invert(const TMatrix4f& m, TMatrix4f& out);
};

struct TQuaternion {
  static TQuat4f Make(float w, float x, float y, float z);
  // The axis is used as given, not normalised.
  static TQuat4f FromAxisAngle(const TAxisAngle4f& r);
  // Angle 0 about (1, 0, 0) when the quaternion has no vector part.
  static TAxisAngle4f ToAxisAngle(const TQuat4f& q);
  static double Dot(const TQuat4f& p, const TQuat4f& q);
  // From p (t = 0) to q (t = 1); no hemisphere correction, so it may take the long way.
  static TQuat4f Slerp(const TQuat4f& p, const TQuat4f& q, double t);
  // Rotation matrix of q as it is (not normalised).
  static TMatrix4f ToMatrix(const TQuat4f& q);
  // Rotation matrix of a quaternion stored as (x, y, z, w), normalised on the way.
  static TMatrix4f ToMatrixXYZW(const TVec4f& xyzw);
};

}  // namespace nt
