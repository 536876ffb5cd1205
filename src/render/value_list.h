// The layer's value lists: flat arrays of 32-bit cells, `Stride` cells per
// element, handed to OpenGL as interleaved client arrays. Faces, indices and
// vertices are the three specialisations.
//
// Capacity grows by exactly one element per Add as callers see it; the storage
// underneath grows geometrically, so building a mesh stays linear.
// Element addresses are unchecked against the count, but an element outside the
// storage yields nullptr (and SetItem on it writes nothing).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "render/interfaces.h"

namespace nt {

// Every I3dValueList operation for an interface I that derives from it.
template <class I>
class T3dValueListImpl : public TInterfacedObject<I> {
 public:
  void SetCapacity(int32_t n) override;
  // Raises the capacity as well when n exceeds it, so no element lies outside the storage.
  void SetCount(int32_t n) override;
  // On a list with a stride, each element is widened with zeros at its end or cut at its end.
  void SetStride(int32_t n) override;
  float* GetData() override;
  int32_t GetCapacity() override;
  int32_t GetCount() override;
  int32_t GetStride() override;
  void* GetItem(int32_t i) override;
  void SetItem(int32_t i, const void* src) override;
  // Inserts n zero cells at position `at` of every element (n < 0 removes -n cells there).
  void InsertValues(int32_t at, int32_t n) override;
  void Add(const void* src) override;

 protected:
  float* Element(int32_t i);

 private:
  void ResizeStorage(int32_t values);

  std::vector<float> data_;  // exactly CapacityValues cells
  int32_t countValues_ = 0;
  int32_t stride_ = 0;
};

class T3dValueList final : public T3dValueListImpl<I3dValueList> {};

// Elements are T3dFace records (14 cells).
class T3dFaceList final : public T3dValueListImpl<I3dFaceList> {
 public:
  T3dFaceList();
  void AddFace(const T3dFace& f) override;
  void AddPrimitive(int32_t first, int32_t count, TPrimitiveKind kind) override;
};

// One 32-bit vertex index per element.
class T3dIndexList final : public T3dValueListImpl<I3dIndexList> {
 public:
  T3dIndexList();
  void AddIndex(int32_t i) override;
};

// Interleaved vertices laid out by a component set. A vertex is assembled in a
// scratch element by the setters and committed by Position / PositionV.
class T3dVertexList final : public T3dValueListImpl<I3dVertexList> {
 public:
  T3dVertexList();
  TVec3f* GetPosition(int32_t i) override;
  TVec3f* GetNormal(int32_t i) override;
  TVec4f* GetColor(int32_t i) override;
  TVec2f* GetTexCoord(int32_t i) override;  // unit 0, two coordinates
  TVec3f* GetExtraB(int32_t i) override;
  TVec3f* GetExtraA(int32_t i) override;
  void SetComponents(TVertexComponents s) override;
  void UpdateLayout() override;
  void AddVertex() override;
  TVertexComponents GetComponents() override;
  void Position(float x, float y, float z) override;
  void PositionV(const TVec3f& p) override;
  void Normal(float x, float y, float z) override;
  void NormalV(const TVec3f& n) override;
  void Color(float r, float g, float b, float a) override;
  void ColorV(const TVec4f& c) override;
  // Units 0..4; another unit does nothing.
  void TexCoord(uint8_t unit, float s, float t) override;
  void TexCoordV(uint8_t unit, const TVec2f& t) override;
  int32_t GetOffset(int component) override;

 private:
  float* ComponentOf(int32_t i, int component);
  void WriteCurrent(int component, std::initializer_list<float> values);

  TVertexComponents components_ = 0;
  std::array<int32_t, VertexComponentCount> offsets_;
  std::vector<float> current_;
};

TRef<I3dValueList> CreateValueList();
TRef<I3dFaceList> CreateFaceList();
TRef<I3dIndexList> CreateIndexList();
TRef<I3dVertexList> CreateVertexList();

}  // namespace nt
