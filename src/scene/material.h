// Surface materials and the map entries that tie a material to a texture map.
#pragma once

#include <array>
#include <cstdint>

#include <GL/gl.h>

#include "math/geometry_types.h"
#include "scene/scene_node.h"

namespace nt {

// Its children (the textures the loader builds for it) are not visited by
// Action; they keep their state in force until the material is undone.
class TgrMaterial : public TgrTree {
 public:
  using TgrTree::TgrTree;

  // Saves the enable state that Undo restores.
  void Action() override;
  void Undo() override;

  TVec4f Ambient{0.2f, 0.2f, 0.2f, 0};
  TVec4f Diffuse{0.8f, 0.8f, 0.8f, 0};
  TVec4f Specular{1, 1, 1, 0};
  TVec4f Emission{0, 0, 0, 0};
  float Shininess = 4.0f;
  int32_t Face = GL_FRONT_AND_BACK;
  int32_t ShadeModel = GL_SMOOTH;
  int32_t PolygonMode = GL_FILL;
  float Factor = 1.0f;

 protected:
  // "MTRL".
  void ReadBody(TByteReader& body) override;
};

// "MMAP": which texture map a material uses, and how.
class TgrMap : public TgrTree {
 public:
  using TgrTree::TgrTree;

  void Action() override {}

  // The mode in which the texture modulates the surface colour (and blends when it has alpha).
  static constexpr int32_t Modulate = 1;

  int32_t Mode = 0;
  int32_t TextureMapIndex = 0;  // position in the loader's texture-map list
  std::array<TVec2f, 2> CoordinatePairs;

 protected:
  void ReadBody(TByteReader& body) override;
};

}  // namespace nt
