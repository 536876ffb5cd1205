/*
 * Tests for TgrLoader that build scene files in memory, load them into a fresh loader, and check
 * the nodes and lists it produces. Most files are written by test::TSceneBytes from chunk structs.
 * Some are spelled out word by word with test::TChunkBytes, so that a field order shared by the
 * writer and the reader cannot hide a mistake. Loaded nodes are reached through the loader's lists
 * (Meshes, Materials, TextureMaps, Lights, Transforms, AnimatedTransforms, Tracks) or through
 * FindByName. Malformed files must throw Exception with a recognisable message, and GL calls made
 * while loading or painting are captured by test::TGLRecorder.
 */
#include "scene/loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/geometry.h"
#include "base/exception.h"
#include "scene/blend.h"
#include "scene/chunk_format.h"
#include "scene/light.h"
#include "scene/material.h"
#include "scene/primitive.h"
#include "scene/texmap.h"
#include "scene/texture.h"
#include "scene/viewport.h"
#include "chunk_bytes.h"
#include "scene_test_files.h"
#include "support/gl_recorder.h"

namespace nt {
namespace {

// Downcasts a loaded node to the class a test expects. A node of the wrong class throws instead of
// handing back a null reference, so the test fails on that line rather than crashing later.
template <class T>
T& As(const TRef<TgrTree>& node) {
  T* cast = dynamic_cast<T*>(node.get());
  if (!cast) throw std::runtime_error("unexpected node class");
  return *cast;
}

TEST(TgrLoader, MeshIsMovedByItsChunksTranslationAndRotation) {
  TMeshChunk chunk = test::TriangleMesh(1, "tri");
  chunk.Translation = {10, 0, 0};
  // The quaternion is stored as (x, y, z, w), w last. Here z = sin(pi/4) and w = cos(pi/4), both
  // about 0.7071.
  chunk.Rotation = {0, 0, std::sin(3.14159265f / 4), std::cos(3.14159265f / 4)};  // 90 degrees about z
  test::TSceneBytes bytes;
  bytes.Add(chunk);
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  ASSERT_EQ(loader.Meshes().size(), 1u);
  const TgrPrimitive& mesh = As<TgrPrimitive>(loader.Meshes()[0]);
  // Translated first, then turned: (1, 0, 0) goes to (11, 0, 0), then a quarter turn.
  const TVec3f moved = mesh.PositionOf(1);
  // The expected point is built from an axis-angle rotation rather than the chunk's quaternion, so
  // the two conversion paths check each other.
  const TVec3f expected = TMatrix::TransformPoint({11, 0, 0}, TQuaternion::ToMatrix(TQuaternion::FromAxisAngle({90, 0, 0, 1})));
  EXPECT_NEAR(moved.x, expected.x, 1e-4);
  EXPECT_NEAR(moved.y, expected.y, 1e-4);
  // Whatever the sign convention, a quarter turn must carry the x distance of 11 wholly into y.
  EXPECT_NEAR(std::abs(moved.y), 11, 1e-4);
  EXPECT_EQ(mesh.NormalOf(1).z, 1);  // normals stay as stored
  EXPECT_EQ(mesh.Name, "tri");
  EXPECT_EQ(mesh.PaintPath(), TPaintPath::VertexArray);
}

// A chunk of an unknown kind is skipped by its size, and a lone header at the very end of the file
// produces nothing and raises no error.
TEST(TgrLoader, SkipsUnknownChunksAndIgnoresAHeaderOnlyTail) {
  test::TChunkBytes unknown;
  // The 20-byte header plus 8 body bytes gives 28, so skipping by the size lands exactly on mesh
  // "b".
  unknown.Header("KNUJ", 28).Text(std::string(8, '\xEE'));
  // A tail of exactly one header that would fail if it were read.
  test::TChunkBytes tail;
  // This header claims 1000 bytes, but the file ends right after its 20 bytes.
  tail.Header("HSEM", 1000);
  test::TSceneBytes bytes;
  bytes.Add(test::TriangleMesh(1, "a")).Raw(unknown.Bytes());
  bytes.Add(test::TriangleMesh(2, "b")).Raw(tail.Bytes());
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  ASSERT_EQ(loader.Meshes().size(), 2u);
  EXPECT_EQ(loader.Meshes()[1]->Name, "b");
}

// A size of 0 is read as a bare header and yields no node. A size of 12 is below the 20-byte
// header but not 0, and MalformedFilesEndInAClearError expects that to throw.
TEST(TgrLoader, ZeroSizeChunkIsOnlyItsHeader) {
  test::TChunkBytes empty;
  empty.Header("HSEM", 0);
  test::TSceneBytes bytes;
  bytes.Raw(empty.Bytes()).Add(test::TriangleMesh(1, "after"));
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  ASSERT_EQ(loader.TopLevel().size(), 1u);
  EXPECT_EQ(loader.TopLevel()[0]->Name, "after");
}

// A 2 by 2 picture with every byte 255, holding 4 * bytesPerPixel bytes. At 4 bytes per pixel it
// carries an alpha channel, at 3 it does not.
TTextureChunk Picture(int bytesPerPixel) {
  TTextureChunk t;
  t.Object.Name = "picture";
  t.Width = t.Height = 2;
  t.BytesPerPixel = bytesPerPixel;
  t.Pixels.assign(size_t(4 * bytesPerPixel), 255);
  return t;
}

// Expectations per case: a blend node under the texture only for an alpha picture with a Modulate
// map. An RGB picture still modulates but gets no blend. Map mode 0 gives a decal environment and
// no blend.
TEST(TgrLoader, MaterialWithAModulatingAlphaMapBlends) {
  const struct {
    int bytesPerPixel;
    int32_t mode;
    bool blends;
    TEnvMode environment;
  } cases[] = {{4, TgrMap::Modulate, true, emModulate},
               {3, TgrMap::Modulate, false, emModulate},
               {4, 0, false, emDecal}};
  for (const auto& c : cases) {
    TMaterialChunk material;
    material.Object.Name = "mat";
    material.HasMap = true;
    material.Map.Mode = c.mode;
    test::TSceneBytes bytes;
    // The picture chunk comes first in the file, ahead of the material whose map uses it.
    bytes.Add(Picture(c.bytesPerPixel)).Add(material);
    TgrLoader loader;
    test::LoadScene(loader, bytes);
    ASSERT_EQ(loader.Materials().size(), 1u);
    // The loaded material must also be the first child of the loader's shared material tree.
    ASSERT_EQ(loader.MaterialTree()->Child(0), loader.Materials()[0].get());
    const TgrTree& mat = *loader.Materials()[0];
    EXPECT_FALSE(mat.AutoUndo);
    ASSERT_EQ(mat.Count(), 2);  // the nested map, then the texture built for it
    auto* texture = dynamic_cast<TgrTexture*>(mat.Child(1));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetTextureMap(), loader.TextureMaps()[0].get());
    EXPECT_EQ(texture->SimpleEnvironment().Mode, c.environment);
    auto* blend = dynamic_cast<TgrBlend*>(texture->Child(0));
    EXPECT_EQ(blend != nullptr, c.blends) << c.bytesPerPixel << " " << c.mode;
    if (blend) {
      EXPECT_EQ(blend->SourceFactor, GL_SRC_ALPHA);
      EXPECT_EQ(blend->DestinationFactor, GL_ONE_MINUS_SRC_ALPHA);
      EXPECT_FALSE(blend->AutoUndo);
    }
  }
}

// Pixel storage comes from width * height * bytes per pixel. Here that is 0 * 0x7FFFFFFF * 3 = 0,
// so the huge height must not cause a read or an allocation.
TEST(TgrLoader, PictureOfEmptyRowsHasNoPixelsHoweverTall) {
  test::TChunkBytes file;
  // Embedded, width 0, a huge height, RGB.
  file.Begin("RTXT").Prefix(1, 0, "tall").Ints({1, 0, 0x7FFFFFFF, 3, 8}).End();
  test::TSceneBytes bytes;
  bytes.Raw(file.Bytes());
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  ASSERT_EQ(loader.TextureMaps().size(), 1u);
  EXPECT_TRUE(As<TgrTexMap2d>(loader.TextureMaps()[0]).Pixels.empty());
}

// Specular (1, 0.5, 1, 0.25) is scaled by the level 0.5, giving y = 0.25, while alpha stays at
// 0.25. Shininess is multiplied by 100, so 0.3 becomes 30. Shading 0 gives GL_FLAT.
TEST(TgrLoader, MaterialColoursComeScaled) {
  TMaterialChunk material;
  material.Shading = 0;
  material.Specular = {1, 0.5f, 1, 0.25f};
  material.SpecularLevel = 0.5f;
  material.Shininess = 0.3f;
  test::TSceneBytes bytes;
  bytes.Add(material);
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  const TgrMaterial& m = As<TgrMaterial>(loader.Materials()[0]);
  EXPECT_EQ(m.ShadeModel, GL_FLAT);
  EXPECT_EQ(m.Face, GL_FRONT);
  EXPECT_FLOAT_EQ(m.Specular.y, 0.25f);
  EXPECT_FLOAT_EQ(m.Specular.w, 0.25f);
  EXPECT_FLOAT_EQ(m.Shininess, 30);
}

// Two top-level meshes share the name "twin". Mesh 1 has a child mesh and is placed both by a
// fixed transform and by an animation. Mesh 2 has only a fixed transform.
TEST(TgrLoader, FindByNameAssemblesEveryObjectOfThatName) {
  test::TSceneBytes bytes;
  bytes.Add(test::TriangleMesh(1, "twin"))
      .Add(test::TriangleMesh(2, "twin"))
      .Add(test::TriangleMesh(3, "child", 1))
      .Add(TTransformChunk{1, {1, 2, 3}, {0, 0, 0, 1}})
      .Add(TAnimationChunk{40, 1, 2, 1, 3, 1, {5, 5, 5}})
      .Add(TTransformChunk{2, {7, 7, 7}, {0, 0, 0, 1}});
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  const TRef<TgrTree> found = loader.FindByName("twin");
  // FindByName returns one assembled node with a child for each match, in file order.
  ASSERT_EQ(found->Count(), 2);
  // Placed by both kinds of transform: the animated one wins, named like the mesh.
  auto* animated = dynamic_cast<TgrAnimPRS*>(found->Child(0));
  ASSERT_NE(animated, nullptr);
  EXPECT_EQ(animated->Name, "twin");
  TgrTree* first = animated->Child(0);
  EXPECT_EQ(first, loader.Meshes()[0].get());
  ASSERT_EQ(first->Count(), 1);
  EXPECT_EQ(first->Child(0)->Name, "child");
  auto* fixed = dynamic_cast<TgrPRS*>(found->Child(1));
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->Child(0), loader.Meshes()[1].get());
  // Each loaded mesh is handed the loader's material tree.
  EXPECT_EQ(As<TgrPrimitive>(loader.Meshes()[0]).MaterialTree(), loader.MaterialTree().get());

