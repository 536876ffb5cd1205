// Nodes that place things: the positional base, the matrix bracket, and the
// static and animated transforms of a scene file.
//
// The scene graph never loads these matrices into OpenGL; a transform only
// brackets its subtree with a matrix push and pop. Callers bake the matrix
// into mesh vertices instead (TgrPrimitive::TransformBy).
#pragma once

#include <cstdint>
#include <memory>

#include "math/geometry_types.h"
#include "scene/anim.h"
#include "scene/scene_node.h"

namespace nt {

// Base of the nodes that sit somewhere in the scene (transforms, lights, meshes).
class TgrPositional : public TgrTree {
 public:
  using TgrTree::TgrTree;
};

class TgrMatrixEdit : public TgrPositional {
 public:
  using TgrPositional::TgrPositional;

  void Action() override;
  void Undo() override;

  bool PushMatrix = true;
};

// "IPRS": a fixed position and rotation for the object with OwnerId.
class TgrPRS : public TgrMatrixEdit {
 public:
  using TgrMatrixEdit::TgrMatrixEdit;

  int32_t OwnerId = 0;
  TVec3f Position;
  TQuat4f Rotation;  // (w, x, y, z)
  TMatrix4f Matrix;  // the rotation, with Position at indices 12, 13, 14

 protected:
  void ReadBody(TByteReader& body) override;
};

// "CTRL": keyframe tracks placing the object with OwnerId.
class TgrAnimPRS : public TgrMatrixEdit {
 public:
  using TgrMatrixEdit::TgrMatrixEdit;

  // The placement at `time` (in the file's frame units): the rotation track's
  // quaternion (x, y, z, w) as a matrix, the position track's values at
  // indices 12, 13, 14, inverted when Invert is set. A missing track
  // contributes nothing.
  TMatrix4f MatrixAt(double time);

  std::shared_ptr<TAnim> PositionTrack;
  std::shared_ptr<TAnim> RotationTrack;
  int32_t OwnerId = 0;
  bool Invert = false;

 protected:
  // A body whose key format or track kind is not one this reader knows stops
  // early and skips the rest of its chunk.
  void ReadBody(TByteReader& body) override;
};

}  // namespace nt
