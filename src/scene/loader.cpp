/*
 * Loads scene chunks into nodes through a table of registered factories, then groups and links
 * them. LoadFromStream reads the top-level chunks, each of which may carry one nested chunk as its
 * child. Sort then files the nodes by class into the loader's lists, and BuildMaterialTrees chains
 * texture and blend nodes under each material. FindByName relies on those lists, so it only finds
 * anything after loading. It collects the matching nodes, hangs each under its transform, and
 * follows parent ids down through the meshes list.
 */
#include "scene/loader.h"

#include <algorithm>
#include <unordered_set>

#include "base/exception.h"
#include "resources/flexible_stream.h"
#include "scene/blend.h"
#include "scene/chunk_format.h"
#include "scene/light.h"
#include "scene/material.h"
#include "scene/primitive.h"
#include "scene/stream_window.h"
#include "scene/texture.h"
#include "scene/viewport.h"

namespace nt {
namespace {

// A material holds its map one level down; nothing legitimate goes deeper.
constexpr int kMaxChunkNesting = 32;
// Caps the recursion of Attach, which descends one level per parent-id link.
constexpr int kMaxHierarchyDepth = 256;

template <class T>
bool Is(const TRef<TgrTree>& node) {
  return dynamic_cast<T*>(node.get()) != nullptr;
}

}  // namespace

void TgrLoader::RegisterNodeClass(TgrNodeClass create, uint32_t family, uint32_t kind) {
  // Dropping any existing entry first keeps one entry per family and kind, so Lookup finds the
  // newest registration.
  std::erase_if(classes_, [&](const TgrLoaderClass& c) { return c.Family == family && c.Kind == kind; });
  classes_.push_back({create, family, kind});
}

void TgrLoader::RegisterStandardClasses() {
  RegisterNodeClass(NodeClass<TgrPrimitive>, kChunkFamily, kChunkMesh);
  RegisterNodeClass(NodeClass<TgrMaterial>, kChunkFamily, kChunkMaterial);
  RegisterNodeClass(NodeClass<TgrMap>, kChunkFamily, kChunkMap);
  RegisterNodeClass(NodeClass<TgrTexMap2d>, kChunkFamily, kChunkTexture);
  RegisterNodeClass(NodeClass<TgrPRS>, kChunkFamily, kChunkTransform);
  RegisterNodeClass(NodeClass<TgrViewPort>, kChunkFamily, kChunkCamera);
  RegisterNodeClass(NodeClass<TgrAnimPRS>, kChunkFamily, kChunkAnimation);
  RegisterNodeClass(NodeClass<TgrLight>, kChunkFamily, kChunkLight);
}

const TgrLoaderClass* TgrLoader::Lookup(uint32_t family, uint32_t kind) const {
  const auto found = std::find_if(classes_.begin(), classes_.end(), [&](const TgrLoaderClass& c) {
    return c.Family == family && c.Kind == kind;
  });
  return found == classes_.end() ? nullptr : &*found;
}

void TgrLoader::LoadFromFile(std::string_view path) {
  ReadDataFile(path, [&](TStream& stream) { LoadFromStream(stream); });
}

void TgrLoader::LoadFromStream(TStream& stream) {
  const int64_t size = stream.Size();
  // Each chunk takes at least its header, so this ends; a shorter tail is ignored.
  while (stream.Position() + kChunkHeaderSize < size) {
    // Chunks that make no node, header-only or unregistered, are dropped here.
    if (TRef<TgrTree> node = ReadChunk(stream, 0)) topLevel_.push_back(std::move(node));
  }
  // Sort must run first: BuildMaterialTrees reads the materials and texture-map lists it fills.
  Sort();
  BuildMaterialTrees();
}

TRef<TgrTree> TgrLoader::ReadChunk(TStream& stream, int depth) {
  // The top level is depth 0, so at most 33 levels of nesting are read.
  if (depth > kMaxChunkNesting) throw Exception("Scene chunks nested too deeply");
  TChunkHeader header;
  const int64_t start = stream.Position();
  const int64_t end = ReadChunkHeader(stream, header);
  // A header-only chunk makes no node; the stream is already just past its header.
  if (header.Size == 0) return nullptr;
  const TgrLoaderClass* entry = Lookup(header.Family, header.Kind);
  if (!entry) {
    // Skipped by its size, even past the end, where the reading then stops.
    stream.SetPosition(end);
    return nullptr;
  }
  // Only a chunk that becomes a node must fit inside the stream, and this is checked before the
  // node is created.
  RequireWholeChunk(stream, start, end);
  TRef<TgrTree> node = entry->Create();
  // The window ends at the chunk's end, so neither the body nor the nested chunk reads into
  // whatever follows.
  TStreamWindow chunk(stream, end);
  node->LoadFromStream(chunk, false);
  // What the body left of the chunk is one nested chunk, the node's child.
  if (chunk.Position() < end) {
    // Only one nested chunk is read; when it makes no node, the node stays childless.
    if (TRef<TgrTree> child = ReadChunk(chunk, depth + 1)) node->Add(child);
  }
  return node;
}

// The classes are tested in this order, and each node goes to the first list whose class it
// matches; a node matching none goes to the meshes list.
void TgrLoader::Sort() {
  for (const TRef<TgrTree>& node : topLevel_) {
    if (Is<TgrMaterial>(node)) {
      materials_.push_back(node);
    } else if (Is<TgrMap>(node)) {
      maps_.push_back(node);
    } else if (Is<TgrTexmap>(node)) {
      textureMaps_.push_back(node);
    } else if (Is<TgrPRS>(node)) {
      transforms_.push_back(node);
    } else if (auto* light = dynamic_cast<TgrLight*>(node.get())) {
      // Lights are numbered by their order in the file.
      light->Index = int32_t(lights_.size());
      lights_.push_back(node);
    } else if (auto* animated = dynamic_cast<TgrAnimPRS*>(node.get())) {
      animatedTransforms_.push_back(node);
      // The loader's track list shares the tracks the node holds rather than owning separate ones.
      if (animated->PositionTrack) tracks_.push_back(animated->PositionTrack);
      if (animated->RotationTrack) tracks_.push_back(animated->RotationTrack);
    } else {
      meshes_.push_back(node);
    }
  }
}

void TgrLoader::BuildMaterialTrees() {
  // One plain root holds every material; FindByName hands this root to each mesh it places.
  materialTree_ = MakeNode<TgrTree>();
  for (const TRef<TgrTree>& material : materials_) {
    materialTree_->Add(material);
    material->AutoUndo = false;
    // Each new texture or blend becomes the parent of the next one, so they form a single chain
    // below the material.
    TgrTree* parent = material.get();
    const int32_t count = material->Count();
    for (int32_t i = 0; i < count; ++i) {
      const auto* map = dynamic_cast<const TgrMap*>(parent->Child(i));
      if (!map) continue;
      const TRef<TgrTexture> texture = MakeNode<TgrTexture>();
      texture->AutoUndo = false;
      TRef<TgrTexMap2d> textureMap;
      // An index outside the texture-map list, negative included, leaves the texture without a
      // map, as does an entry that is not a TgrTexMap2d.
      if (map->TextureMapIndex >= 0 && size_t(map->TextureMapIndex) < textureMaps_.size()) {
        textureMap = TRef<TgrTexMap2d>(dynamic_cast<TgrTexMap2d*>(textureMaps_[size_t(map->TextureMapIndex)].get()));
      }
      texture->SetTextureMap(textureMap);
      parent = parent->Add(texture);
      // Only modulate maps change the environment mode, and only those can get a blend node.
      if (map->Mode != TgrMap::Modulate) continue;
      texture->SimpleEnvironment().Mode = emModulate;
      // A 32-bit map is treated as carrying alpha, and the blend draws the source over the
      // destination weighted by source alpha.
      if (textureMap && textureMap->BitsPerPixel == 32) {
        const TRef<TgrBlend> blend = MakeNode<TgrBlend>();
        blend->AutoUndo = false;
        blend->SourceFactor = GL_SRC_ALPHA;
        blend->DestinationFactor = GL_ONE_MINUS_SRC_ALPHA;
        parent = parent->Add(blend);
      }
    }
  }
}

// Returns the first animated transform whose owner id matches the node, otherwise the first
// matching static transform, otherwise null; both lists are scanned on every call.
TgrTree* TgrLoader::PlacementOf(const TgrTree& node) const {
  for (const TRef<TgrTree>& t : animatedTransforms_) {
    if (static_cast<const TgrAnimPRS&>(*t).OwnerId == node.Id) return t.get();
  }
  for (const TRef<TgrTree>& t : transforms_) {
    if (static_cast<const TgrPRS&>(*t).OwnerId == node.Id) return t.get();
  }
  return nullptr;
}

// One FindByName: every node is placed at most once, and never below itself.
class TgrLoader::TAssembly {
 public:
  explicit TAssembly(TgrLoader& loader) : loader_(loader) {}