  // Matching is case sensitive, and a miss still returns a node, one with no children.
  EXPECT_EQ(loader.FindByName("Twin")->Count(), 0);
}

// Meshes 1 and 2 name each other as parent, and mesh 3 names itself.
TEST(TgrLoader, LoopingParentIdsNeverMakeALoop) {
  test::TSceneBytes bytes;
  bytes.Add(test::TriangleMesh(1, "a", 2)).Add(test::TriangleMesh(2, "b", 1)).Add(test::TriangleMesh(3, "self", 3));
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  const TRef<TgrTree> a = loader.FindByName("a");
  const TRef<TgrTree> b = loader.FindByName("b");
  const TRef<TgrTree> self = loader.FindByName("self");
  for (const TRef<TgrTree>& mesh : loader.Meshes()) {
    // Reaches is used to show that no child can lead back to its parent.
    for (const TRef<TgrTree>& child : mesh->Children()) EXPECT_FALSE(child->Reaches(mesh.get())) << mesh->Name;
  }
  // "self" is still found, as one object.
  EXPECT_EQ(self->Count(), 1);
  test::TGLRecorder rec;
  // On a cyclic tree, Action would recurse without end. Reaching glDrawElements shows that
  // painting finishes.
  a->Action();
  b->Action();
  EXPECT_GT(rec.Count("glDrawElements"), 0u);
}

