/*
 * Checks LoadSceneMesh. Each test builds a scene file in memory, writes it to a temporary
 * directory, and loads one named mesh into a Tv3dObject on a recording device. The checks cover
 * baked positions, indices, faces, drawing, and the errors for a wrong name or a missing file.
 */
#include "effects/scene_mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exception.h"
#include "scene/scene_test_files.h"
#include "resources/image_decoder.h"
#include "support/gl_recorder.h"
#include "support/temp_files.h"

namespace nt {
namespace {

class SceneMeshTest : public ::testing::Test {
 protected:
  // Writes the scene file and loads `name` from it.
  std::unique_ptr<Tv3dObject> Load(test::TSceneBytes& scene, const std::string& name) {
    file_ = dir_.Write("scene.z3u", scene.Bytes());
    return LoadSceneMesh(setup_.device.get(), file_, name);
  }

  std::vector<int32_t> Indices(Tv3dObject& object) {
    I3dIndexList& list = *object.Indices();
    // The index list is read as contiguous int32 values starting at item 0.
    const auto* first = static_cast<const int32_t*>(list.GetItem(0));
    return std::vector<int32_t>(first, first + list.GetCount());
  }

  test::TGLRecorder rec_;
  // Members initialise in declaration order, so rec_ exists before the setup is made and dir_
  // exists before any file is written.
  test::TRecordingSetup setup_ = test::MakeRecordingSetup(800, 600, DataFilePictures());
  test::TTempDir dir_;
  std::string file_;
};

TEST_F(SceneMeshTest, BakesThePlacementIntoPositionsAndKeepsNormals) {
  test::TSceneBytes scene;
  scene.Add(test::TriangleMesh(4, "Sphere01")).Add(TTransformChunk{4, {10, 20, 30}, {0, 0, 0, 1}});
  const auto object = Load(scene, "Sphere01");
  I3dVertexList& vertices = *object->Vertices();
  ASSERT_EQ(vertices.GetCount(), 3);
  // Each expected value is the translation (10, 20, 30) added to the mesh's own coordinate. Vertex
  // 1's x of 11, for example, is its own 1 plus 10. The normals are not moved.
  EXPECT_EQ(vertices.GetPosition(1)->x, 11);
  EXPECT_EQ(vertices.GetPosition(2)->y, 21);
  EXPECT_EQ(vertices.GetPosition(2)->z, 30);
  EXPECT_EQ(vertices.GetNormal(1)->z, 1);
  EXPECT_EQ(Indices(*object), (std::vector<int32_t>{0, 1, 2}));
  ASSERT_EQ(object->Faces()->GetCount(), 1);
  const auto* face = static_cast<const T3dFace*>(object->Faces()->GetItem(0));
  EXPECT_EQ(face->Count, 3);
  // Only the low byte of Kind holds the primitive kind.
  EXPECT_EQ(face->Kind & 0xFF, pkTriangles);
  // Drawn through the device's main context.
  setup_.context->BeginScene();
  object->Draw();
  setup_.context->EndScene();
  EXPECT_EQ(rec_.Count("glDrawElements"), 1u);
}

TEST_F(SceneMeshTest, IdentityIndicesStopAtTheVertexCount) {
  TMeshChunk mesh = test::TriangleMesh(1, "doubled");
  // The file gives six indices for three vertices. The loader still produces 0, 1, 2 in order, cut
  // at the vertex count, and the face covers 3.
  mesh.Indices = {2, 1, 0, 0, 1, 2};
  test::TSceneBytes scene;
  scene.Add(mesh);
  const auto object = Load(scene, "doubled");
  EXPECT_EQ(Indices(*object), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(static_cast<const T3dFace*>(object->Faces()->GetItem(0))->Count, 3);
}

TEST_F(SceneMeshTest, NamesMustMatchExactly) {
  test::TSceneBytes scene;
  scene.Add(test::TriangleMesh(1, "Sphere01"));
  try {
    Load(scene, "sphere01");
    ADD_FAILURE() << "found a name that differs in case";
  } catch (const Exception& e) {
    const std::string message = e.what();
    // The message quotes the requested name exactly and includes the scene file's path.
    EXPECT_NE(message.find("\"sphere01\""), std::string::npos) << message;
    EXPECT_NE(message.find(file_), std::string::npos) << message;
  }
  // A missing scene file throws as well.
  EXPECT_THROW(LoadSceneMesh(setup_.device.get(), dir_.File("absent.z3u"), "Sphere01"), Exception);
}

}  // namespace
}  // namespace nt
