/*
 * Stores elements of stride_ floats each in one vector sized capacity times stride, with
 * countValues_ cells in use; the face and index lists fix the stride at 14 and 1. A stride change
 * rewrites every element through InsertValues. The vertex list derives its stride from a component
 * set, placing each chosen component in bit order. On each Position call it appends a scratch
 * vertex that holds the latest normal, colour and texture coordinates.
 */
#include "render/value_list.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <numeric>

namespace nt {

template <class I>
void T3dValueListImpl<I>::ResizeStorage(int32_t values) {
  // Negative sizes act as 0; resize zero-fills any new cells.
  const size_t wanted = size_t(std::max(values, 0));
  // Doubling underneath keeps a run of one-element appends linear overall.
  if (wanted > data_.capacity()) data_.reserve(std::max(wanted, 2 * data_.capacity()));
  data_.resize(wanted);
}

template <class I>
void T3dValueListImpl<I>::SetCapacity(int32_t n) {
  // Capacity is counted in elements, so storage holds n times stride cells; with no stride it
  // empties.
  ResizeStorage(std::max(n, 0) * stride_);
}

template <class I>
void T3dValueListImpl<I>::SetCount(int32_t n) {
  n = std::max(n, 0);
  // Growing past capacity sizes storage to exactly n elements; shrinking keeps storage and the old
  // cells.
  if (n > GetCapacity()) SetCapacity(n);
  countValues_ = n * stride_;
}

template <class I>
void T3dValueListImpl<I>::SetStride(int32_t n) {
  if (n < 0) return;
  // The first positive stride is taken as is; after that each element is reshaped at its end. For
  // example, 3 to 5 calls InsertValues(3, 2), appending two zero cells, and 5 to 3 calls
  // InsertValues(3, -2), dropping the last two.
  if (stride_ <= 0)
    stride_ = n;
  else
    InsertValues(std::min(n, stride_), n - stride_);
}

template <class I>
float* T3dValueListImpl<I>::GetData() {
  return data_.data();
}

template <class I>
int32_t T3dValueListImpl<I>::GetCapacity() {
  return stride_ > 0 ? int32_t(data_.size()) / stride_ : 0;
}

template <class I>
int32_t T3dValueListImpl<I>::GetCount() {
  return stride_ > 0 ? countValues_ / stride_ : 0;
}

template <class I>
int32_t T3dValueListImpl<I>::GetStride() {
  return stride_;
}

template <class I>
float* T3dValueListImpl<I>::Element(int32_t i) {
  // Bounded by capacity, not count, so reserved slots past the count are reachable.
  if (i < 0 || i >= GetCapacity()) return nullptr;
  return data_.data() + std::ptrdiff_t(i) * stride_;
}

template <class I>
void* T3dValueListImpl<I>::GetItem(int32_t i) {
  return Element(i);
}

template <class I>
void T3dValueListImpl<I>::SetItem(int32_t i, const void* src) {
  float* element = Element(i);
  // Copies a whole element, so src must hold stride floats.
  if (element && src) std::memcpy(element, src, size_t(stride_) * sizeof(float));
}

template <class I>
void T3dValueListImpl<I>::InsertValues(int32_t at, int32_t n) {
  if (stride_ <= 0 || n == 0) return;
  at = std::clamp(at, 0, stride_);
  // For stride 5, at 3 and n -4, this becomes -2.
  n = std::max(n, -(stride_ - at));  // cannot remove more cells than follow `at`
  const int32_t newStride = stride_ + n;
  const int32_t capacity = GetCapacity();
  const int32_t count = GetCount();
  // With stride 3, at 1 and n 2, cells 1 and 2 move to 3 and 4, leaving zeros at 1 and 2. With
  // stride 5, at 1 and n -2, cells 3 and 4 move to 1 and 2.
  const int32_t kept = n < 0 ? at - n : at;  // first old cell copied after the gap
  // Every allocated element is rebuilt, used or not, and the new cells start as zero.
  std::vector<float> widened(size_t(capacity) * size_t(newStride), 0.0f);
  for (int32_t e = 0; e < capacity; ++e) {
    const float* from = data_.data() + std::ptrdiff_t(e) * stride_;
    float* to = widened.data() + std::ptrdiff_t(e) * newStride;
    std::copy(from, from + at, to);
    std::copy(from + kept, from + stride_, to + at + std::max(n, 0));
  }
  data_ = std::move(widened);
  stride_ = newStride;
  countValues_ = count * newStride;
}

template <class I>
void T3dValueListImpl<I>::Add(const void* src) {
  const int32_t count = GetCount();
  SetCount(count + 1);  // grows a full list by exactly this one element
  SetItem(count, src);
}

// Explicit instantiations, so the member templates defined here exist for the four interfaces.
template class T3dValueListImpl<I3dValueList>;
template class T3dValueListImpl<I3dFaceList>;
template class T3dValueListImpl<I3dIndexList>;
template class T3dValueListImpl<I3dVertexList>;

// T3dFace is 56 bytes, or 14 cells; SetItem copies its integers into float cells bit for bit.
T3dFaceList::T3dFaceList() { SetStride(sizeof(T3dFace) / sizeof(float)); }

void T3dFaceList::AddFace(const T3dFace& f) { Add(&f); }

// Other fields keep their defaults, Group among them at -1.
void T3dFaceList::AddPrimitive(int32_t first, int32_t count, TPrimitiveKind kind) {
  T3dFace f;
  f.First = first;
  f.Count = count;
  f.Kind = kind;
  AddFace(f);
}

T3dIndexList::T3dIndexList() { SetStride(1); }

// The index's bits are copied into one float cell, not converted.
void T3dIndexList::AddIndex(int32_t i) { Add(&i); }

namespace {

// Cells per component in bit order; their sum, 78, sizes the scratch vertex.
constexpr int32_t ComponentSizes[VertexComponentCount] = {
    3, 4, 3, 1, 4, 4,        // position, attribute, normal, attribute, colour, attribute
    1, 2, 3, 4, 1, 2, 3, 4,  // texture units 0 and 1
    1, 2, 3, 4, 1, 2, 3, 4,  // units 2 and 3
    1, 2, 3, 4,              // unit 4
    1, 1, 1, 3, 3,           // attributes
};

// The two-coordinate texture component of a unit.
constexpr int TexCoord2Component(uint8_t unit) { return vcTex0Coord2 + 4 * unit; }
constexpr uint8_t TextureUnits = 5;

// Scratch vertex size: enough for every component at once.
constexpr size_t ScratchValues =
    std::accumulate(std::begin(ComponentSizes), std::end(ComponentSizes), size_t(0));

// Number of cells of a component.
int32_t ComponentSize(int component) {
  return component >= 0 && component < VertexComponentCount ? ComponentSizes[component] : 0;
}

}  // namespace

T3dVertexList::T3dVertexList() : current_(ScratchValues, 0.0f) { offsets_.fill(-1); }

int32_t T3dVertexList::GetOffset(int component) {
  return component >= 0 && component < VertexComponentCount ? offsets_[size_t(component)] : -1;
}

float* T3dVertexList::ComponentOf(int32_t i, int component) {
  const int32_t offset = GetOffset(component);
  // A stride changed behind the layout's back may no longer hold the component.
  if (offset < 0 || offset + ComponentSize(component) > GetStride()) return nullptr;
  float* element = Element(i);
  return element ? element + offset : nullptr;
}

TVec3f* T3dVertexList::GetPosition(int32_t i) {
  return reinterpret_cast<TVec3f*>(ComponentOf(i, vcPosition));
}
TVec3f* T3dVertexList::GetNormal(int32_t i) {
  return reinterpret_cast<TVec3f*>(ComponentOf(i, vcNormal));
}
TVec4f* T3dVertexList::GetColor(int32_t i) {
  return reinterpret_cast<TVec4f*>(ComponentOf(i, vcColor));
}
TVec2f* T3dVertexList::GetTexCoord(int32_t i) {
  return reinterpret_cast<TVec2f*>(ComponentOf(i, vcTex0Coord2));
}
TVec3f* T3dVertexList::GetExtraB(int32_t i) {
  return reinterpret_cast<TVec3f*>(ComponentOf(i, vcAttribB));
}
TVec3f* T3dVertexList::GetExtraA(int32_t i) {
  return reinterpret_cast<TVec3f*>(ComponentOf(i, vcAttribA));
}

void T3dVertexList::SetComponents(TVertexComponents s) {
  // Bits 31 and up are dropped; only bits 0 to 30 name components.
  components_ = s & ((TVertexComponents(1) << VertexComponentCount) - 1);
  UpdateLayout();
}

void T3dVertexList::UpdateLayout() {
  // Offsets follow bit order: position, normal and colour get 0, 3 and 6, with a stride of 10.
  int32_t sum = 0;
  for (int c = 0; c < VertexComponentCount; ++c) {
    if (components_ & (TVertexComponents(1) << c)) {
      offsets_[size_t(c)] = sum;
      sum += ComponentSizes[c];
    } else {
      offsets_[size_t(c)] = -1;
    }
  }
  // SetStride adds or drops cells at each element's end, not at a component's offset, so existing
  // elements keep their old leading cells.
  SetStride(sum);
}

void T3dVertexList::AddVertex() {
  // The stride can be set past the scratch vertex through the base interface.
  if (current_.size() < size_t(GetStride())) current_.resize(size_t(GetStride()), 0.0f);
  Add(current_.data());
}

TVertexComponents T3dVertexList::GetComponents() { return components_; }

void T3dVertexList::WriteCurrent(int component, std::initializer_list<float> values) {
  const int32_t offset = GetOffset(component);
  // A component outside the set is ignored. The scratch keeps its values between vertices, so a
  // colour set once carries to every later vertex.
  if (offset >= 0) std::copy(values.begin(), values.end(), current_.begin() + offset);
}

void T3dVertexList::Position(float x, float y, float z) {
  WriteCurrent(vcPosition, {x, y, z});
  // Only Position appends, so normal, colour and coordinates must be set before it.
  AddVertex();
}
void T3dVertexList::PositionV(const TVec3f& p) { Position(p.x, p.y, p.z); }

void T3dVertexList::Normal(float x, float y, float z) { WriteCurrent(vcNormal, {x, y, z}); }
void T3dVertexList::NormalV(const TVec3f& n) { Normal(n.x, n.y, n.z); }

void T3dVertexList::Color(float r, float g, float b, float a) {
  WriteCurrent(vcColor, {r, g, b, a});
}
void T3dVertexList::ColorV(const TVec4f& c) { Color(c.x, c.y, c.z, c.w); }

void T3dVertexList::TexCoord(uint8_t unit, float s, float t) {
  // Units from 5 up are ignored; unit 2, for example, writes component 15.
  if (unit < TextureUnits) WriteCurrent(TexCoord2Component(unit), {s, t});
}
void T3dVertexList::TexCoordV(uint8_t unit, const TVec2f& t) { TexCoord(unit, t.x, t.y); }

TRef<I3dValueList> CreateValueList() { return MakeRef<I3dValueList>(new T3dValueList); }
TRef<I3dFaceList> CreateFaceList() { return MakeRef<I3dFaceList>(new T3dFaceList); }
TRef<I3dIndexList> CreateIndexList() { return MakeRef<I3dIndexList>(new T3dIndexList); }
TRef<I3dVertexList> CreateVertexList() { return MakeRef<I3dVertexList>(new T3dVertexList); }

}  // namespace nt
