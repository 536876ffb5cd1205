// Immediate-mode attributes and indexed drawing of value lists.
#include <gtest/gtest.h>

#include "recorded_context.h"
#include "render/value_list.h"

namespace nt {
namespace {

using test::Address;
using test::TRecordedContext;
using TArgs = std::vector<double>;

TEST(ContextDraw, PackedColoursAreAARRGGBB) {
  TRecordedContext r("GL_EXT_secondary_color");
  // The packed colour is read as AARRGGBB: 0x80FF0000 gives red 255, green 0, blue 0 and alpha
  // 0x80 = 128, passed to glColor4ub in R, G, B, A order.
  r.Render().Color(0x80FF0000);
  // Secondary colours carry no alpha. 0x0000FF00 becomes 0, 255, 0, and SecondaryColor4f drops its
  // fourth value, 0.75.
  r.Render().SecondaryColor(0x0000FF00);
  r.Render().SecondaryColor4f(0.5f, 0.25f, 1, 0.75f);
  EXPECT_EQ(r.ArgsOf("glColor4ub")[0], (TArgs{255, 0, 0, 128}));
  EXPECT_EQ(r.ArgsOf("glSecondaryColor3ubEXT")[0], (TArgs{0, 255, 0}));
  EXPECT_EQ(r.ArgsOf("glSecondaryColor3fEXT")[0], (TArgs{0.5, 0.25, 1}));
}

TEST(ContextDraw, SecondaryColourWithoutEntryPointsDoesNothing) {
  test::TGLRecorder recorder;
  // With both extension entry points missing, the secondary-colour calls return without making any
  // library call.
  recorder.SetMissingEntryPoints({"glSecondaryColor3fEXT", "glSecondaryColor3ubEXT"});
  const test::TRecordingSetup setup = test::MakeRecordingSetup();
  setup.render->SecondaryColor(0xFFFFFFFF);
  setup.render->SecondaryColor4f(1, 1, 1, 1);
  EXPECT_TRUE(recorder.Calls().empty());
}

TEST(ContextDraw, TexCoordsGoToUnitZeroPlainlyAndToOtherUnitsBelowTheCount) {
  struct TCase {
    uint8_t unit;
    const char* call;  // null: no call
    TArgs args;
  };
  // Unit 0 uses the plain call. Unit 3 of 4 goes through the multitexture call with
  // GL_TEXTURE3_ARB in front of the values. Units 4 and 5 are at or above the count of 4, so they
  // are dropped.
  const TCase cases[] = {
      {0, "glTexCoord2f", {0.5, 0.25}},
      {3, "glMultiTexCoord2fARB", {GL_TEXTURE3_ARB, 0.5, 0.25}},
      {4, nullptr, {}},
      {5, nullptr, {}},
  };
  for (const TCase& c : cases) {
    TRecordedContext r("GL_ARB_multitexture", 4);
    r.Render().TexCoord2f(c.unit, 0.5f, 0.25f);
    if (!c.call) {
      EXPECT_TRUE(r.recorder.Calls().empty()) << int(c.unit);
      continue;
    }
    ASSERT_EQ(r.recorder.Calls().size(), 1u) << int(c.unit);
    EXPECT_EQ(r.recorder.Calls()[0].name, c.call);
    EXPECT_EQ(r.recorder.Calls()[0].args, c.args);
  }
}

TEST(ContextDraw, EveryTexCoordArityReachesItsCall) {
  TRecordedContext r("GL_ARB_multitexture", 2);
  r.Render().TexCoord1f(1, 1);
  r.Render().TexCoord3f(1, 1, 2, 3);
  r.Render().TexCoord4f(0, 1, 2, 3, 4);
  // Unit 1 takes the multitexture form for one and for three values, while unit 0 takes the plain
  // four-value call.
  EXPECT_EQ(r.recorder.Names(),
            (std::vector<std::string>{"glMultiTexCoord1fARB", "glMultiTexCoord3fARB", "glTexCoord4f"}));
  EXPECT_EQ(r.ArgsOf("glTexCoord4f")[0], (TArgs{1, 2, 3, 4}));
}

// Builds a one-vertex list, placed at the origin, with the given components for the pointer tests.
TRef<I3dVertexList> ListWith(std::initializer_list<int> components) {
  TRef<I3dVertexList> list = CreateVertexList();
  list->SetComponents(VertexSet(components));
  list->Position(0, 0, 0);
  return list;
}

TEST(ContextDraw, PositionAndNormalArePointedAtTheirOffsets) {
  TRecordedContext r;
  const TRef<I3dVertexList> list = ListWith({vcPosition, vcNormal});
  r.Render().SetVertexList(list.get());
  const float* data = list->GetData();
  // Position and normal take three floats each, so the stride is 6 × 4 = 24 bytes and the normal
  // starts three floats into the data.
  EXPECT_EQ(r.ArgsOf("glVertexPointer")[0], (TArgs{3, GL_FLOAT, 24, Address(data)}));
  EXPECT_EQ(r.ArgsOf("glNormalPointer")[0], (TArgs{GL_FLOAT, 24, Address(data + 3)}));
  EXPECT_EQ(r.ArgsOf("glEnableClientState"), (std::vector<TArgs>{{GL_VERTEX_ARRAY}, {GL_NORMAL_ARRAY}}));
  EXPECT_EQ(r.recorder.Count("glColorPointer"), 0u);
}

TEST(ContextDraw, ColourEnablesColourMaterial) {
  TRecordedContext r;
  const TRef<I3dVertexList> list = ListWith({vcPosition, vcNormal, vcColor});
  r.Render().SetVertexList(list.get());
  // Adding a four-float colour makes the stride 3 + 3 + 4 = 10 floats, or 40 bytes, with the
  // colour at float 6. A colour array also enables GL_COLOR_MATERIAL.
  EXPECT_EQ(r.ArgsOf("glColorPointer")[0], (TArgs{4, GL_FLOAT, 40, Address(list->GetData() + 6)}));
  EXPECT_EQ(r.ArgsOf("glEnable")[0], TArgs{GL_COLOR_MATERIAL});
}

TEST(ContextDraw, TexCoordsFeedThreeUnitsFromTheListsOwnOffset) {
  TRecordedContext r("GL_ARB_multitexture", 4);
  // Without normal and colour the coordinates sit at value 3, not 10.
  const TRef<I3dVertexList> list = ListWith({vcPosition, vcTex0Coord2});
  r.Render().SetVertexList(list.get());
  const auto pointers = r.ArgsOf("glTexCoordPointer");
  ASSERT_EQ(pointers.size(), 3u);
  // Position plus two texture floats give a 20-byte stride. The same pointer is set on units 0, 1
  // and 2, each selected through glClientActiveTextureARB, although four units exist.
  for (const TArgs& p : pointers) EXPECT_EQ(p, (TArgs{2, GL_FLOAT, 20, Address(list->GetData() + 3)}));
  EXPECT_EQ(r.ArgsOf("glClientActiveTextureARB"),
            (std::vector<TArgs>{{GL_TEXTURE0_ARB}, {GL_TEXTURE1_ARB}, {GL_TEXTURE2_ARB}}));
}

TEST(ContextDraw, DrawIndexedDrawsTheBatchFromTheIndexList) {
  TRecordedContext r;
  const TRef<I3dIndexList> indices = CreateIndexList();
  for (int i = 0; i < 6; ++i) indices->AddIndex(i);
  T3dFace batch;
  batch.First = 2;
  batch.Count = 3;
  batch.Kind = pkTriangleFan;

  // Without an index list, DrawIndexed makes no call.
  r.Render().DrawIndexed(&batch);
  EXPECT_TRUE(r.recorder.Calls().empty()) << "no index list yet";

  r.Render().SetIndexList(indices.get());
  r.Render().DrawIndexed(&batch);
  // The batch draws Count = 3 indices starting at First = 2, so the pointer is the index data plus
  // 2, and the fan kind maps to GL_TRIANGLE_FAN.
  EXPECT_EQ(r.ArgsOf("glDrawElements")[0],
            (TArgs{GL_TRIANGLE_FAN, 3, GL_UNSIGNED_INT, Address(indices->GetData() + 2)}));
}

}  // namespace
}  // namespace nt
