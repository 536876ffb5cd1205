/*
 * Tests the value-list family of the render layer: a plain list of float elements of one stride,
 * and the face, index and vertex lists that answer the same interface. Each test builds a fresh
 * list through its Create function and reads it back through GetItem, GetCount and GetCapacity.
 * The Element helper turns one element into a vector so that whole elements compare at once. The
 * vertex tests follow a fixed call order: SetComponents fixes the layout, the setters fill a
 * scratch vertex, and Position or AddVertex appends that vertex.
 */
#include "render/value_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace nt {
namespace {

// Copies GetStride floats starting at element i. An index that GetItem refuses yields an empty
// vector, so an out-of-range read fails the comparison instead of reading outside the storage.
std::vector<float> Element(I3dValueList& list, int32_t i) {
  const float* p = static_cast<const float*>(list.GetItem(i));
  return p ? std::vector<float>(p, p + list.GetStride()) : std::vector<float>{};
}

TEST(ValueList, NewListIsEmptyAndTakesItsFirstStride) {
  const TRef<I3dValueList> list = CreateValueList();
  EXPECT_EQ(list->GetStride(), 0);
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetCapacity(), 0);
  // Setting the stride on an empty list allocates nothing, so GetItem(0) has no storage to point
  // into and returns null.
  list->SetStride(6);
  EXPECT_EQ(list->GetStride(), 6);
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetCapacity(), 0);
  EXPECT_EQ(list->GetItem(0), nullptr);
}

TEST(ValueList, AddGrowsByOneElementAndKeepsEveryValue) {
  const TRef<I3dValueList> list = CreateValueList();
  list->SetStride(2);
  for (int i = 0; i < 3; ++i) {
    const float v[] = {float(i), float(-i)};
    list->Add(v);
  }
  // After three Adds the capacity equals the count, with no spare room that callers can see.
  EXPECT_EQ(list->GetCapacity(), 3);
  EXPECT_EQ(list->GetCount(), 3);
  // Many more appends: what callers observe still grows one by one, and the
  // storage moves underneath without losing values.
  for (int i = 3; i < 2000; ++i) {
    const float v[] = {float(i), float(-i)};
    list->Add(v);
    // Checked on every append: whatever the storage does internally, the reported capacity stays
    // exactly i + 1.
    ASSERT_EQ(list->GetCapacity(), i + 1);
  }
  for (int i = 0; i < 2000; ++i)
    ASSERT_EQ(Element(*list, i), (std::vector<float>{float(i), float(-i)}));
  // GetData and GetItem(0) address the same first float.
  EXPECT_EQ(list->GetData(), list->GetItem(0));
}

TEST(ValueList, StorageBoundsAreRespected) {
  const TRef<I3dValueList> list = CreateValueList();
  list->SetStride(3);
  // SetCount past the capacity of 0 grows the capacity to match, so element 3 becomes addressable.
  list->SetCount(4);  // beyond the capacity: the storage follows
  EXPECT_EQ(list->GetCapacity(), 4);
  ASSERT_NE(list->GetItem(3), nullptr);

  list->SetCapacity(2);  // the count is not clipped
  EXPECT_EQ(list->GetCount(), 4);
  // Index 2 is at or past the new capacity of 2, so it has no address even though the count is
  // still 4.
  EXPECT_EQ(list->GetItem(2), nullptr);
  EXPECT_EQ(list->GetItem(-1), nullptr);
  const float v[] = {1, 2, 3};
  list->SetItem(2, v);  // outside the storage: ignored
  list->SetItem(1, v);
  EXPECT_EQ(Element(*list, 1), (std::vector<float>{1, 2, 3}));

  // Growing back to 4 must zero cells 2 and 3, not expose the values the old storage held.
  list->SetCapacity(4);  // regrown cells are zero, not stale
  EXPECT_EQ(Element(*list, 3), (std::vector<float>{0, 0, 0}));
}

