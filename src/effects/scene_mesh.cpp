/*
 * Builds a renderable mesh object from one named object of a scene file. It copies each stored
 * vertex's normal and position into the object's vertex list in the order they are stored. It then
 * fills an identity index list and records one triangle primitive over the whole of it.
 */
#include "effects/scene_mesh.h"

#include "scene/object_mesh.h"

namespace nt {

std::unique_ptr<Tv3dObject> LoadSceneMesh(I3dDevice* owner, std::string_view fileName,
                                          std::string_view objectName) {
  // The primitive reference on the next line points into this value, so it must stay alive until
  // the copy loop ends.
  const TgrObjectMesh baked = LoadObjectMesh(fileName, objectName);
  const TgrPrimitive& mesh = *baked.Mesh;

  auto object = std::make_unique<Tv3dObject>();
  object->SetRender(owner->GetMainContext().get());
  I3dVertexList& vertices = *object->Vertices();
  vertices.SetComponents(VertexSet({vcPosition, vcNormal}));
  for (int32_t i = 0; i < mesh.VertexCount(); ++i) {
    vertices.NormalV(mesh.NormalOf(i));
    vertices.PositionV(mesh.PositionOf(i));
  }
  I3dIndexList& indices = *object->Indices();
  // The loop runs to the stored identity count rather than the vertex count, so indices 0 to n-1
  // map one to one onto the stored vertices.
  for (int32_t i = 0; i < baked.IdentityIndexCount; ++i) indices.AddIndex(i);
  object->Faces()->AddPrimitive(0, indices.GetCount(), pkTriangles);
  return object;
}

}  // namespace nt
