/*
 * Tests TgrPrimitive on its own: how format flags lay out the floats of a vertex, the setters and
 * normal builders that work within that layout, and how PreparePaint picks a paint path. Each
 * paint path's OpenGL calls are captured by test::TGLRecorder and compared with the calls
 * expected. Display list compiling, saving into a mesh chunk, and copying are also covered. Every
 * test builds its own mesh.
 */
#include "scene/primitive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/exception.h"
#include "resources/stream.h"
#include "scene/chunk_format.h"
#include "support/gl_recorder.h"

namespace nt {
namespace {

// Each present component follows the previous one in table order, and an absent component reports
// the offset where the next one would go. With 0x0A, the 3-float position and the normal at 3 give
// a stride of 6, and every later offset is 6.
TEST(TgrPrimitive, LaysComponentsOutInTableOrder) {
  const struct {
    uint32_t flags;
    int32_t stride, normal, colour, texture0, texture1, texture2, texture3, texture4;
  } cases[] = {
      {0x0A, 6, 3, 6, 6, 6, 6, 6, 6},
      {0x4A, 8, 3, 6, 6, 8, 8, 8, 8},
      {0x100A, 14, 3, 6, 6, 6, 6, 6, 14},
      {0x200A | 0x80, 21, 3, 6, 6, 9, 9, 9, 21},  // set 3 with three coordinates takes 12
      {0x4 | 0x8 | 0x20 | 0x200 | 0x400, 16, 4, 7, 11, 11, 14, 16, 16},
      {0x1 | 0x400000, 2, 2, 2, 2, 2, 2, 2, 2},
  };
  for (const auto& c : cases) {
    TgrPrimitive mesh;
    mesh.SetFormat(c.flags);
    EXPECT_EQ(mesh.Stride(), c.stride) << std::hex << c.flags;
    const int32_t offsets[] = {c.normal, c.colour, c.texture0, c.texture1, c.texture2, c.texture3, c.texture4};
    // Walks the parts from vpNormal to vpTexture0 + 4 as consecutive values, indexing offsets from
    // vpNormal.
    for (int part = vpNormal; part <= vpTexture0 + 4; ++part) {
      EXPECT_EQ(mesh.Offset(part), offsets[part - vpNormal]) << std::hex << c.flags << " part " << part;
    }
  }
}

TEST(TgrPrimitive, NewMeshHasThreeFloatPositionsAndPaintsPlainly) {
  TgrPrimitive mesh;
  EXPECT_EQ(mesh.Format(), vfPosition3 | vfNewMesh);
  EXPECT_EQ(mesh.Stride(), 3);
  // A mesh that has not been prepared paints through the plain path.
  EXPECT_EQ(mesh.PaintPath(), TPaintPath::Plain);
  EXPECT_TRUE(mesh.Visible());
}

// The positions are 4 floats wide, so the 3-float SetPosition is ignored, as is SetNormal with no
// normal present. Two vertices of 4 zeros remain, 8 floats.
TEST(TgrPrimitive, SettersIgnoreWhatTheLayoutLacks) {
  TgrPrimitive mesh;
  mesh.SetFormat(vfPosition4);
  mesh.SetVertexCount(2);
  mesh.SetPosition(0, 1, 2, 3);
  mesh.SetNormal(0, 1, 0, 0);
  EXPECT_EQ(std::vector<float>(mesh.Vertices().begin(), mesh.Vertices().end()), std::vector<float>(8, 0));

  mesh.SetFormat(vfPosition3 | vfNormal);
  // Vertex 2 is past the 2 vertices and is ignored, so VertexPosition(2) returns null.
  mesh.SetPosition(2, 1, 1, 1);  // beyond the vertices
  mesh.SetPosition(1, 4, 5, 6);
  mesh.SetNormal(1, 0, 1, 0);
  EXPECT_EQ(mesh.PositionOf(1).y, 5);
  EXPECT_EQ(mesh.NormalOf(1).y, 1);
  EXPECT_EQ(mesh.VertexPosition(2), nullptr);
}

// Narrowing 4-float positions to 3 keeps the stride at 7. Widening 2-float positions to 3 grows
// each vertex, so 3 vertices take 9 floats.
TEST(TgrPrimitive, NarrowingKeepsTheLayoutWideningMakesRoom) {
  TgrPrimitive mesh;
  mesh.SetFormat(vfPosition4 | vfNormal);
  mesh.SetVertexCount(1);
  mesh.UseXYZ();
  EXPECT_EQ(mesh.Stride(), 7);
  mesh.SetPosition(0, 1, 2, 3);
  EXPECT_EQ(mesh.PositionOf(0).z, 3);

  TgrPrimitive flat;
  flat.SetFormat(vfPosition2);
  flat.SetVertexCount(3);
  flat.UseXYZ();
  EXPECT_EQ(flat.Stride(), 3);
  EXPECT_EQ(flat.Vertices().size(), 9u);
}

TEST(TgrPrimitive, FaceNormalsAndTheirGuards) {
  const TVec3f n = TgrPrimitive::FaceNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  // The right-handed cross product (b - a) x (c - a) would be +z here, but the expected result is
  // -z.
  EXPECT_FLOAT_EQ(n.z, -1);
  // Collinear points give a zero vector rather than a normalised NaN.
  const TVec3f degenerate = TgrPrimitive::FaceNormal({1, 1, 1}, {1, 1, 1}, {2, 2, 2});
  EXPECT_EQ(degenerate.x, 0);
  EXPECT_EQ(degenerate.y, 0);
  EXPECT_EQ(degenerate.z, 0);

  // Seven vertices: two whole triangles; the seventh keeps its normal.
  TgrPrimitive mesh;
  mesh.SetFormat(vfPosition3 | vfNormal);
  mesh.SetVertexCount(7);
  // The positions repeat (0,0,0), (1,0,0), (0,1,0), so every whole triangle faces -z.
  for (int i = 0; i < 7; ++i) mesh.SetPosition(i, float(i % 3 == 1), float(i % 3 == 2), 0);
  mesh.SetNormal(6, 0, 1, 0);
  mesh.FlatNormals();
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(mesh.NormalOf(i).z, -1) << i;
  EXPECT_EQ(mesh.NormalOf(6).y, 1);
}

TEST(TgrPrimitive, SmoothNormalsAverageWholeTrianglesOnly) {
  TgrPrimitive mesh;
  mesh.SetFormat(vfPosition3 | vfNormal);
  mesh.SetVertexCount(4);
  mesh.SetPosition(1, 1, 0, 0);
  mesh.SetPosition(2, 0, 1, 0);
  mesh.SetPosition(3, 0, 0, 1);
  // Triangles (0 1 2) with normal -z and (0 3 1) with normal -y, one naming
  // a vertex that does not exist, and a stray index.
  mesh.SetExtraIndexCount(10);
  // The triple (9 3 1) names vertex 9 of 4 and is skipped. The last index, 2, makes no whole
  // triangle.
  const int32_t extra[] = {0, 1, 2, 0, 3, 1, 9, 3, 1, 2};
  std::copy(std::begin(extra), std::end(extra), mesh.ExtraIndices().begin());
  mesh.SmoothNormals();
  const float k = 1 / std::sqrt(2.0f);
  // Vertices 0 and 1 sit in both triangles, so -z and -y average to (0, -k, -k) with k =
  // 1/sqrt(2). Vertices 2 and 3 sit in one triangle each.
  EXPECT_NEAR(mesh.NormalOf(0).y, -k, 1e-6);
  EXPECT_NEAR(mesh.NormalOf(0).z, -k, 1e-6);
  EXPECT_NEAR(mesh.NormalOf(2).z, -1, 1e-6);
  EXPECT_NEAR(mesh.NormalOf(3).y, -1, 1e-6);
}

// With no indices, the fake array is used whatever the groups. Indices without groups give the
// vertex array. Groups give faces, or material faces when a material tree is set.
TEST(TgrPrimitive, ChoosesItsPaintPath) {
  const struct {
    int32_t indices, groups;
    bool tree;
    TPaintPath path;
  } cases[] = {
      {0, 0, false, TPaintPath::FakeArray},   {0, 2, true, TPaintPath::FakeArray},
      {3, 0, true, TPaintPath::VertexArray},  {3, 1, false, TPaintPath::Faces},
      {3, 1, true, TPaintPath::MaterialFaces},
  };
  for (const auto& c : cases) {
    TgrPrimitive mesh;
    mesh.SetIndexCount(c.indices);
    mesh.SetGroupCount(c.groups);
    if (c.tree) mesh.SetMaterialTree(MakeNode<TgrTree>());
    mesh.PreparePaint();
    EXPECT_EQ(mesh.PaintPath(), c.path) << c.indices << " " << c.groups << " " << c.tree;
  }
}

TEST(TgrPrimitive, FakeArrayDrawsEveryVertexAsTriangles) {
  test::TGLRecorder rec;
  TgrPrimitive mesh;
  mesh.SetVertexCount(6);
  mesh.PreparePaint();
  mesh.Action();
  const auto draws = rec.Named("glDrawArrays");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].args, (std::vector<double>{GL_TRIANGLES, 0, 6}));
  // Three floats of 4 bytes each make 12.
  EXPECT_EQ(rec.Named("glVertexPointer")[0].args[2], 12);  // stride in bytes
}