// InsertValues(at, n) changes the stride of every element. Positive n inserts n zeros at position
// at, and negative n removes values. For example, with stride 3 the element {1,2,3} with at 1 and
// n 2 becomes {1,0,0,2,3}, stride 5. Removing 5 values at position 2 removes only the one value
// that follows, which leaves {1,2}. The count and capacity stay at 2 in every case.
TEST(ValueList, ChangingTheStrideRelaysEveryElement) {
  const struct {
    const char* what;
    int32_t at, n;
    std::vector<float> first, second;
  } cases[] = {
      {"insert inside", 1, 2, {1, 0, 0, 2, 3}, {4, 0, 0, 5, 6}},
      {"insert at the front", 0, 1, {0, 1, 2, 3}, {0, 4, 5, 6}},
      {"append at the stride", 3, 1, {1, 2, 3, 0}, {4, 5, 6, 0}},
      {"position past the stride appends", 9, 1, {1, 2, 3, 0}, {4, 5, 6, 0}},
      {"remove inside", 1, -1, {1, 3}, {4, 6}},
      {"remove no more than follows", 2, -5, {1, 2}, {4, 5}},
  };
  for (const auto& c : cases) {
    const TRef<I3dValueList> list = CreateValueList();
    list->SetStride(3);
    // Two distinct elements show that the relayout reaches each one, not only the first.
    const float a[] = {1, 2, 3}, b[] = {4, 5, 6};
    list->Add(a);
    list->Add(b);
    list->InsertValues(c.at, c.n);
    EXPECT_EQ(list->GetStride(), int32_t(c.first.size())) << c.what;
    EXPECT_EQ(list->GetCount(), 2) << c.what;
    EXPECT_EQ(list->GetCapacity(), 2) << c.what;
    EXPECT_EQ(Element(*list, 0), c.first) << c.what;
    EXPECT_EQ(Element(*list, 1), c.second) << c.what;
  }
}

TEST(ValueList, SetStrideWidensOrCutsAtTheEnd) {
  const TRef<I3dValueList> list = CreateValueList();
  // Going from stride 2 to 4 pads the end of each element with zeros, and going to 1 keeps only
  // the first value.
  list->SetStride(2);
  const float a[] = {1, 2};
  list->Add(a);
  list->SetStride(4);
  EXPECT_EQ(Element(*list, 0), (std::vector<float>{1, 2, 0, 0}));
  list->SetStride(1);
  EXPECT_EQ(Element(*list, 0), (std::vector<float>{1}));
  // A negative stride is ignored, so the stride stays 1.
  list->SetStride(-1);
  EXPECT_EQ(list->GetStride(), 1);
}

TEST(FaceList, AnswersItsOwnAndTheValueListInterface) {
  const TRef<I3dFaceList> faces = CreateFaceList();
  // A face list starts with a stride of 14 floats per face.
  EXPECT_EQ(faces->GetStride(), 14);
  // QueryAs shows the face list answers for itself, the value-list interface and the base
  // interface. It refuses the index and vertex interfaces, and a value-list view can be queried
  // back to the face list.
  const TRef<I3dValueList> values = QueryAs<I3dValueList>(faces);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->GetStride(), 14);
  EXPECT_TRUE(QueryAs<IUnknownBase>(faces));
  EXPECT_FALSE(QueryAs<I3dIndexList>(faces));
  EXPECT_FALSE(QueryAs<I3dVertexList>(faces));
  EXPECT_TRUE(QueryAs<I3dFaceList>(values));
}

TEST(FaceList, ElementsAreDrawBatches) {
  const TRef<I3dFaceList> faces = CreateFaceList();
  T3dFace custom;
  custom.A = {1, 2, 3};
  custom.Group = 7;
  faces->AddFace(custom);
  // AddPrimitive appends an element that describes a draw range (first 5, count 12, triangle
  // strip) rather than a triangle.
  faces->AddPrimitive(5, 12, pkTriangleStrip);
  ASSERT_EQ(faces->GetCount(), 2);

  const auto* first = static_cast<const T3dFace*>(faces->GetItem(0));
  EXPECT_EQ(first->A.z, 3);
  EXPECT_EQ(first->Group, 7);

  const auto* batch = static_cast<const T3dFace*>(faces->GetItem(1));
  EXPECT_EQ(batch->First, 5);
  EXPECT_EQ(batch->Count, 12);
  // Only the low byte of Kind is compared with the primitive kind.
  EXPECT_EQ(batch->Kind & 0xFF, pkTriangleStrip);
  EXPECT_EQ(batch->Reserved, 0);
  // A primitive batch gets Group -1 and zeroed corners A to C, so it does not carry stale values
  // from a custom face.
  EXPECT_EQ(batch->Group, -1);
  EXPECT_EQ(batch->A.x, 0);
  EXPECT_EQ(batch->C.z, 0);
}

