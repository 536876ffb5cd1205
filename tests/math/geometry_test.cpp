/*
 * Tests the vector, matrix and quaternion helpers: component-wise vector math, and matrix products
 * checked by where they send a point. It also covers inversion with row swaps and its failure on
 * singular input, and quaternion axis-angle conversion, slerp and rotation matrices. Matrices are
 * 16-float arrays whose elements 12 to 14 hold the translation, as the local builders set them.
 */
#include "math/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nt {
namespace {

// These helpers compare component by component within 1e-5, labelling each failure.
void ExpectVec3Near(const TVec3f& a, const TVec3f& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-5) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5) << what;
  EXPECT_NEAR(a.z, b.z, 1e-5) << what;
}

void ExpectQuatNear(const TQuat4f& a, const TQuat4f& b, const char* what) {
  EXPECT_NEAR(a.w, b.w, 1e-5) << what;
  EXPECT_NEAR(a.x, b.x, 1e-5) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5) << what;
  EXPECT_NEAR(a.z, b.z, 1e-5) << what;
}

void ExpectMatrixNear(const TMatrix4f& a, const TMatrix4f& b, const char* what) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a[i], b[i], 1e-5) << what << " at index " << i;
}

// Writes x, y and z into elements 12 to 14 of an identity matrix.
TMatrix4f Translation(float x, float y, float z) {
  TMatrix4f m = TMatrix::Identity();
  m[12] = x;
  m[13] = y;
  m[14] = z;
  return m;
}

TMatrix4f UniformScale(float k) {
  TMatrix4f m = TMatrix::Identity();
  m[0] = m[5] = m[10] = k;
  return m;
}

TEST(Vector, ComponentwiseOperations) {
  // Normalize returns zero for the zero vector, and still gives unit length for a vector as small
  // as 1e-20.
  const struct {
    const char* what;
    TVec3f actual, expected;
  } cases[] = {
      {"Add", TVector::Add({1, 2, 3}, {4, 5, 6}), {5, 7, 9}},
      {"Subtract", TVector::Subtract({1, 2, 3}, {4, 6, 8}), {-3, -4, -5}},
      {"Cross x by y", TVector::Cross({1, 0, 0}, {0, 1, 0}), {0, 0, 1}},
      {"Cross y by x", TVector::Cross({0, 1, 0}, {1, 0, 0}), {0, 0, -1}},
      {"Normalize zero stays zero", TVector::Normalize({0, 0, 0}), {0, 0, 0}},
      {"Normalize (3, 0, 4)", TVector::Normalize({3, 0, 4}), {0.6f, 0, 0.8f}},
      {"Normalize tiny", TVector::Normalize({0, 1e-20f, 0}), {0, 1, 0}},
  };
  for (const auto& c : cases) ExpectVec3Near(c.actual, c.expected, c.what);
  // Length2 measures a 2D vector: sqrt(9 + 16) = 5.
  EXPECT_FLOAT_EQ(TVector::Length2({3, 4}), 5);
  const TVec4f v = TVector::Make4(1, 2, 3, 4);
  EXPECT_EQ(v.x, 1);
  EXPECT_EQ(v.w, 4);
}

TEST(Matrix, MultiplyAppliesLeftFactorFirst) {
  const TVec3f p{1, 2, 3};
  // Translate by (1, 0, 0), then scale by 2.
  ExpectVec3Near(
      TMatrix::TransformPoint(p, TMatrix::Multiply(Translation(1, 0, 0), UniformScale(2))),
      {4, 4, 6}, "translate then scale");
  // Reversing the factors shows the order matters. (1, 2, 3) scaled is (2, 4, 6), then translated
  // to (3, 4, 6). Translating first gives (2, 2, 3), which scales to (4, 4, 6).
  ExpectVec3Near(
      TMatrix::TransformPoint(p, TMatrix::Multiply(UniformScale(2), Translation(1, 0, 0))),
      {3, 4, 6}, "scale then translate");
}

TEST(Matrix, InvertFailsOnSingularAndKeepsDestination) {
  TMatrix4f singular = TMatrix::Identity();
  singular[5] = 0;  // column 1 all zero
  TMatrix4f out = UniformScale(7);
  // A singular input makes Invert return false and leave the destination exactly as it was.
  EXPECT_FALSE(TMatrix::Invert(singular, out));
  ExpectMatrixNear(out, UniformScale(7), "untouched destination");
}

