/*
 * Implements the mesh node's vertex layout, vertex access, baking and normal generation. SetFormat
 * turns format flags into per-component offsets and a stride through PartFloats, and every
 * accessor indexes the interleaved buffer with them. The position and normal accessors range-check
 * and return null or zeros, and the setters and normal builders write only through them.
 * PreparePaint picks the paint path from the index list, the groups and the material tree, so it
 * has to run again after those change.
 */
#include "scene/primitive.h"

#include <algorithm>

#include "math/geometry.h"
#include "render/opengl/gl_table.h"

namespace nt {

int32_t TgrPrimitive::PartFloats(uint32_t flags, int part) {
  switch (part) {
    // Within a component, the larger flag is tested first: vfPosition3 | vfPosition4 reserves 4
    // floats.
    case vpPosition: return flags & vfPosition4 ? 4 : flags & vfPosition3 ? 3 : flags & vfPosition2 ? 2 : 0;
    case vpNormal: return flags & vfNormal ? 3 : 0;
    case vpColor: return flags & vfColor4 ? 4 : flags & vfColor3 ? 3 : 0;
    default: {
      // Every part from vpTexture0 on is a texture set: part 3 is set 0 and part 10 is set 7.
      const int set = part - vpTexture0;
      const int32_t coordinates = flags & TextureFlag(set, 3) ? 3 : flags & TextureFlag(set, 2) ? 2 : 0;
      // Sets 3 to 7 reserve four times their coordinates, so set 3 with two coordinates takes 8
      // floats.
      return set >= 3 ? 4 * coordinates : coordinates;
    }
  }
}

TgrPrimitive::TgrPrimitive() : TgrPrimitive(0) {}

TgrPrimitive::TgrPrimitive(int32_t tag) : TgrPositional(tag), LocalMatrix(TMatrix::Identity()) {
  // A new mesh holds three-float positions and no vertices, so its stride is 3 and its buffer is
  // empty.
  SetFormat(vfPosition3 | vfNewMesh);
}

// Frees the display list, if one was compiled, together with the node.
TgrPrimitive::~TgrPrimitive() { ClearList(); }

void TgrPrimitive::SetFormat(uint32_t flags) {
  flags_ = flags;
  int32_t offset = 0;
  // Offsets accumulate in part order. For example, vfPosition3 | vfNormal | TextureFlag(0, 2)
  // gives normal 3, colour 6, texture 0 at 6, and stride 8.
  for (int part = 0; part < kVertexParts; ++part) {
    offsets_[size_t(part)] = offset;
    offset += PartFloats(flags, part);
  }
  stride_ = offset;
  // Only resizes the buffer to vertexCount_ × stride_; the floats already stored stay at their old
  // indices.
  vertices_.resize(size_t(vertexCount_) * size_t(stride_));
}

int32_t TgrPrimitive::PositionFloats() const { return PartFloats(flags_, vpPosition); }

void TgrPrimitive::SetVertexCount(int32_t count) {
  // Negative counts become 0 vertices.
  vertexCount_ = std::max(count, 0);
  vertices_.resize(size_t(vertexCount_) * size_t(stride_));
}

void TgrPrimitive::SetIndexCount(int32_t count) { indices_.resize(size_t(std::max(count, 0))); }
void TgrPrimitive::SetExtraIndexCount(int32_t count) { extraIndices_.resize(size_t(std::max(count, 0))); }
void TgrPrimitive::SetGroupCount(int32_t count) { groups_.resize(size_t(std::max(count, 0))); }

float* TgrPrimitive::VertexPosition(int32_t i) {
  // Shares the range checks of the const overload instead of repeating them.
  return const_cast<float*>(std::as_const(*this).VertexPosition(i));
}

const float* TgrPrimitive::VertexPosition(int32_t i) const {
  // A stride of 0 means a format with no components; returning null keeps callers from pointing
  // into an empty buffer.
  if (i < 0 || i >= vertexCount_ || stride_ == 0) return nullptr;
  return vertices_.data() + size_t(i) * size_t(stride_);
}

float* TgrPrimitive::VertexNormal(int32_t i) {
  return const_cast<float*>(std::as_const(*this).VertexNormal(i));
}

const float* TgrPrimitive::VertexNormal(int32_t i) const {
  const float* vertex = VertexPosition(i);
  if (!vertex || !(flags_ & vfNormal)) return nullptr;
  return vertex + offsets_[vpNormal];
}

TVec3f TgrPrimitive::PositionOf(int32_t i) const {
  float xyz[3] = {};
  // Two-float positions leave z at 0, and a fourth float is dropped.
  if (const float* p = VertexPosition(i)) std::copy_n(p, std::min(PositionFloats(), 3), xyz);
  return {xyz[0], xyz[1], xyz[2]};
}

TVec3f TgrPrimitive::NormalOf(int32_t i) const {
  const float* n = VertexNormal(i);
  return n ? TVec3f{n[0], n[1], n[2]} : TVec3f{};
}

void TgrPrimitive::SetPosition(int32_t i, float x, float y, float z) {
  // Other position widths are left untouched, because x, y, z would not fill them exactly.
  if (PositionFloats() != 3) return;
  float* p = VertexPosition(i);
  if (!p) return;
  p[0] = x, p[1] = y, p[2] = z;
}

void TgrPrimitive::SetNormal(int32_t i, float x, float y, float z) {
  float* n = VertexNormal(i);
  if (!n) return;
  n[0] = x, n[1] = y, n[2] = z;
}

// Moves positions only; normals keep their stored values. Meshes whose positions do not have three
// floats are left as they are.
void TgrPrimitive::TransformBy(const TMatrix4f& m) {
  if (PositionFloats() != 3) return;
  for (int32_t i = 0; i < vertexCount_; ++i) {
    const TVec3f p = TMatrix::TransformPoint(PositionOf(i), m);
    SetPosition(i, p.x, p.y, p.z);
  }
}

void TgrPrimitive::UseXYZ() {
  const bool widening = PositionFloats() < 3;
  const uint32_t flags = (flags_ & ~(vfPosition2 | vfPosition3 | vfPosition4)) | vfPosition3;
  // Narrowing from 4 floats keeps the stride and offsets, so the w float stays in each vertex and
  // is skipped. Widening from 2 floats or none needs SetFormat to lay out new offsets.
  widening ? SetFormat(flags) : void(flags_ = flags);
}

void TgrPrimitive::UseRGB() {
  const bool widening = PartFloats(flags_, vpColor) < 3;
  const uint32_t flags = (flags_ & ~(vfColor3 | vfColor4)) | vfColor3;
  widening ? SetFormat(flags) : void(flags_ = flags);
}

void TgrPrimitive::PreparePaint() {
  // The cases step from least to most structure: no indices draws the vertices in order, indices
  // without groups draw them as one list, and groups choose the per-material drawing. Plain is
  // never chosen here.
  paintPath_ = TPaintPath::FakeArray;
  if (indices_.empty()) return;
  paintPath_ = TPaintPath::VertexArray;
  if (groups_.empty()) return;
  paintPath_ = materialTree_ ? TPaintPath::MaterialFaces : TPaintPath::Faces;
}

TVec3f TgrPrimitive::FaceNormal(const TVec3f& a, const TVec3f& b, const TVec3f& c) {
  // The winding decides which way the normal points: swapping b and c flips it.
  return TVector::Normalize(TVector::Cross(TVector::Subtract(c, b), TVector::Subtract(c, a)));
}

void TgrPrimitive::FlatNormals() {
  // Without normals there is nothing to set, however many vertices there are.
  if (!(flags_ & vfNormal)) return;
  // Takes consecutive vertex triples; with 7 vertices, vertices 0 to 5 form two triangles and
  // vertex 6 keeps its normal.
  for (int32_t i = 0; i + 2 < vertexCount_; i += 3) {
    const TVec3f n = FaceNormal(PositionOf(i), PositionOf(i + 1), PositionOf(i + 2));
    for (int32_t k = i; k < i + 3; ++k) SetNormal(k, n.x, n.y, n.z);
  }
}

// There is no format check here; without normals, SetNormal ignores every write. A vertex shared
// by several triangles ends with the normal of the last of them.
void TgrPrimitive::FlatNormalsIndexed() {
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const int32_t* corner = &indices_[i];
    const TVec3f n = FaceNormal(PositionOf(corner[0]), PositionOf(corner[1]), PositionOf(corner[2]));
    for (int k = 0; k < 3; ++k) SetNormal(corner[k], n.x, n.y, n.z);
  }
}