  void Attach(TgrTree& parent, TgrTree& node, int depth) {
    // Depth counts parent-id links from the named node at 0.
    if (depth > kMaxHierarchyDepth) throw Exception("Scene hierarchy nested too deeply");
    // A node already placed during this call is skipped, so several nodes sharing a parent id
    // cannot put a child in twice.
    if (!placed_.insert(&node).second) return;
    if (auto* mesh = dynamic_cast<TgrPrimitive*>(&node)) {
      mesh->SetMaterialTree(loader_.materialTree_);
      mesh->PreparePaint();
    }
    TgrTree* placement = loader_.PlacementOf(node);
    // With a transform, the node goes under the transform and the transform goes under the parent;
    // without one, the node goes directly under the parent.
    TgrTree* holder = placement ? placement : &parent;
    // These tests keep each Add from closing a loop in the tree; a node that would close one is
    // left unplaced but stays marked as placed.
    const bool closesLoop = node.Reaches(&parent) || node.Reaches(holder) ||
                            (placement && placement->Reaches(&parent));
    if (closesLoop) return;
    if (placement) {
      parent.Add(placement);
      // The transform takes the name of the node it places.
      placement->Name = node.Name;
    }
    holder->Add(&node);
    // Children are found by scanning the meshes list for a parent id equal to this node's id; each
    // is attached below the node itself, not below its transform.
    for (const TRef<TgrTree>& child : loader_.meshes_) {
      if (child->ParentId == node.Id) Attach(node, *child, depth + 1);
    }
  }

 private:
  TgrLoader& loader_;
  std::unordered_set<const TgrTree*> placed_;
};

TRef<TgrTree> TgrLoader::FindByName(std::string_view name) {
  // Each call builds a new root and a fresh set of placed nodes, so the place-once rule holds only
  // within a single call.
  const TRef<TgrTree> root = MakeNode<TgrTree>();
  TAssembly assembly(*this);
  // Every match is attached at depth 0, but one already placed as a descendant of an earlier match
  // is skipped.
  for (const TRef<TgrTree>& node : meshes_) {
    if (node->Name == name) assembly.Attach(*root, *node, 0);
  }
  return root;
}

}  // namespace nt