TEST(Matrix, InvertRoundTrips) {
  TMatrix4f needsPivot{};  // zero diagonal: every column needs a row swap
  needsPivot[1] = 2;
  needsPivot[4] = 3;
  needsPivot[11] = 4;
  needsPivot[14] = 5;
  needsPivot[15] = 1;
  // FromAxisAngle takes the angle in degrees first, then the axis; here 30 degrees about (0.6, 0,
  // 0.8). Each case must satisfy m × inverse ≈ identity.
  const TMatrix4f rigid =
      TMatrix::Multiply(TQuaternion::ToMatrix(TQuaternion::FromAxisAngle({30, 0.6f, 0, 0.8f})),
                        Translation(1, -2, 3));
  const struct {
    const char* what;
    TMatrix4f m;
  } cases[] = {{"identity", TMatrix::Identity()},
               {"rotation and translation", rigid},
               {"zero diagonal", needsPivot}};
  for (const auto& c : cases) {
    TMatrix4f inverse;
    ASSERT_TRUE(TMatrix::Invert(c.m, inverse)) << c.what;
    ExpectMatrixNear(TMatrix::Multiply(c.m, inverse), TMatrix::Identity(), c.what);
  }
  // Checks the inverse itself, not only its product with the identity.
  TMatrix4f inverse;
  ASSERT_TRUE(TMatrix::Invert(TMatrix::Identity(), inverse));
  ExpectMatrixNear(inverse, TMatrix::Identity(), "inverse of identity");
}

TEST(Quaternion, AxisAngleConversions) {
  // Quaternions are listed w first, so {1, 0, 0, 0} is no rotation. It returns angle 0 with the x
  // axis.
  const TAxisAngle4f none = TQuaternion::ToAxisAngle({1, 0, 0, 0});
  EXPECT_EQ(none.angle, 0);
  EXPECT_EQ(none.x, 1);
  EXPECT_EQ(none.y, 0);
  EXPECT_EQ(none.z, 0);

  // 180 degrees about z gives w = cos 90° = 0 and z = sin 90° = 1.
  ExpectQuatNear(TQuaternion::FromAxisAngle({180, 0, 0, 1}), {0, 0, 0, 1}, "half turn about z");

  // The axis (0, 2, 0) goes in unnormalised and comes back at unit length.
  const TAxisAngle4f back = TQuaternion::ToAxisAngle(TQuaternion::FromAxisAngle({90, 0, 2, 0}));
  EXPECT_NEAR(back.angle, 90, 1e-4);
  ExpectVec3Near({back.x, back.y, back.z}, {0, 1, 0}, "axis comes back normalised");

  // A scalar part rounded just past 1 still gives a defined angle.
  const TAxisAngle4f overshoot = TQuaternion::ToAxisAngle({1.0000001f, 1e-4f, 0, 0});
  EXPECT_FALSE(std::isnan(overshoot.angle));
}

TEST(Quaternion, Slerp) {
  const TQuat4f identity{1, 0, 0, 0};
  const TQuat4f quarterZ = TQuaternion::FromAxisAngle({90, 0, 0, 1});
  // Equal ends return that same quaternion for any t, even t = 2. Dot is 5 + 12 + 21 + 32 = 70.
  ExpectQuatNear(TQuaternion::Slerp(identity, quarterZ, 0), identity, "t = 0");
  ExpectQuatNear(TQuaternion::Slerp(identity, quarterZ, 1), quarterZ, "t = 1");
  ExpectQuatNear(TQuaternion::Slerp(identity, quarterZ, 0.5),
                 TQuaternion::FromAxisAngle({45, 0, 0, 1}), "midpoint");
  for (double t : {0.0, 0.3, 1.0, 2.0})
    ExpectQuatNear(TQuaternion::Slerp(quarterZ, quarterZ, t), quarterZ, "equal ends");
  EXPECT_DOUBLE_EQ(TQuaternion::Dot({1, 2, 3, 4}, {5, 6, 7, 8}), 70);
}

TEST(Quaternion, Matrices) {
  const TQuat4f quarterZ = TQuaternion::FromAxisAngle({90, 0, 0, 1});
  // A quarter turn about z puts -1 at element 1 and 1 at element 4, with zeros on the first two
  // diagonal entries.
  TMatrix4f expected = TMatrix::Identity();
  expected[0] = 0;
  expected[1] = -1;
  expected[4] = 1;
  expected[5] = 0;
  ExpectMatrixNear(TQuaternion::ToMatrix(quarterZ), expected, "ToMatrix");
  // Stored (x, y, z, w) and scaled: the normalising form gives the same rotation.
  const TVec4f scaled{quarterZ.x * 3, quarterZ.y * 3, quarterZ.z * 3, quarterZ.w * 3};
  ExpectMatrixNear(TQuaternion::ToMatrixXYZW(scaled), expected, "ToMatrixXYZW");
  // The all-zero quaternion gives the identity.
  ExpectMatrixNear(TQuaternion::ToMatrixXYZW({0, 0, 0, 0}), TMatrix::Identity(), "zero quaternion");
}

}  // namespace
}  // namespace nt