// Where a format sets both sizes of a component the layout reserves the larger
// one, but the paint calls test the flags in their own order.
TEST(TgrPrimitive, PaintCallsSizeComponentsByTheirOwnFlagOrder) {
  const uint32_t both = vfPosition3 | vfPosition4 | vfColor3 | vfColor4 | TextureFlag(0, 2) | TextureFlag(0, 3);
  const struct {
    uint32_t flags;
    TPaintPath path;
    double vertex, colour, texture;  // components given to the array pointers
  } arrays[] = {
      {vfPosition4 | vfColor3 | TextureFlag(0, 3), TPaintPath::FakeArray, 4, 3, 2},
      {vfPosition4 | vfColor3 | TextureFlag(0, 3), TPaintPath::Faces, 4, 3, 3},
      {vfPosition2 | vfColor4 | TextureFlag(0, 2), TPaintPath::Faces, 2, 4, 2},
      {both, TPaintPath::FakeArray, 3, 4, 2},
      {both, TPaintPath::Faces, 3, 4, 2},
  };
  for (const auto& c : arrays) {
    test::TGLRecorder rec;
    TgrPrimitive mesh;
    mesh.SetFormat(c.flags);
    mesh.SetVertexCount(3);
    if (c.path == TPaintPath::Faces) {
      mesh.SetIndexCount(3);
      mesh.SetGroupCount(1);
      mesh.Groups()[0] = {GL_TRIANGLES, 0, 0, 3};
    }
    mesh.PreparePaint();
    ASSERT_EQ(mesh.PaintPath(), c.path);
    mesh.Action();
    const std::string what = Format("flags %x path %d", c.flags, int(c.path));
    ASSERT_EQ(rec.Count("glVertexPointer"), 1u) << what;
    EXPECT_EQ(rec.Named("glVertexPointer")[0].args[0], c.vertex) << what;
    EXPECT_EQ(rec.Named("glColorPointer")[0].args[0], c.colour) << what;
    EXPECT_EQ(rec.Named("glTexCoordPointer")[0].args[0], c.texture) << what;
    EXPECT_EQ(rec.Named("glVertexPointer")[0].args[2], mesh.Stride() * 4.0) << what;
  }

  test::TGLRecorder rec;
  TgrPrimitive plain;
  plain.SetFormat(both);
  plain.SetVertexCount(3);
  // Unprepared, this mesh paints through the plain path with per-vertex calls, which choose
  // 4-float vertices and 3-float colours, the opposite of the array paths for the same flags.
  ASSERT_EQ(plain.PaintPath(), TPaintPath::Plain);
  plain.Action();
  EXPECT_EQ(rec.Count("glVertex4fv"), 3u);
  EXPECT_EQ(rec.Count("glColor3fv"), 3u);
  EXPECT_EQ(rec.Count("glTexCoord2fv"), 3u);
  EXPECT_EQ(rec.Count("glVertex3fv") + rec.Count("glColor4fv") + rec.Count("glTexCoord3fv"), 0u);
}

