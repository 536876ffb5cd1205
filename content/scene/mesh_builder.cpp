/*
 * Collects triangles as a flat list of surface points and transforms them in place. AddTriangle
 * fixes each triangle's winding from its normals, while Turn, Move and Append act on everything
 * added so far, so a part is built at the origin, placed, then appended to its parent.
 */
#include "mesh_builder.h"

#include <cmath>

#include "math/geometry.h"

namespace nt::scene {
namespace {

float Dot(const TVec3f& a, const TVec3f& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

void TMeshBuilder::AddTriangle(const TSurfacePoint& a, const TSurfacePoint& b, const TSurfacePoint& c) {
  const TVec3f face = TVector::Cross(TVector::Subtract(b.position, a.position),
                                     TVector::Subtract(c.position, a.position));
  // Twice a triangle's area is the length of the cross product, so this drops triangles with an
  // area below about 5e-7.
  if (Dot(face, face) < 1e-12f) return;
  const TVec3f outside = TVector::Add(TVector::Add(a.normal, b.normal), c.normal);
  // The order is kept when the face normal agrees with the summed vertex normals, otherwise b and
  // c swap. For example, a=(0,0,0), b=(1,0,0), c=(0,1,0) with +z normals gives face (0,0,1), so
  // the order is kept.
  if (Dot(face, outside) >= 0) {
    vertices_.insert(vertices_.end(), {a, b, c});
  } else {
    vertices_.insert(vertices_.end(), {a, c, b});
  }
}

void TMeshBuilder::Turn(float degrees, const TVec3f& axis) {
  // The rotation matrices turn row vectors clockwise for a positive angle.
  const TQuat4f q = TQuaternion::FromAxisAngle({-degrees, axis.x, axis.y, axis.z});
  const TMatrix4f m = TQuaternion::ToMatrix(q);
  for (TSurfacePoint& v : vertices_) {
    v.position = TMatrix::TransformPoint(v.position, m);
    // Normals go through the same rotation and are renormalized, which keeps them unit length
    // despite rounding.
    v.normal = TVector::Normalize(TMatrix::TransformPoint(v.normal, m));
  }
}

void TMeshBuilder::Move(const TVec3f& offset) {
  // Only positions move, because a translation leaves normals unchanged.
  for (TSurfacePoint& v : vertices_) v.position = TVector::Add(v.position, offset);
}

void TMeshBuilder::Append(const TMeshBuilder& other) {
  // The other builder's points are taken as they stand, so they must already be turned and moved
  // into this builder's frame.
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
}

}  // namespace nt::scene