TEST(TgrLoader, EndlessHierarchiesAreRefused) {
  test::TSceneBytes bytes;
  // Builds a chain of 300 meshes, each parented to the one before. Only mesh 1, with parent 0, is
  // top level.
  for (int32_t id = 1; id <= 300; ++id) bytes.Add(test::TriangleMesh(id, id == 1 ? "top" : "link", id - 1));
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  // Assembling the chain is expected to hit a depth limit and throw rather than recurse 300
  // levels.
  EXPECT_THROW(loader.FindByName("top"), Exception);
}

// A stored angle of 90 is expected to come out as a field of view of 70, with the far and near
// planes passed through unchanged. Cameras are listed among Meshes.
TEST(TgrLoader, CameraFieldOfViewIsTheStoredAngleLessAQuarterOfAFourPointFifth) {
  TCameraChunk camera;
  camera.Object.Name = "cam";
  camera.Angle = 90;
  camera.FarPlane = 400;
  camera.NearPlane = 2;
  test::TSceneBytes bytes;
  bytes.Add(camera);
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  ASSERT_EQ(loader.Meshes().size(), 1u);
  const TgrViewPort& view = As<TgrViewPort>(loader.Meshes()[0]);
  EXPECT_FLOAT_EQ(view.FieldOfView, 70);
  EXPECT_FLOAT_EQ(view.FarPlane, 400);
  EXPECT_FLOAT_EQ(view.NearPlane, 2);
}

