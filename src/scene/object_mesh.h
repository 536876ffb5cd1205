// The mesh of one named object of a scene file, baked into scene coordinates:
// the object's own transform is applied to every vertex position; normals
// stay as stored.
#pragma once

#include <cstdint>
#include <string_view>

#include "scene/primitive.h"
#include "scene/scene_node.h"

namespace nt {

struct TgrObjectMesh {
  TRef<TgrTree> Tree;             // holds the nodes of the object
  TgrPrimitive* Mesh = nullptr;   // baked in place
  // Length of the identity index list 0, 1, 2, ... that draws the mesh's
  // vertices in stored order: the index count, but never beyond the vertices.
  int32_t IdentityIndexCount = 0;
};

class TgrLoader;

// Bakes the object named exactly `objectName` of a loaded scene. Its placement
// is the transform above it (an animated one taken at time 0) or none. Mesh is
// null when no object of that name carries a mesh.
TgrObjectMesh FindObjectMesh(TgrLoader& loader, std::string_view objectName);
// Loads the scene file through the data-file streams and bakes the object;
// throws an nt::Exception naming the object and the file when it is missing.
TgrObjectMesh LoadObjectMesh(std::string_view fileName, std::string_view objectName);

}  // namespace nt
