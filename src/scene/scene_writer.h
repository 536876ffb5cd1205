// Writes ".z3u" scene files: one chunk per object, each body laid out as the
// loader reads it. Used to make the show's scene at build time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/byte_writer.h"
#include "math/geometry_types.h"
#include "resources/stream.h"
#include "scene/primitive.h"

namespace nt {

struct TSceneObject {
  int32_t Id = 0;
  int32_t ParentId = 0;
  std::string Name;  // bytes as they are
};

struct TMeshChunk {
  TSceneObject Object;
  TVec3f Translation;
  TVec4f Rotation{0, 0, 0, 1};  // quaternion x, y, z, w
  uint32_t Format = vfPosition3 | vfNormal;
  std::vector<float> Vertices;  // the format's stride per vertex
  std::vector<int32_t> Indices;
  std::vector<TMaterialGroup> Groups;
};

struct TMapChunk {
  int32_t Mode = 1;
  int32_t TextureMapIndex = 0;
  TVec2f FirstPair, SecondPair;
};

struct TMaterialChunk {
  TSceneObject Object;
  int32_t Shading = 1;  // 0 flat, 1..3 smooth
  bool TwoSided = false;
  bool Wireframe = false;
  float Factor = 1;
  TVec4f Ambient, Diffuse, Specular, Emission;
  float Shininess = 0.1f;  // x 100 when read
  float SpecularLevel = 1;
  bool HasMap = false;
  TMapChunk Map;  // nested in the material's chunk when HasMap
};

struct TTextureChunk {
  TSceneObject Object;  // the picture file's name when nothing is embedded
  int32_t Width = 0, Height = 0, BytesPerPixel = 0, BitsPerChannel = 8;
  std::vector<uint8_t> Pixels;  // rows top first, R, G, B(, A); empty: not embedded
};

struct TTransformChunk {
  int32_t OwnerId = 0;
  TVec3f Position;
  TVec4f Rotation{0, 0, 0, 1};  // quaternion x, y, z, w
};

struct TCameraChunk {
  TSceneObject Object;
  float Angle = 90;  // the field of view is Angle - Angle / 4.5
  float FarPlane = 1000;
  float NearPlane = 1;
};

struct TAnimationChunk {
  int32_t Id = 0;
  int32_t OwnerId = 0;
  int32_t TrackKind = 2;  // 2 position, 4 position and rotation
  int32_t KeyFormat = 1;
  int32_t FloatsPerKey = 3;
  int32_t FrameStep = 1;
  std::vector<float> Keys;  // FloatsPerKey per key: x, y, z(, quaternion x, y, z, w)
};

struct TLightChunk {
  TSceneObject Object;
  bool Spot = false;
  bool Directional = false;
  TVec3f Color{1, 1, 1};
  float Intensity = 1;
  bool Diffuse = true;
  bool Specular = true;
  bool Attenuation = false;
  float Range = 0;
  float ConeAngle = 0;  // degrees
};

class TSceneWriter {
 public:
  explicit TSceneWriter(TStream& out) : out_(out) {}

  void Write(const TMeshChunk& mesh);
  void Write(const TMaterialChunk& material);
  void Write(const TMapChunk& map);
  void Write(const TTextureChunk& texture);
  void Write(const TTransformChunk& transform);
  void Write(const TCameraChunk& camera);
  void Write(const TAnimationChunk& animation);
  void Write(const TLightChunk& light);

 private:
  // One chunk of `kind`: the bytes `body` writes, then the chunk `nested`
  // writes inside it, if any.
  void Chunk(uint32_t kind, const std::function<void(TByteWriter& body)>& body,
             const std::function<void()>& nested = {});

  TStream& out_;
};

}  // namespace nt
