// Blending over a subtree.
#pragma once

#include <cstdint>

#include <GL/gl.h>

#include "scene/scene_node.h"

namespace nt {

class TgrBlend : public TgrTree {
 public:
  using TgrTree::TgrTree;

  void Action() override;
  void Undo() override;

  // GLenum blend factors handed to glBlendFunc as they stand; the default GL_ONE, GL_ONE adds
  // source to destination.
  int32_t SourceFactor = GL_ONE;
  int32_t DestinationFactor = GL_ONE;
};

}  // namespace nt