// An empty subclass, told apart from TgrPrimitive only through dynamic_cast.
class TTaggedMesh : public TgrPrimitive {};

TEST(TgrLoader, RegisteringAKindAgainReplacesItsClass) {
  test::TSceneBytes bytes;
  bytes.Add(test::TriangleMesh(1, "m"));
  TgrLoader loader;
  // The standard table is registered first, so that registering the mesh kind again replaces its
  // entry.
  loader.RegisterStandardClasses();
  loader.RegisterNodeClass(NodeClass<TTaggedMesh>, kChunkFamily, kChunkMesh);
  loader.LoadFromStream(bytes.Stream());
  ASSERT_EQ(loader.Meshes().size(), 1u);
  EXPECT_NE(dynamic_cast<TTaggedMesh*>(loader.Meshes()[0].get()), nullptr);
}

// The same spot light is written twice, so the second copy takes light index 1.
TEST(TgrLoader, LightSetsTheGlobalAmbientAndReadsItsValues) {
  TLightChunk chunk;
  chunk.Spot = true;
  chunk.ConeAngle = 64;
  chunk.Color = {1, 0.5f, 0.25f};
  chunk.Intensity = 2;
  chunk.Specular = false;
  chunk.Attenuation = true;
  chunk.Range = 8;
  test::TSceneBytes bytes;
  bytes.Add(chunk).Add(chunk);
  {
    test::TGLRecorder rec;
    TgrLoader loader;
    test::LoadScene(loader, bytes);
    ASSERT_EQ(loader.Lights().size(), 2u);
    EXPECT_EQ(As<TgrLight>(loader.Lights()[1]).Index, 1);
    const TgrLight& light = As<TgrLight>(loader.Lights()[0]);
    // A cone angle of 64 halves to a cutoff of 32. The colour (1, 0.5, 0.25) times intensity 2
    // gives a diffuse y of 1, with alpha 1. Range 8 is expected to give a quadratic attenuation of
    // 1/16.
    EXPECT_FLOAT_EQ(light.SpotCutoff, 32);
    EXPECT_FLOAT_EQ(light.SpotExponent, 32);
    EXPECT_FLOAT_EQ(light.Diffuse.y, 1);
    EXPECT_FLOAT_EQ(light.Diffuse.w, 1);
    EXPECT_FLOAT_EQ(light.Specular.x, 0);
    EXPECT_FLOAT_EQ(light.QuadraticAttenuation, 1.0f / 16);
    // A w of 1 marks the position as a point rather than a direction.
    EXPECT_FLOAT_EQ(light.Position.w, 1);
    const auto ambient = rec.Named("glLightModelfv");
    // Expects one glLightModelfv call per light, the first of them setting GL_LIGHT_MODEL_AMBIENT.
    ASSERT_EQ(ambient.size(), 2u);
    EXPECT_EQ(ambient[0].args[0], GL_LIGHT_MODEL_AMBIENT);
  }
  // Without any OpenGL library bound the light still loads.
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  EXPECT_EQ(loader.Lights().size(), 2u);
}

// Builds an animation chunk for owner 1 with keys 160 frames apart, so key i sits at time 160 * i.
TAnimationChunk Keys(int32_t kind, int32_t floatsPerKey, std::vector<float> keys) {
  TAnimationChunk a;
  a.Id = 9;
  a.OwnerId = 1;
  a.TrackKind = kind;
  a.FloatsPerKey = floatsPerKey;
  a.FrameStep = 160;
  a.Keys = std::move(keys);
  return a;
}

