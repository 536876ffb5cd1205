// Small enumerations and records of the rendering layer. Enumerations travel as
// bytes with fixed numeric values; records are filled by callers.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "base/gl_surface.h"
#include "math/geometry_types.h"

namespace nt {

enum TPrimitiveKind : uint8_t {
  pkPoints = 0,
  pkLines = 1,
  pkLineStrip = 2,
  pkLineLoop = 3,
  pkTriangles = 4,
  pkTriangleStrip = 5,
  pkTriangleFan = 6,
  pkPoints2 = 7,
};

enum TBlendFactor : uint8_t {
  bfZero, bfOne, bfSrcColor, bfInvSrcColor, bfSrcAlpha, bfInvSrcAlpha, bfDestAlpha,
  bfInvDestAlpha, bfDestColor, bfInvDestColor, bfSrcAlphaSat, bfBothSrcAlpha, bfBothInvSrcAlpha,
};

// 0 projection, 1 model-view, 2..4 blend matrices, 5..12 texture matrix of unit 0..7.
using TMatrixKind = uint8_t;
constexpr TMatrixKind mkProjection = 0;
constexpr TMatrixKind mkModelView = 1;

// 0 test and write, 1 test without write, 2 no depth test.
using TDepthMode = uint8_t;

// Vertex components (bit numbers of TVertexComponents).
enum TVertexComponent : uint8_t {
  vcPosition = 0, vcAttrib4A = 1, vcNormal = 2, vcAttrib1 = 3, vcColor = 4, vcAttrib4B = 5,
  vcTex0Coord1 = 6, vcTex0Coord2 = 7, vcTex0Coord3 = 8, vcTex0Coord4 = 9,
  // Unit u with n coordinates: 6 + 4*u + (n - 1), for units 0..4.
  vcAttribA = 29, vcAttribB = 30,
};
using TVertexComponents = uint32_t;
constexpr TVertexComponents VertexSet(std::initializer_list<int> components);
constexpr int VertexComponentCount = 31;

// One draw batch; also a face-list element (14 value cells).
struct T3dFace {
  TVec3f A, B, C;
  int32_t Reserved = 0;
  int32_t First = 0;
  int32_t Count = 0;
  int32_t Kind = 0;  // TPrimitiveKind in the low byte
  int32_t Group = -1;
};
static_assert(sizeof(T3dFace) == 14 * 4);

struct TContextCaps {
  int32_t BlendMatrices = 0;
  int32_t TextureUnits = 0;
};

struct TViewportParams {
  uint8_t Parts = 0;  // bit 0 viewport, 1 depth range, 2 scissor rectangle, 3 scissor switch
  bool ScissorOn = false;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  float DepthNear = 0, DepthFar = 1;
};

struct TClearValues {
  uint8_t Parts = 0;  // bit 0 colour, 1 depth, 2 stencil, 3 accumulation
  TVec4f Color;
  TVec4f Accum;
  double Depth = 1;
  int32_t Stencil = 0;
};

// bit 0 colour, 1 depth, 2 stencil
using TClearBuffers = uint8_t;

struct TMaterial {
  uint8_t Face = 2;  // 0 front, 1 back, 2 both
  TVec4f Ambient, Diffuse, Specular, Emission;
  float Shininess = 0;
};

struct TContextParams {
  bool Fullscreen = false;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t DoubleBuffer = 0;
  int32_t BitsPerPixel = 0;
  bool Stereo = false;
  int32_t Frequency = 0;
  bool PreferGeneric = false;
  bool NoInit = false;
};

enum TTextureKind : uint8_t { tkNone, tk1D, tk2D, tk3D, tkCubeMap };
enum TTextureFormat : uint8_t {
  tfUseImage, tfAlpha8, tfLuminance8, tfLuminanceAlpha8, tfOneChannel, tfTwoChannel,
  tfNormalMap, tfDepthMap8, tfDepthMap16, tfDepthMap24, tfRGB8, tfRGBA8,
};
enum TTextureWrap : uint8_t { twClamp, twRepeat, twMirroredRepeat, twClampToEdge, twClampToBorder };
enum TMipmapMode : uint8_t { mmNone, mmMipmaps, mmAutoOnly };

struct TTextureSize {
  int32_t Width = 0, Height = 0, Depth = 0;
};

enum TPixelformatCriterion : uint8_t {
  pcColorBits, pcDepthBits, pcDoubleBuffer, pcStereo, pcMono, pcHardware, pcGeneric,
  pcStencilBits, pcAlphaBits,
};

constexpr TVertexComponents VertexSet(std::initializer_list<int> components) {
  TVertexComponents s = 0;
  for (int c : components) s |= TVertexComponents(1) << c;
  return s;
}

}  // namespace nt
