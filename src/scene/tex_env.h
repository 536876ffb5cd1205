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

enum TEnvMode : uint8_t { emReplace, emDecal, emModulate, emBlend, emAdd };
static_assert(emReplace == 0 && emDecal == 1 && emModulate == 2 && emBlend == 3 && emAdd == 4);

class TgrTexEnvSimple : public TgrTexEnv {
 public:
  using TgrTexEnv::TgrTexEnv;

  // A mode past emAdd sets no environment mode, but the colour still applies.
  void Action() override;
  void Undo() override;

  TEnvMode Mode = emDecal;
};

}  // namespace nt