// Logs its Action and Undo as "A<tag>" and "U<tag>".
class TLoggingNode : public TgrTree {
 public:
  // Sets Tag from the tag, which the logged entries print.
  TLoggingNode(int32_t tag, std::vector<std::string>& log) : TgrTree(tag), log_(log) { AutoUndo = false; }
  void Action() override { log_.push_back(Format("A%d", Tag)); }
  void Undo() override { log_.push_back(Format("U%d", Tag)); }

 private:
  std::vector<std::string>& log_;
};

// Groups 0 and 1 share material 0, so material 0 is actioned once and undone only when group 2
// switches to material 1. Each group still draws on its own.
TEST(TgrPrimitive, MaterialFacesSwitchMaterialsOnlyBetweenDifferentGroups) {
  test::TGLRecorder rec;
  std::vector<std::string> log;
  const TRef<TgrTree> materials = MakeNode<TgrTree>();
  materials->Add(MakeNode<TLoggingNode>(0, log));
  materials->Add(MakeNode<TLoggingNode>(1, log));
  TgrPrimitive mesh;
  mesh.SetVertexCount(3);
  mesh.SetIndexCount(9);
  mesh.SetGroupCount(3);
  const TMaterialGroup groups[] = {{GL_TRIANGLES, 0, 0, 3}, {GL_TRIANGLES, 0, 3, 3}, {GL_TRIANGLES, 1, 6, 3}};
  std::copy(std::begin(groups), std::end(groups), mesh.Groups().begin());
  mesh.SetMaterialTree(materials);
  mesh.PreparePaint();
  ASSERT_EQ(mesh.PaintPath(), TPaintPath::MaterialFaces);
  mesh.Action();
  EXPECT_EQ(log, (std::vector<std::string>{"A0", "U0", "A1", "U1"}));
  const auto draws = rec.Named("glDrawElements");
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[1].args[1], 3);
}

