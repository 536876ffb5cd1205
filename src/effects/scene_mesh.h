// Mesh import for effects: one named object of a ".z3u" scene file as a mesh
// object of the rendering layer, baked into scene coordinates.
#pragma once

#include <memory>
#include <string_view>

#include "render/interfaces.h"
#include "render/mesh_object.h"

namespace nt {

// The object's vertices (position and normal, in stored order) with the
// identity index list 0, 1, 2, ..., drawn as triangles through the owner
// device's main context. The index list stops at the vertex count, so it
// never names a vertex that does not exist. Throws an nt::Exception naming
// the object and the file when the file has no such object; read errors of
// the file travel out unchanged.
std::unique_ptr<Tv3dObject> LoadSceneMesh(I3dDevice* owner, std::string_view fileName,
                                          std::string_view objectName);

}  // namespace nt