// Track kind 2 carries only a position. Kind 4 carries a position and a rotation, which makes 3
// tracks in all.
TEST(TgrLoader, AnimatedTransformsCarryTheirTracks) {
  const float h = std::sqrt(0.5f);
  test::TSceneBytes bytes;
  bytes.Add(Keys(2, 3, {0, 0, 0, 10, 20, 30}))
      // A quarter turn about z stored once as q and once as -q: read into one hemisphere.
      .Add(Keys(4, 7, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, -h, -h}));
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  ASSERT_EQ(loader.AnimatedTransforms().size(), 2u);
  EXPECT_EQ(loader.Tracks().size(), 3u);

  TgrAnimPRS& moving = As<TgrAnimPRS>(loader.AnimatedTransforms()[0]);
  EXPECT_EQ(moving.OwnerId, 1);
  ASSERT_TRUE(moving.PositionTrack);
  EXPECT_EQ(moving.RotationTrack, nullptr);
  EXPECT_EQ(moving.PositionTrack->Mode, amLinear);
  EXPECT_EQ(moving.PositionTrack->Keys().Get(1)->Time, 160);
  // At time 80, halfway between the keys, linear interpolation of z from 0 to 30 gives 15.
  ASSERT_TRUE(moving.PositionTrack->Evaluate(80));
  EXPECT_DOUBLE_EQ(moving.PositionTrack->Value(2), 15);

  TgrAnimPRS& turning = As<TgrAnimPRS>(loader.AnimatedTransforms()[1]);
  ASSERT_TRUE(turning.RotationTrack);
  EXPECT_EQ(turning.RotationTrack->Mode, amSlerp);
  EXPECT_EQ(turning.PositionTrack->Mode, amTcb);
  // The stored -q must be read as +q, with z and w both positive. Otherwise the slerp would take
  // the long way round.
  EXPECT_NEAR(turning.RotationTrack->Keys().Get(1)->Values[3].Value, h, 1e-5);
  EXPECT_NEAR(turning.RotationTrack->Keys().Get(1)->Values[2].Value, h, 1e-5);
  // Halfway: an eighth of a turn about z.
  const TMatrix4f half = turning.MatrixAt(80);
  // Halfway through the quarter turn the rotation is 45 degrees, so element 0 is cos(pi/4). The
  // translation x has moved from 0 to 0.5.
  EXPECT_NEAR(half[0], std::cos(3.14159265 / 8 * 2), 1e-4);
  EXPECT_NEAR(half[12], 0.5, 1e-4);
}

// A key format of 2, and a track kind of 3, still create an animated transform each but no tracks.
// The rest of each chunk is skipped by its size, so the mesh that follows still loads.
TEST(TgrLoader, AnimatedTransformsOfUnknownFormsSkipTheRestOfTheirChunk) {
  TAnimationChunk otherFormat = Keys(2, 3, {1, 2, 3});
  otherFormat.KeyFormat = 2;
  test::TSceneBytes bytes;
  bytes.Add(otherFormat).Add(Keys(3, 3, {1, 2, 3, 4, 5, 6})).Add(test::TriangleMesh(1, "after"));
  TgrLoader loader;
  test::LoadScene(loader, bytes);
  EXPECT_EQ(loader.AnimatedTransforms().size(), 2u);
  EXPECT_TRUE(loader.Tracks().empty());
  ASSERT_EQ(loader.Meshes().size(), 1u);
  EXPECT_EQ(loader.Meshes()[0]->Name, "after");
}

// Loads bytes spelled out field by field (see chunk_bytes.h).
void LoadBytes(TgrLoader& loader, const test::TChunkBytes& file) {
  test::TSceneBytes bytes;
  bytes.Raw(file.Bytes());
  test::LoadScene(loader, bytes);
}

