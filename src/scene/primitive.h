// The mesh node: one interleaved vertex buffer laid out by vertex format
// flags, an optional triangle index list, optional material groups that split
// the index list into runs drawn with different materials, and the OpenGL
// paths that paint it.
//
// Index values and group ranges must name existing vertices and indices; the
// scene file reader checks the ones it reads.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "math/geometry_types.h"
#include "scene/transform.h"

namespace nt {

// Vertex format flags. Components lie in a vertex in this order: position,
// normal, colour, texture sets 0 to 7; within a component the first matching
// flag decides its size.
constexpr uint32_t vfPosition2 = 0x1;
constexpr uint32_t vfPosition3 = 0x2;
constexpr uint32_t vfPosition4 = 0x4;
constexpr uint32_t vfNormal = 0x8;
constexpr uint32_t vfColor3 = 0x10;
constexpr uint32_t vfColor4 = 0x20;
// Texture set k: two coordinates with (vfTexture2 << 2k), three with (vfTexture3 << 2k).
// Sets 3 to 7 reserve four times their coordinates.
constexpr uint32_t vfTexture2 = 0x40;
constexpr uint32_t vfTexture3 = 0x80;
constexpr uint32_t vfNewMesh = 0x400000;  // set on every new mesh; no part of the layout

constexpr uint32_t TextureFlag(int set, int coordinates) {
  return (coordinates == 3 ? vfTexture3 : vfTexture2) << (2 * set);
}

enum TVertexPart : uint8_t { vpPosition, vpNormal, vpColor, vpTexture0 };  // texture set k: vpTexture0 + k
constexpr int kVertexParts = 11;

// A run of the index list drawn with one material.
struct TMaterialGroup {
  int32_t Mode = 0;           // an OpenGL primitive, e.g. GL_TRIANGLES
  int32_t MaterialIndex = 0;  // child of the material tree
  int32_t First = 0;          // into the index list
  int32_t Count = 0;
};

enum class TPaintPath : uint8_t { Plain, FakeArray, VertexArray, Faces, MaterialFaces };

class TgrPrimitive : public TgrPositional {
 public:
  TgrPrimitive();
  explicit TgrPrimitive(int32_t tag);
  ~TgrPrimitive() override;

  // Layout: stores the flags, recomputes the offsets and the stride, and keeps
  // the buffer at VertexCount() x Stride() floats.
  void SetFormat(uint32_t flags);
  uint32_t Format() const { return flags_; }
  int32_t Stride() const { return stride_; }
  int32_t Offset(int part) const { return offsets_[size_t(part)]; }
  int32_t PositionFloats() const;

  void SetVertexCount(int32_t count);
  void SetIndexCount(int32_t count);
  void SetExtraIndexCount(int32_t count);
  void SetGroupCount(int32_t count);
  int32_t VertexCount() const { return vertexCount_; }
  int32_t IndexCount() const { return int32_t(indices_.size()); }
  int32_t ExtraIndexCount() const { return int32_t(extraIndices_.size()); }
  int32_t GroupCount() const { return int32_t(groups_.size()); }

  std::span<float> Vertices() { return vertices_; }
  std::span<const float> Vertices() const { return vertices_; }
  std::span<int32_t> Indices() { return indices_; }
  std::span<const int32_t> Indices() const { return indices_; }
  std::span<int32_t> ExtraIndices() { return extraIndices_; }
  std::span<TMaterialGroup> Groups() { return groups_; }
  std::span<const TMaterialGroup> Groups() const { return groups_; }

  // Addresses of vertex i's position and normal; null when i is out of range
  // (or, for the normal, when the format has none).
  float* VertexPosition(int32_t i);
  const float* VertexPosition(int32_t i) const;
  float* VertexNormal(int32_t i);
  const float* VertexNormal(int32_t i) const;
  // Position as three floats (missing ones 0) and normal ((0, 0, 0) when absent).
  TVec3f PositionOf(int32_t i) const;
  TVec3f NormalOf(int32_t i) const;

  // Write only when positions have three floats / the format has normals, and i is in range.
  void SetPosition(int32_t i, float x, float y, float z);
  void SetNormal(int32_t i, float x, float y, float z);
  void TransformBy(const TMatrix4f& m);
  // Narrowing (4 to 3 position floats, RGBA to RGB) keeps the layout, so the
  // extra float is skipped; widening needs room and lays the vertices out again.
  void UseXYZ();
  void UseRGB();

  void SetVisible(bool visible) { visible_ = visible; }
  bool Visible() const { return visible_; }
  void SetMaterialTree(const TRef<TgrTree>& tree) { materialTree_ = tree; }
  TgrTree* MaterialTree() const { return materialTree_.get(); }

  // Chooses the paint path from the index list, the groups and the material tree.
  void PreparePaint();
  TPaintPath PaintPath() const { return paintPath_; }

  // Paints (or calls the compiled list) when visible, then, while VisitChildren
  // is set, runs the children.
  void Action() override;
  void PaintFaces();
  void PaintMaterialFaces();

  static TVec3f FaceNormal(const TVec3f& a, const TVec3f& b, const TVec3f& c);
  void FlatNormals();         // every three vertices one triangle
  void FlatNormalsIndexed();  // every three indices one triangle
  void SmoothNormals();       // averaged over the triangles of the extra index list

  void CopyFrom(const TgrPrimitive& other);

  // Records the paint into a display list that Action calls from then on.
  void CompileList();
  void ClearList();
  uint32_t DisplayList() const { return displayList_; }

  // Writes the raw mesh (stride, counts, flags, WriterValue, vertices, indices),
  // framed as a "MESH" chunk when writeHeader is set.
  bool SaveToStream(TStream& stream, bool writeHeader) override;

  bool VisitChildren = true;
  TMatrix4f LocalMatrix;     // the placement read from the scene file
  int32_t WriterValue = 0;   // stored by the raw mesh writer, used nowhere else

 protected:
  // "MESH": object prefix, placement, format, counts, vertices, indices, groups.
  void ReadBody(TByteReader& body) override;

 private:
  void Paint();
  void PaintPlain();
  void PaintFakeArray();
  void PaintVertexArray();
  // The client arrays; texture set 0 with two coordinates, or as its flags say.
  void SetUpArrays(bool texCoordsByFlags);
  // Floats a vertex component takes in the layout of `flags`.
  static int32_t PartFloats(uint32_t flags, int part);
  void DrawGroups(bool withMaterials);

  TPaintPath paintPath_ = TPaintPath::Plain;
  uint32_t flags_ = 0;
  int32_t stride_ = 0;
  int32_t vertexCount_ = 0;
  std::array<int32_t, kVertexParts> offsets_{};
  std::vector<float> vertices_;
  std::vector<int32_t> indices_;
  std::vector<int32_t> extraIndices_;
  std::vector<TMaterialGroup> groups_;
  bool visible_ = true;
  uint32_t displayList_ = 0;
  TRef<TgrTree> materialTree_;
};

}  // namespace nt
