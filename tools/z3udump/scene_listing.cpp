/*
 * Dumps a scene file in two ways. ListScene walks the top-level chunk headers itself and builds
 * each registered chunk into a node only to show its id, parent and name. It then rewinds and runs
 * the loader's full load to count its lists. PrintObject loads the whole file and prints the
 * positions and normals of one object's mesh from FindObjectMesh, trying the name as typed and
 * then in Latin-1.
 */
#include "scene_listing.h"

#include <cstdio>

#include "resources/stream.h"
#include "scene/chunk_format.h"
#include "scene/loader.h"
#include "scene/object_mesh.h"
#include "scene/scene_node.h"
#include "text_codes.h"

namespace nt::z3udump {
namespace {

// The four bytes of kind, most significant first, as characters; 0x41420A43 gives "AB?C". Bytes of
// 128 and above turn negative as char and also become '?'.
std::string KindCode(uint32_t kind) {
  std::string code;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = char(kind >> shift);
    code += c >= 32 && c < 127 ? c : '?';
  }
  return code;
}

// The node a registered kind makes of the chunk at the stream's position.
TRef<TgrTree> NodeOf(const TgrLoader& classes, TStream& file, const TChunkHeader& header, int64_t start) {
  const TgrLoaderClass* c = classes.Lookup(header.Family, header.Kind);
  // An unregistered kind yields null, and the listing then shows zeros and an empty name.
  if (!c) return nullptr;
  TRef<TgrTree> node = c->Create();
  // ReadChunkHeader has moved past the header, so the stream returns to the chunk's start before
  // the node loads it.
  file.SetPosition(start);
  node->LoadFromStream(file, true);
  return node;
}

}  // namespace

void ListScene(const std::string& path) {
  TgrLoader loader;
  loader.RegisterStandardClasses();
  TFileStream file(path, TFileMode::Read);
  const int64_t size = file.Size();
  std::printf("%-4s %6s %6s %10s  %s\n", "kind", "id", "parent", "size", "name");
  // The walk stops once less than a full header remains. Each step jumps to the end
  // ReadChunkHeader returns, skipping the chunk's body.
  for (int64_t start = 0; start + kChunkHeaderSize < size;) {
    file.SetPosition(start);
    TChunkHeader header;
    const int64_t end = ReadChunkHeader(file, header);
    // Chunks whose size is 0 or negative are listed without building a node.
    const TRef<TgrTree> node = header.Size > 0 ? NodeOf(loader, file, header, start) : nullptr;
    std::printf("%-4s %6d %6d %10d  %s\n", KindCode(header.Kind).c_str(), node ? node->Id : 0,
                node ? node->ParentId : 0, header.Size, node ? Latin1ToUtf8(node->Name).c_str() : "");
    start = end;
  }

  // The full load reads the file again from its start, apart from the chunk walk above.
  file.SetPosition(0);
  loader.LoadFromStream(file);
  const auto count = [](const char* what, size_t n) { std::printf("%-20s %zu\n", what, n); };
  count("meshes and others", loader.Meshes().size());
  count("texture maps", loader.TextureMaps().size());
  count("maps", loader.Maps().size());
  count("materials", loader.Materials().size());
  count("transforms", loader.Transforms().size());
  count("animated transforms", loader.AnimatedTransforms().size());
  count("tracks", loader.Tracks().size());
  count("lights", loader.Lights().size());
}

bool PrintObject(const std::string& path, const std::string& name) {
  TgrLoader loader;
  loader.RegisterStandardClasses();
  TFileStream file(path, TFileMode::Read);
  loader.LoadFromStream(file);
  TgrObjectMesh baked = FindObjectMesh(loader, name);
  // When the typed name cannot be converted, Utf8ToLatin1 returns it unchanged and this lookup
  // repeats the first.
  if (!baked.Mesh) baked = FindObjectMesh(loader, Utf8ToLatin1(name));
  if (!baked.Mesh) {
    std::printf("no object %s\n", name.c_str());
    return false;
  }
  const TgrPrimitive& mesh = *baked.Mesh;
  // The index count is IdentityIndexCount from the baked result, not a count taken from the mesh.
  std::printf("vertices %d\nindices %d\n", mesh.VertexCount(), baked.IdentityIndexCount);
  for (int32_t i = 0; i < mesh.VertexCount(); ++i) {
    const TVec3f p = mesh.PositionOf(i), n = mesh.NormalOf(i);
    std::printf("%.6g %.6g %.6g %.6g %.6g %.6g\n", p.x, p.y, p.z, n.x, n.y, n.z);
  }
  return true;
}

}  // namespace nt::z3udump