// One chunk of every kind, written from the format's tables alone, so that a
// field order shared by the reader and the writer cannot hide a mistake.
TEST(TgrLoader, ReadsEveryKindFromBytesLaidOutByTheFormatTables) {
  // The chunks below are written in one file. Material and map chunks nest through TChunkBytes's
  // stack of open chunks.
  const float h = std::sqrt(0.5f);  // a quarter turn about z is (0, 0, h, h)
  test::TChunkBytes file;
  // Width 1, height 2 and 4 bytes per pixel need 8 pixel bytes, which follow.
  file.Begin("RTXT").Prefix(20, 0, "pic").Ints({1, 1, 2, 4, 8}).Text("\x01\x02\x03\x04\x05\x06\x07\x08").End();
  file.Begin("LRTM").Prefix(21, 0, "mat").Ints({0, 1, 1}).Float(0.5f)
      .Floats({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1, 0.5f, 0.25f, 0.75f, 0.9f, 0.8f, 0.7f, 0.6f})
      .Floats({0.25f, 2}).Ints({77, 88})
      .Begin("PAMM").Ints({1, 0}).Floats({1, 2, 3, 4}).End()
      .End();
  // Positions, normals and two texture coordinates (flags 0x4A): 8 floats a vertex.
  file.Begin("HSEM").Prefix(7, 3, "box").Floats({1, 2, 3, 0, 0, 0, 1}).Ints({0x4A, 3, 3, 1})
      .Floats({0, 0, 0, 0, 0, 1, 0.5f, 0.25f, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 0, 1})
      .Ints({0, 2, 1}).Ints({4, 0, 0, 3})
      .End();
  file.Begin("SRPI").Int(7).Floats({4, 5, 6, 0, 0, h, h, 9, 9, 9}).End();
  file.Begin("RMAC").Prefix(30, 0, "cam").Floats({90, 400, 2, 9}).End();
  file.Begin("LRTC").Ints({40, 7, 4, 1, 7, 2, 10}).Floats({0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 0, 0, h, h}).End();
  file.Begin("THGL").Prefix(50, 0, "lamp").Ints({0, 0, 1, 0}).Floats({1, 0.5f, 0.25f, 2})
      .Ints({0, 0, 1, 0, 1, 0}).Float(8).Int(0).Float(64).Ints({0, 0, 0, 0, 0, 0, 0});
  // Closes the light chunk opened two lines above.
  file.End();
  TgrLoader loader;
  LoadBytes(loader, file);

  ASSERT_EQ(loader.TextureMaps().size(), 1u);
  const TgrTexMap2d& picture = As<TgrTexMap2d>(loader.TextureMaps()[0]);
  EXPECT_EQ(picture.Width, 1);
  EXPECT_EQ(picture.Height, 2);
  EXPECT_EQ(picture.BitsPerPixel, 32);
  EXPECT_EQ(picture.PixelFormat, GLenum(GL_RGBA));
  // Each row is 4 bytes. Row 1 (5..8) is moved ahead of row 0 (1..4).
  EXPECT_EQ(picture.Pixels, (std::vector<uint8_t>{5, 6, 7, 8, 1, 2, 3, 4}));  // rows flipped
  EXPECT_TRUE(picture.LinearFiltering);

  ASSERT_EQ(loader.Materials().size(), 1u);
  const TgrMaterial& material = As<TgrMaterial>(loader.Materials()[0]);
  EXPECT_EQ(material.Name, "mat");
  EXPECT_EQ(material.ShadeModel, GL_FLAT);
  EXPECT_EQ(material.Face, GL_FRONT_AND_BACK);
  EXPECT_EQ(material.PolygonMode, GL_LINE);
  // The material's header words read as GL_FLAT, GL_FRONT_AND_BACK and GL_LINE, followed by factor
  // 0.5.
  EXPECT_EQ(material.Factor, 0.5f);
  EXPECT_EQ(material.Ambient.x, 0.1f);
  EXPECT_EQ(material.Diffuse.w, 0.8f);
  EXPECT_EQ(material.Specular.x, 2);  // scaled by the specular level, alpha kept
  EXPECT_EQ(material.Specular.z, 0.5f);
  EXPECT_EQ(material.Specular.w, 0.75f);
  EXPECT_EQ(material.Emission.y, 0.8f);
  // The stored shininess of 0.25 times 100.
  EXPECT_FLOAT_EQ(material.Shininess, 25);
  ASSERT_EQ(material.Count(), 2);
  const TgrMap& map = *dynamic_cast<const TgrMap*>(material.Child(0));
  EXPECT_EQ(map.Mode, 1);
  EXPECT_EQ(map.CoordinatePairs[1].x, 1);
  EXPECT_EQ(map.CoordinatePairs[0].y, 4);
  const auto* texture = dynamic_cast<const TgrTexture*>(material.Child(1));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetTextureMap(), &picture);
  EXPECT_NE(dynamic_cast<const TgrBlend*>(texture->Child(0)), nullptr);

  // The camera chunk also lands in Meshes, after the box.
  ASSERT_EQ(loader.Meshes().size(), 2u);
  const TgrPrimitive& box = As<TgrPrimitive>(loader.Meshes()[0]);
  EXPECT_EQ(box.Id, 7);
  EXPECT_EQ(box.ParentId, 3);
  EXPECT_EQ(box.Name, "box");
  EXPECT_EQ(box.Stride(), 8);
  EXPECT_EQ(box.VertexCount(), 3);
  const TVec3f moved = box.PositionOf(1);  // (1, 0, 0) moved by (1, 2, 3)
  EXPECT_EQ(moved.x, 2);
  EXPECT_EQ(moved.y, 2);
  EXPECT_EQ(moved.z, 3);
  EXPECT_EQ(box.NormalOf(1).y, 1);
  // With a stride of 8 (3 position, 3 normal, 2 texture floats), vertex 0 fills floats 0 to 7, and
  // its texture pair is at 6 and 7.
  EXPECT_EQ(box.Vertices()[6], 0.5f);  // vertex 0's texture coordinates
  EXPECT_EQ(box.Vertices()[7], 0.25f);
  EXPECT_EQ(std::vector<int32_t>(box.Indices().begin(), box.Indices().end()), (std::vector<int32_t>{0, 2, 1}));
  ASSERT_EQ(box.GroupCount(), 1);
  EXPECT_EQ(box.Groups()[0].Mode, GL_TRIANGLES);
  EXPECT_EQ(box.Groups()[0].Count, 3);

  const TgrViewPort& camera = As<TgrViewPort>(loader.Meshes()[1]);
  EXPECT_FLOAT_EQ(camera.FieldOfView, 70);
  EXPECT_EQ(camera.FarPlane, 400);
  EXPECT_EQ(camera.NearPlane, 2);

  ASSERT_EQ(loader.Transforms().size(), 1u);
  const TgrPRS& placed = As<TgrPRS>(loader.Transforms()[0]);
  EXPECT_EQ(placed.OwnerId, 7);
  // The translation (4, 5, 6) appears in matrix elements 12 to 14.
  EXPECT_EQ(placed.Matrix[12], 4);
  EXPECT_EQ(placed.Matrix[14], 6);
  EXPECT_EQ(placed.Rotation.w, h);
  EXPECT_EQ(placed.Rotation.z, h);
  EXPECT_EQ(placed.Rotation.x, 0);

  ASSERT_EQ(loader.AnimatedTransforms().size(), 1u);
  const TgrAnimPRS& animated = As<TgrAnimPRS>(loader.AnimatedTransforms()[0]);
  EXPECT_EQ(animated.Id, 40);
  EXPECT_EQ(animated.OwnerId, 7);
  ASSERT_TRUE(animated.PositionTrack && animated.RotationTrack);
  ASSERT_EQ(animated.PositionTrack->Keys().Count(), 2);
  // Keys are 10 frames apart, so key 1 is at time 10, and its position z is 3.
  EXPECT_EQ(animated.PositionTrack->Keys().Get(1)->Time, 10);
  EXPECT_EQ(animated.PositionTrack->Keys().Get(1)->Values[2].Value, 3);
  EXPECT_NEAR(animated.RotationTrack->Keys().Get(1)->Values[2].Value, h, 1e-6);
  EXPECT_NEAR(animated.RotationTrack->Keys().Get(1)->Values[3].Value, h, 1e-6);

  ASSERT_EQ(loader.Lights().size(), 1u);
  const TgrLight& lamp = As<TgrLight>(loader.Lights()[0]);
  EXPECT_EQ(lamp.Name, "lamp");
  EXPECT_TRUE(lamp.Spot);
  EXPECT_EQ(lamp.Position.w, 1);
  EXPECT_FLOAT_EQ(lamp.SpotCutoff, 32);
  EXPECT_FLOAT_EQ(lamp.SpotExponent, 32);
  // Diffuse is the colour (1, 0.5, 0.25) times intensity 2.
  EXPECT_EQ(lamp.Diffuse.x, 2);
  EXPECT_EQ(lamp.Diffuse.z, 0.5f);
  EXPECT_EQ(lamp.Specular.x, 0);
  EXPECT_FLOAT_EQ(lamp.QuadraticAttenuation, 1.0f / 16);
}

