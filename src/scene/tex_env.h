// Texture environments: how a texture combines with the surface colour.
#pragma once

#include <cstdint>

#include "math/geometry_types.h"
#include "scene/scene_node.h"

namespace nt {

class TgrTexEnv : public TgrTree {
 public:
  using TgrTree::TgrTree;

  TVec4f Color;
};

class TgrTexEnvSimple : public TgrTexEnv {
 public:
  using TgrTexEnv::TgrTexEnv;

  // Mode 5 or more sets no environment mode, but the colour still applies.
  void Action() override;
  void Undo() override;

  // 0 GL_REPLACE, 1 GL_DECAL, 2 GL_MODULATE, 3 GL_BLEND, 4 GL_ADD.
  uint8_t Mode = 1;
};

}  // namespace nt