TEST(TgrPrimitive, GroupsReachingPastTheIndicesDrawOnlyWhatExists) {
  test::TGLRecorder rec;
  TgrPrimitive mesh;
  mesh.SetVertexCount(3);
  mesh.SetIndexCount(3);
  mesh.SetGroupCount(1);
  // This group starts at index 1 of 3 and asks for 30, so only 3 - 1 = 2 indices are drawn.
  mesh.Groups()[0] = {GL_TRIANGLES, 0, 1, 30};
  mesh.PreparePaint();
  mesh.Action();
  ASSERT_EQ(rec.Count("glDrawElements"), 1u);
  EXPECT_EQ(rec.Named("glDrawElements")[0].args[1], 2);
}

// CompileList records the draw between glNewList and glEndList with GL_COMPILE and leaves the
// children out. Later, Action replays the list with glCallList and runs the children itself.
TEST(TgrPrimitive, CompiledListIsRecordedOnceAndCalledAfterwards) {
  test::TGLRecorder rec;
  std::vector<std::string> log;
  TgrPrimitive mesh;
  mesh.SetVertexCount(3);
  mesh.PreparePaint();
  mesh.Add(MakeNode<TLoggingNode>(7, log));
  mesh.CompileList();
  EXPECT_TRUE(log.empty());  // children stay out of the list
  const uint32_t list = mesh.DisplayList();
  ASSERT_NE(list, 0u);
  const std::vector<std::string> names = rec.Names();
  const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  EXPECT_LT(at("glNewList"), at("glDrawArrays"));
  EXPECT_LT(at("glDrawArrays"), at("glEndList"));
  EXPECT_EQ(rec.Named("glNewList")[0].args, (std::vector<double>{double(list), GL_COMPILE}));

  rec.Clear();
  mesh.Action();
  EXPECT_EQ(rec.Count("glDrawArrays"), 0u);
  ASSERT_EQ(rec.Count("glCallList"), 1u);
  EXPECT_EQ(rec.Named("glCallList")[0].args[0], list);
  EXPECT_EQ(log, (std::vector<std::string>{"A7", "U7"}));

  // ClearList deletes the one list and resets the id to 0.
  mesh.ClearList();
  EXPECT_EQ(mesh.DisplayList(), 0u);
  EXPECT_EQ(rec.Named("glDeleteLists")[0].args, (std::vector<double>{double(list), 1}));
}

TEST(TgrPrimitive, WritesTheRawMeshInItsOwnChunk) {
  TgrPrimitive mesh;
  mesh.SetVertexCount(2);
  mesh.SetIndexCount(3);
  mesh.WriterValue = 42;
  mesh.SetPosition(1, 7, 8, 9);
  TMemoryStream out;
  ASSERT_TRUE(mesh.SaveToStream(out, true));
  // The chunk holds a 20-byte header, 5 head words, 2 vertices of 3 floats, and 3 indices: 20 + 20
  // + 24 + 12 = 76 bytes.
  ASSERT_EQ(out.Size(), 20 + 5 * 4 + 6 * 4 + 3 * 4);
  out.SetPosition(0);
  TChunkHeader header;
  ReadChunkHeader(out, header);
  EXPECT_EQ(header.Family, kChunkFamily);
  EXPECT_EQ(header.Kind, kChunkMesh);
  // The size in the header counts the whole chunk, header included.
  EXPECT_EQ(header.Size, out.Size());
  TByteReader body(std::span(out.Data(), size_t(out.Size())).subspan(20));
  int32_t head[5];
  body.Read(head);
  EXPECT_EQ(std::vector<int32_t>(head, head + 5),
            (std::vector<int32_t>{3, 2, 3, int32_t(vfPosition3 | vfNewMesh), 42}));
  float vertices[6];
  body.Read(vertices);
  // Vertex 1's y is float 1 * 3 + 1 = 4.
  EXPECT_EQ(vertices[4], 8);
}

TEST(TgrPrimitive, CopiesAnotherMeshWhole) {
  TgrPrimitive source;
  source.SetFormat(vfPosition3 | vfNormal);
  source.SetVertexCount(3);
  source.SetIndexCount(3);
  source.SetPosition(2, 1, 2, 3);
  source.Indices()[2] = 2;
  TgrPrimitive copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.Stride(), 6);
  EXPECT_EQ(copy.PositionOf(2).z, 3);
  EXPECT_EQ(copy.Indices()[2], 2);
  // The copy has indices and no groups, which gives the vertex array path without calling
  // PreparePaint.
  EXPECT_EQ(copy.PaintPath(), TPaintPath::VertexArray);
}

}  // namespace
}  // namespace nt