// Files that read without harm as the format describes them: vertices of no
// floats, counts of none, and an unknown chunk that the reading skips past
// the end of the file. A mesh named "last" closes each file where it can.
TEST(TgrLoader, ReadsMeshesWithoutALayoutOrWithCountsOfNoneAndSkipsAnUnknownTail) {
  // Writes a mesh at the origin with the given flags and counts, followed by `floats` floats of
  // vertex data.
  const auto mesh = [](test::TChunkBytes& file, std::string_view name, uint32_t flags, int32_t vertices,
                       int32_t indices, int32_t groups, int32_t floats) {
    file.Begin("HSEM").Prefix(1, 0, name).Floats({0, 0, 0, 0, 0, 0, 1}).Int(int32_t(flags));
    file.Ints({vertices, indices, groups});
    for (int32_t i = 0; i < floats; ++i) file.Float(float(i));
    file.End();
  };
  const struct {
    const char* what;
    uint32_t flags;
    int32_t vertices, indices, groups, floats;
    bool unknownTail;
    size_t meshes;
  } cases[] = {
      {"no components", 0, 4, 0, 0, 0, false, 2},
      {"only the new-mesh bit", 0x400000, 4, 0, 0, 0, false, 2},
      {"negative counts", 0x2, 3, -1, -3, 9, false, 2},
      {"an unknown chunk past the end", 0x2, 3, 0, 0, 9, true, 1},
  };
  for (const auto& c : cases) {
    test::TChunkBytes file;
    mesh(file, "first", c.flags, c.vertices, c.indices, c.groups, c.floats);
    if (c.unknownTail) {
      // An unknown chunk claiming 1000 bytes, followed by only 8 bytes, is skipped past the end of
      // the file without an error.
      file.Header("KNUJ", 1000).Ints({1, 2});
    } else {
      mesh(file, "last", 0x2, 3, 0, 0, 9);
    }
    TgrLoader loader;
    // A throw turns into a failure for this case only, and the loop moves on to the others.
    try {
      LoadBytes(loader, file);
    } catch (const Exception& e) {
      ADD_FAILURE() << c.what << ": " << e.what();
      continue;
    }
    ASSERT_EQ(loader.Meshes().size(), c.meshes) << c.what;
    const TgrPrimitive& first = As<TgrPrimitive>(loader.Meshes()[0]);
    EXPECT_EQ(first.VertexCount(), c.vertices) << c.what;
    EXPECT_EQ(first.IndexCount(), 0) << c.what;
    EXPECT_EQ(first.GroupCount(), 0) << c.what;
    // With no indices, each mesh falls back to drawing its vertices as an array.
    EXPECT_EQ(first.PaintPath(), TPaintPath::FakeArray) << c.what;
    if (c.meshes == 2) {
      EXPECT_EQ(loader.Meshes()[1]->Name, "last") << c.what;
    }
  }
}

