// The closing scene's still life in scene coordinates (z up, the camera looks
// along +y): a television set, its screen, an oil tank, a loudspeaker and a
// mirror ball, and how the file places each of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mesh_builder.h"

namespace nt::scene {

enum class TPlacement {
  Fixed,         // a static transform ("IPRS")
  Moving,        // an animated transform with a position track ("CTRL", kind 2)
  MovingTurning  // position and rotation tracks ("CTRL", kind 4)
};

struct TStillLifeObject {
  std::string name;  // as the file stores it (Latin-1)
  int32_t id = 0;
  int32_t parentId = 0;
  int32_t material = 0;
  TMeshBuilder mesh;  // where the object must end up, normals included
  TPlacement placement = TPlacement::Fixed;
  TVec3f position;    // the transform's position
  float turn = 0;     // the transform's rotation about z, degrees
  TVec3f chunkShift;  // the mesh chunk's own translation
  float chunkTurn = 0;  // and rotation about z, degrees
};

std::vector<TStillLifeObject> MakeStillLife();

}  // namespace nt::scene
