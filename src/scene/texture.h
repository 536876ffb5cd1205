// A texture stage: a texture map with its environment on one texture unit.
// The parts it holds are acted and undone by the texture, not by themselves.
#pragma once

#include <cstdint>

#include "scene/scene_node.h"
#include "scene/tex_env.h"
#include "scene/texmap.h"

namespace nt {

class TgrTexture : public TgrTree {
 public:
  using TgrTree::TgrTree;

  void Action() override;
  void Undo() override;

  // Created on demand with this texture's Tag.
  TgrTexEnvSimple& SimpleEnvironment();
  TgrTexMap2d& TextureMap();
  void SetTextureMap(const TRef<TgrTexMap2d>& map);
  void SetExtraEnvironment(const TRef<TgrTexEnv>& environment);
  TgrTexMap2d* GetTextureMap() const { return map_.get(); }

  uint8_t Unit = 0;  // 0..3
  bool DisableAllUnits = false;

 private:
  TRef<TgrTexMap2d> map_;
  TRef<TgrTexEnv> extraEnvironment_;
  TRef<TgrTexEnvSimple> simpleEnvironment_;
};

}  // namespace nt