// Byte surgery on a written file: the int32 at `offset` becomes `value`.
std::string Patched(std::string bytes, size_t offset, int32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[offset + i] = char(uint32_t(value) >> (8 * i));
  return bytes;
}

// Maps, each nested in the one before.
std::string Nested(int depth) {
  test::TChunkBytes file;
  for (int i = 0; i < depth; ++i) file.Begin("PAMM").Ints({0, 0, 0, 0, 0, 0});
  for (int i = 0; i < depth; ++i) file.End();
  return std::string(file.Bytes().begin(), file.Bytes().end());
}

TEST(TgrLoader, MalformedFilesEndInAClearError) {
  test::TSceneBytes one;
  one.Add(test::TriangleMesh(1, "tri"));
  const std::string mesh = one.Bytes();  // header 20, prefix 16 + 3, placement 28, format 4, counts 12
  // The name length follows the header (20) and the id, parent id and reserved words (12), so it
  // sits at 32. The vertex count sits at 20 + 19 + 28 + 4 = 71, and the index count at 75.
  const size_t name = 20 + 12, counts = 20 + 16 + 3 + 28 + 4;
  TTextureChunk bigPicture = Picture(3);
  test::TSceneBytes picture;
  picture.Add(bigPicture);
  test::TSceneBytes keys;
  keys.Add(Keys(2, 3, {1, 2, 3}));
  TMeshChunk grouped = test::TriangleMesh(1, "tri");
  grouped.Groups.push_back({GL_TRIANGLES, 0, 2, 5});
  test::TSceneBytes badGroup;
  badGroup.Add(grouped);
  const struct {
    const char* what;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"size below the header", Patched(mesh, 16, 12), "smaller than its header"},
      {"size past the file", Patched(mesh, 16, int32_t(mesh.size()) + 1), "past the end"},
      {"truncated body", Patched(mesh, 16, 40) + std::string(40, '\0'), "Stream read error"},
      {"name longer than the chunk", Patched(mesh, name, 5000), "name: not enough room"},
      {"negative name length", Patched(mesh, name, -2), "name: not enough room"},
      {"absurd vertex count", Patched(mesh, counts, 0x40000000), "vertices: not enough room"},
      {"index count too large", Patched(mesh, counts + 4, 100), "indices: not enough room"},
      {"index out of range", Patched(mesh, mesh.size() - 4, 3), "index out of range"},
      {"group past the indices", badGroup.Bytes(), "group out of range"},
      {"picture larger than its chunk", Patched(picture.Bytes(), 20 + 16 + 7 + 4, 1 << 20), "texture: not enough room"},
      {"negative key count", Patched(keys.Bytes(), 20 + 20, -1), "malformed"},
      {"too many keys", Patched(keys.Bytes(), 20 + 20, 1 << 28), "keys: not enough room"},
      {"endless nesting", Nested(40), "nested too deeply"},
  };
  // Each case must throw an Exception whose message contains the expected text. Loading without a
  // throw fails the case.
  for (const auto& c : cases) {
    test::TSceneBytes bytes;
    bytes.Raw(std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
    TgrLoader loader;
    try {
      test::LoadScene(loader, bytes);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace nt