TEST(IndexList, IndicesKeepTheirBitsThroughGrowth) {
  const TRef<I3dIndexList> indices = CreateIndexList();
  // Each index occupies one float-sized cell.
  EXPECT_EQ(indices->GetStride(), 1);
  // -1 and 0x7FC00001 are NaN patterns as floats; they must come back exactly.
  const int32_t values[] = {0, 1, -1, 0x7FC00001, 0x7FFFFFFF, 42};
  for (int32_t v : values) indices->AddIndex(v);
  // The 500 extra indices force the storage to grow after the first six are stored.
  for (int i = 0; i < 500; ++i) indices->AddIndex(i);
  for (size_t i = 0; i < std::size(values); ++i) {
    int32_t stored;
    // Reading the stored bits through memcpy compares the int32 exactly, without any float
    // conversion of the NaN patterns.
    std::memcpy(&stored, indices->GetItem(int32_t(i)), sizeof stored);
    EXPECT_EQ(stored, values[i]);
  }
}

// The stride is the sum of the widths of the chosen components, laid out in component order, and
// absent components report offset -1. For example, position 3 plus colour 4 puts the unit-0
// coordinates at offset 7, for a stride of 9. Bit 31 is masked off the stored set, and
// out-of-range component numbers such as -1 or 31 also report -1.
TEST(VertexList, LayoutFollowsComponentOrder) {
  const struct {
    const char* what;
    TVertexComponents set;
    int32_t stride;
    std::vector<std::pair<int, int32_t>> offsets;
  } cases[] = {
      {"position and normal",
       VertexSet({vcPosition, vcNormal}),
       6,
       {{vcPosition, 0}, {vcNormal, 3}}},
      {"position, colour, unit 0 st",
       VertexSet({vcPosition, vcColor, vcTex0Coord2}),
       9,
       {{vcPosition, 0}, {vcColor, 3}, {vcTex0Coord2, 7}, {vcNormal, -1}}},
      {"attributes",
       VertexSet({vcAttrib4A, vcAttrib1, vcAttribB}),
       8,
       {{vcAttrib4A, 0}, {vcAttrib1, 4}, {vcAttribB, 5}, {vcPosition, -1}}},
      {"everything", 0x7FFFFFFF, 78, {{vcAttribA, 72}, {vcAttribB, 75}}},
      {"bit 31 is no component", 0x80000000u | VertexSet({vcNormal}), 3, {{vcNormal, 0}}},
      {"nothing", 0, 0, {{vcPosition, -1}, {-1, -1}, {31, -1}}},
  };
  for (const auto& c : cases) {
    const TRef<I3dVertexList> list = CreateVertexList();
    list->SetComponents(c.set);
    EXPECT_EQ(list->GetStride(), c.stride) << c.what;
    EXPECT_EQ(list->GetComponents(), c.set & 0x7FFFFFFF) << c.what;
    for (auto [component, offset] : c.offsets)
      EXPECT_EQ(list->GetOffset(component), offset) << c.what;
  }
}

