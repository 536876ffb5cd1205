/*
 * Tests Tv3dObject, which keeps vertex, index and face lists. Draw gives the vertex and index
 * lists to its render interface and then draws only the first face as one indexed batch.
 * TRecordingRender logs the name of each list call and records any immediate-mode call as
 * "unexpected", so the call sequence shows what Draw did. SetRender keeps a counted reference, and
 * an object that is not a render, or null, leaves Draw with nothing to call.
 */
#include "render/mesh_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/value_list.h"

namespace nt {
namespace {

// Records the list calls; immediate-mode drawing is not expected here.
class TRecordingRender final : public TInterfacedObject<I3dRender> {
 public:
  // Names of the calls received, in order.
  std::vector<std::string> calls;
  I3dVertexList* vertices = nullptr;
  // The lists last handed over, kept to compare with the mesh's own lists.
  I3dIndexList* indices = nullptr;
  // A copy of the face passed to DrawIndexed.
  T3dFace batch;

  void SetVertexList(I3dVertexList* list) override {
    calls.push_back("SetVertexList");
    vertices = list;
  }
  void SetIndexList(I3dIndexList* list) override {
    calls.push_back("SetIndexList");
    indices = list;
  }
  void DrawIndexed(const T3dFace* face) override {
    calls.push_back("DrawIndexed");
    // The face is copied so the test can inspect it after Draw returns without relying on the
    // pointer.
    batch = *face;
  }
  void BeginPoly(int32_t, TPrimitiveKind, int32_t) override { Unexpected(); }
  void Vertex3f(float, float, float) override { Unexpected(); }
  void Vertex4f(float, float, float, float) override { Unexpected(); }
  void Normal3f(float, float, float) override { Unexpected(); }
  void Color4f(float, float, float, float) override { Unexpected(); }
  void Color(uint32_t) override { Unexpected(); }
  void SecondaryColor4f(float, float, float, float) override { Unexpected(); }
  void SecondaryColor(uint32_t) override { Unexpected(); }
  void TexCoord1f(uint8_t, float) override { Unexpected(); }
  void TexCoord2f(uint8_t, float, float) override { Unexpected(); }
  void TexCoord3f(uint8_t, float, float, float) override { Unexpected(); }
  void TexCoord4f(uint8_t, float, float, float, float) override { Unexpected(); }
  void EndPoly() override { Unexpected(); }

 private:
  // This logs a marker instead of failing, so the position of a stray call within the sequence
  // stays visible.
  void Unexpected() { calls.push_back("unexpected"); }
};

TEST(MeshObject, DrawSetsTheListsAndDrawsTheFirstFace) {
  const TRef<TRecordingRender> render = MakeRef(new TRecordingRender);
  Tv3dObject mesh;
  // Each vertex gets its normal and then its position, matching the two components declared here.
  mesh.Vertices()->SetComponents(VertexSet({vcPosition, vcNormal}));
  for (int i = 0; i < 3; ++i) {
    mesh.Vertices()->NormalV({0, 0, 1});
    mesh.Vertices()->PositionV({float(i), 0, 0});
    mesh.Indices()->AddIndex(i);
  }
  mesh.Faces()->AddPrimitive(0, 3, pkTriangles);
  // A second face exists, so the test shows that Draw ignores everything after the first one.
  mesh.Faces()->AddPrimitive(3, 6, pkLines);  // only the first batch is drawn

  mesh.SetRender(render.get());
  mesh.Draw();
  EXPECT_EQ(render->calls,
            (std::vector<std::string>{"SetVertexList", "SetIndexList", "DrawIndexed"}));
  EXPECT_EQ(render->vertices, mesh.Vertices());
  EXPECT_EQ(render->indices, mesh.Indices());
  EXPECT_EQ(render->batch.First, 0);
  EXPECT_EQ(render->batch.Count, 3);
  EXPECT_EQ(render->batch.Kind, pkTriangles);
}

TEST(MeshObject, NothingIsDrawnWithoutARenderInterfaceOrAFace) {
  const TRef<TRecordingRender> render = MakeRef(new TRecordingRender);
  Tv3dObject mesh;
  mesh.SetRender(render.get());
  mesh.Draw();  // no face yet: the lists are set, no batch is drawn
  EXPECT_EQ(render->calls, (std::vector<std::string>{"SetVertexList", "SetIndexList"}));

  render->calls.clear();
  mesh.Faces()->AddPrimitive(0, 0, pkTriangles);
  const TRef<I3dValueList> notARender = CreateValueList();
  // The value list is not a render, so setting it, and then null, leaves Draw with nothing to
  // call. The recording render has already been replaced, so nothing reaches it.
  mesh.SetRender(notARender.get());
  mesh.Draw();
  mesh.SetRender(nullptr);
  mesh.Draw();
  EXPECT_TRUE(render->calls.empty());
}

TEST(MeshObject, HoldsACountedReferenceToItsRender) {
  const TRef<TRecordingRender> render = MakeRef(new TRecordingRender);
  {
    Tv3dObject mesh;
    mesh.SetRender(render.get());
    // The two references are the test's TRef and the one the mesh holds.
    EXPECT_EQ(render->RefCount(), 2);
    mesh.SetRender(render.get());  // replacing with itself keeps one reference
    EXPECT_EQ(render->RefCount(), 2);
  }
  // Destroying the mesh released its reference.
  EXPECT_EQ(render->RefCount(), 1);
}

}  // namespace
}  // namespace nt
