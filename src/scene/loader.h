// The ".z3u" scene file loader: turns every chunk into a node of the class
// registered for its kind, sorts the nodes into per-kind lists, assembles the
// material trees, and builds renderable subtrees for named objects.
//
// Typical use:
//   TgrLoader loader;
//   loader.RegisterStandardClasses();
//   loader.LoadFromFile("resources\\tv.z3u");
//   TRef<TgrTree> object = loader.FindByName("Sphere01");
//
// The nodes outlive the loader: every tree FindByName returns holds its nodes.
// A scene file is untrusted input; whatever it holds ends in an nt::Exception
// or a loaded scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "scene/anim.h"
#include "scene/scene_node.h"

namespace nt {

using TgrNodeClass = TRef<TgrTree> (*)();

template <class T>
TRef<TgrTree> NodeClass() {
  return MakeNode<T>();
}

struct TgrLoaderClass {
  TgrNodeClass Create = nullptr;
  uint32_t Family = 0;
  uint32_t Kind = 0;
};

using TgrNodeList = std::vector<TRef<TgrTree>>;

class TgrLoader {
 public:
  // Replaces any class registered for the same family and kind.
  void RegisterNodeClass(TgrNodeClass create, uint32_t family, uint32_t kind);
  // The eight kinds of a scene file: MESH, MTRL, MMAP, TXTR, IPRS, CAMR, CTRL, LGHT.
  void RegisterStandardClasses();
  // The class registered for a chunk kind; null when there is none.
  const TgrLoaderClass* Lookup(uint32_t family, uint32_t kind) const;

  void LoadFromFile(std::string_view path);
  void LoadFromStream(TStream& stream);

  // A new plain node whose children are the assembled subtrees of every mesh
  // or other node named exactly `name`: each under its transform (an animated
  // one preferred), with the nodes whose parent id is its id below it. A node
  // is placed once per call and never below itself; a hierarchy deeper than
  // any real scene's throws.
  TRef<TgrTree> FindByName(std::string_view name);

  const TgrNodeList& TopLevel() const { return topLevel_; }
  const TgrNodeList& Meshes() const { return meshes_; }  // meshes and other nodes
  const TgrNodeList& TextureMaps() const { return textureMaps_; }
  const TgrNodeList& Maps() const { return maps_; }
  const TgrNodeList& Materials() const { return materials_; }
  const TgrNodeList& Transforms() const { return transforms_; }
  const TgrNodeList& AnimatedTransforms() const { return animatedTransforms_; }
  const std::vector<std::shared_ptr<TAnim>>& Tracks() const { return tracks_; }
  const TgrNodeList& Lights() const { return lights_; }
  const TRef<TgrTree>& MaterialTree() const { return materialTree_; }

 private:
  // Reads one chunk at the position of `stream` (which ends where the
  // enclosing chunk or the file ends); its node, or null for a chunk that
  // makes none.
  TRef<TgrTree> ReadChunk(TStream& stream, int depth);
  void Sort();
  void BuildMaterialTrees();
  class TAssembly;
  TgrTree* PlacementOf(const TgrTree& node) const;

  std::vector<TgrLoaderClass> classes_;
  TgrNodeList topLevel_;
  TgrNodeList meshes_;
  TgrNodeList textureMaps_;
  TgrNodeList maps_;
  TgrNodeList materials_;
  TgrNodeList transforms_;
  TgrNodeList animatedTransforms_;
  std::vector<std::shared_ptr<TAnim>> tracks_;
  TgrNodeList lights_;
  TRef<TgrTree> materialTree_;
};

}  // namespace nt
