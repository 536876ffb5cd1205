// Blending over a subtree.
#pragma once

#include <cstdint>

#include "scene/scene_node.h"

namespace nt {

class TgrBlend : public TgrTree {
 public:
  using TgrTree::TgrTree;

  void Action() override;
  void Undo() override;

  int32_t SourceFactor = 1;       // GL_ONE
  int32_t DestinationFactor = 1;  // GL_ONE
};

}  // namespace nt