TEST(VertexList, SettersAssembleAndPositionCommits) {
  const TRef<I3dVertexList> list = CreateVertexList();
  // The layout is position 3, normal 3, colour 4, then two coordinates each for units 0 and 1,
  // giving 14 floats.
  list->SetComponents(VertexSet({vcPosition, vcNormal, vcColor, vcTex0Coord2, vcTex1Coord2}));
  list->NormalV({0, 0, 1});
  list->ColorV({0.1f, 0.2f, 0.3f, 0.4f});
  list->TexCoordV(0, {0.5f, 0.75f});
  list->TexCoord(1, 2, 3);
  // Texture unit 5 is not part of the set, so this call changes nothing.
  list->TexCoord(5, 9, 9);  // no such unit
  // The setters only fill the scratch vertex, and nothing is appended until a Position call.
  EXPECT_EQ(list->GetCount(), 0);
  list->Position(1, 2, 3);
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_EQ(Element(*list, 0),
            (std::vector<float>{1, 2, 3, 0, 0, 1, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.75f, 2, 3}));

  // The scratch vertex carries over: a second vertex only moves.
  list->PositionV({4, 5, 6});
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->GetPosition(1)->x, 4);
  EXPECT_EQ(list->GetNormal(1)->z, 1);
  EXPECT_EQ(list->GetColor(1)->w, 0.4f);
  EXPECT_EQ(list->GetTexCoord(1)->y, 0.75f);
}

TEST(VertexList, AbsentComponentsAreIgnoredAndHaveNoAddress) {
  const TRef<I3dVertexList> list = CreateVertexList();
  // With only colour in the set, the normal and texture setters have nowhere to write.
  list->SetComponents(VertexSet({vcColor}));
  list->Normal(7, 7, 7);
  list->TexCoord(0, 7, 7);
  list->Color(1, 0, 0, 1);
  list->Position(9, 9, 9);  // still commits the vertex
  ASSERT_EQ(list->GetCount(), 1);
  // The element is exactly the colour, so the ignored position and normal values did not leak into
  // it.
  EXPECT_EQ(Element(*list, 0), (std::vector<float>{1, 0, 0, 1}));
  EXPECT_EQ(list->GetPosition(0), nullptr);
  EXPECT_EQ(list->GetNormal(0), nullptr);
  EXPECT_EQ(list->GetTexCoord(0), nullptr);
  EXPECT_EQ(list->GetExtraA(0), nullptr);
  EXPECT_EQ(list->GetExtraB(0), nullptr);
  ASSERT_NE(list->GetColor(0), nullptr);
  EXPECT_EQ(list->GetColor(1), nullptr);  // past the storage
}

TEST(VertexList, ExtraAttributesAreAddressed) {
  const TRef<I3dVertexList> list = CreateVertexList();
  // The layout is position, then AttribA at 3 and AttribB at 6, three floats each, so y of A is
  // float 4 and z of B is float 8.
  list->SetComponents(VertexSet({vcPosition, vcAttribA, vcAttribB}));
  list->Position(0, 0, 0);
  list->GetExtraA(0)->y = 5;
  list->GetExtraB(0)->z = 6;
  EXPECT_EQ(Element(*list, 0), (std::vector<float>{0, 0, 0, 0, 5, 0, 0, 0, 6}));
}

TEST(VertexList, TheScratchVertexHoldsEveryComponentAtOnce) {
  const TRef<I3dVertexList> list = CreateVertexList();
  // All 31 component bits at once, which is the largest possible layout.
  list->SetComponents(0x7FFFFFFF);
  list->TexCoord(4, 0.25f, 0.5f);  // the last component a setter writes
  list->Position(1, 2, 3);
  const float* values = static_cast<const float*>(list->GetItem(0));
  // The unit-4 coordinates sit at offset 60 in that layout, and a setter must reach them through
  // the scratch vertex without being cut short.
  const int32_t offset = list->GetOffset(vcTex4Coord2);
  ASSERT_EQ(offset, 60);
  EXPECT_EQ(values[offset], 0.25f);
  EXPECT_EQ(values[offset + 1], 0.5f);
}

TEST(VertexList, AStrideBeyondTheScratchVertexStillAppends) {
  const TRef<I3dVertexList> list = CreateVertexList();
  // A stride of 150 is set directly, without any components.
  list->SetStride(150);
  list->AddVertex();
  EXPECT_EQ(list->GetCount(), 1);
  // The element is still appended, and its last float, which lies past anything the setters write,
  // reads as zero.
  EXPECT_EQ(static_cast<const float*>(list->GetItem(0))[149], 0);
}

}  // namespace
}  // namespace nt
