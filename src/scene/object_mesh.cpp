/*
 * Finds a named object in a loaded scene and bakes its mesh into scene coordinates.
 * MeshAndPlacement looks at the first child of the named node. That child is either the mesh
 * itself, whose placement is the identity, or a fixed or animated transform whose first child is
 * the mesh. FindObjectMesh applies that placement to the vertex positions. LoadObjectMesh wraps
 * the lookup with file loading and throws when no mesh is found.
 */
#include "scene/object_mesh.h"

#include <algorithm>
#include <string>

#include "math/geometry.h"
#include "base/exception.h"
#include "scene/loader.h"

namespace nt {
namespace {

// The object's node (its transform, or the mesh itself when it has none) and
// the matrix that places it.
TgrPrimitive* MeshAndPlacement(TgrTree* node, TMatrix4f& placement) {
  // Starts at the identity so that a bare mesh, or any early return, leaves no stale matrix
  // behind.
  placement = TMatrix::Identity();
  if (auto* mesh = dynamic_cast<TgrPrimitive*>(node)) return mesh;
  if (auto* fixed = dynamic_cast<TgrPRS*>(node)) {
    placement = fixed->Matrix;
  } else if (auto* animated = dynamic_cast<TgrAnimPRS*>(node)) {
    // An animated transform is sampled once with MatrixAt(0), so the bake never follows the
    // animation.
    placement = animated->MatrixAt(0);
  } else {
    return nullptr;
  }
  // Null when the transform has no child, or when its first child is not a mesh.
  return dynamic_cast<TgrPrimitive*>(node->Child(0));
}

}  // namespace

TgrObjectMesh FindObjectMesh(TgrLoader& loader, std::string_view objectName) {
  TgrObjectMesh result;
  result.Tree = loader.FindByName(objectName);
  TMatrix4f placement;
  result.Mesh = MeshAndPlacement(result.Tree->Child(0), placement);
  if (!result.Mesh) return result;
  result.Mesh->TransformBy(placement);
  // For example, 36 indices over 24 vertices give 24, which keeps every identity index below
  // VertexCount().
  result.IdentityIndexCount = std::min(result.Mesh->IndexCount(), result.Mesh->VertexCount());
  return result;
}

TgrObjectMesh LoadObjectMesh(std::string_view fileName, std::string_view objectName) {
  TgrLoader loader;
  loader.RegisterStandardClasses();
  loader.LoadFromFile(fileName);
  // result.Tree counts a reference to the object's node, whose children include the mesh.
  TgrObjectMesh result = FindObjectMesh(loader, objectName);
  if (!result.Mesh) {
    throw Exception(Format("No object \"%s\" with a mesh in \"%s\"", std::string(objectName).c_str(),
                           std::string(fileName).c_str()));
  }
  return result;
}

}  // namespace nt