void TgrPrimitive::SmoothNormals() {
  // Without normals there is nothing to set, however many vertices there are.
  if (!(flags_ & vfNormal)) return;
  // Zeroes every normal first, so each sum holds only the faces of the extra index list, not
  // earlier normals.
  for (int32_t i = 0; i < vertexCount_; ++i) SetNormal(i, 0, 0, 0);
  for (size_t i = 0; i + 2 < extraIndices_.size(); i += 3) {
    const int32_t* corner = &extraIndices_[i];
    const TVec3f n = FaceNormal(PositionOf(corner[0]), PositionOf(corner[1]), PositionOf(corner[2]));
    for (int k = 0; k < 3; ++k) {
      const TVec3f sum = TVector::Add(NormalOf(corner[k]), n);
      SetNormal(corner[k], sum.x, sum.y, sum.z);
    }
  }
  for (int32_t i = 0; i < vertexCount_; ++i) {
    // Each sum of face normals becomes unit length, which averages the directions of the faces
    // around the vertex.
    const TVec3f n = TVector::Normalize(NormalOf(i));
    SetNormal(i, n.x, n.y, n.z);
  }
}

// Copies layout, vertices, indices and groups only. The display list, visibility, material tree
// and LocalMatrix stay this node's own.
void TgrPrimitive::CopyFrom(const TgrPrimitive& other) {
  flags_ = other.flags_;
  stride_ = other.stride_;
  offsets_ = other.offsets_;
  vertexCount_ = other.vertexCount_;
  vertices_ = other.vertices_;
  extraIndices_ = other.extraIndices_;
  indices_ = other.indices_;
  groups_ = other.groups_;
  // The path is chosen again from the copied lists and this node's own material tree.
  PreparePaint();
}

}  // namespace nt
