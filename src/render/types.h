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

// Kinds run in ranges: the texture matrix of unit u is mkTexture0 + u.
using TMatrixKind = uint8_t;
constexpr TMatrixKind mkProjection = 0;
constexpr TMatrixKind mkModelView = 1;
constexpr TMatrixKind mkBlend1 = 2, mkBlend2 = 3, mkBlend3 = 4;
constexpr TMatrixKind mkTexture0 = 5, mkTexture1 = 6, mkTexture2 = 7, mkTexture3 = 8, mkTexture4 = 9,
                      mkTexture5 = 10, mkTexture6 = 11, mkTexture7 = 12;

enum TDepthMode : uint8_t { dmTestAndWrite, dmTestNoWrite, dmNoTest };

// Automatic texture coordinates: which coordinate, and how it is generated.
enum TGenCoord : uint8_t { gcS, gcT, gcR, gcQ };
enum TGenMode : uint8_t { gmOff, gmSphereMap, gmEyeLinear, gmObjectLinear, gmReflectionMap };

// A texture stage's combiner: up to three arguments (a source and which of its
// channels), joined by a function. Without a first source only the function's
// plain environment mode is set.
enum TCombineSource : uint8_t { csNone, csTexture, csConstant, csPrimaryColor, csPrevious };
enum TCombineOperand : uint8_t { coNone, coSrcColor, coInvSrcColor, coSrcAlpha, coInvSrcAlpha };
enum TCombineFunction : uint8_t {
  cfReplace, cfDecal, cfModulate, cfAdd, cfAddSigned, cfInterpolate, cfSubtract, cfDot3RGB, cfDot3RGBA,
};

// Vertex components (bit numbers of TVertexComponents).
enum TVertexComponent : uint8_t {
  vcPosition = 0, vcAttrib4A = 1, vcNormal = 2, vcAttrib1 = 3, vcColor = 4, vcAttrib4B = 5,
  // Unit u with n coordinates: 6 + 4*u + (n - 1), for units 0..4.
  vcTex0Coord1 = 6, vcTex0Coord2 = 7, vcTex0Coord3 = 8, vcTex0Coord4 = 9,
  vcTex1Coord1 = 10, vcTex1Coord2 = 11, vcTex1Coord3 = 12, vcTex1Coord4 = 13,
  vcTex2Coord1 = 14, vcTex2Coord2 = 15, vcTex2Coord3 = 16, vcTex2Coord4 = 17,
  vcTex3Coord1 = 18, vcTex3Coord2 = 19, vcTex3Coord3 = 20, vcTex3Coord4 = 21,
  vcTex4Coord1 = 22, vcTex4Coord2 = 23, vcTex4Coord3 = 24, vcTex4Coord4 = 25,
  vcAttrib1B = 26, vcAttrib1C = 27, vcAttrib1D = 28, vcAttribA = 29, vcAttribB = 30,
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

// Which parts of TViewportParams take effect.
using TViewportParts = uint8_t;
constexpr TViewportParts vpViewport = 1, vpDepthRange = 2, vpScissorRect = 4, vpScissorSwitch = 8;

struct TViewportParams {
  TViewportParts Parts = 0;
  bool ScissorOn = false;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  float DepthNear = 0, DepthFar = 1;
};

// Which clear values of TClearValues are set.
using TClearParts = uint8_t;
constexpr TClearParts cpColor = 1, cpDepth = 2, cpStencil = 4, cpAccum = 8;

struct TClearValues {
  TClearParts Parts = 0;
  TVec4f Color;
  TVec4f Accum;
  double Depth = 1;
  int32_t Stencil = 0;
};

// The buffers Clear clears; the accumulation buffer is never among them.
using TClearBuffers = uint8_t;
constexpr TClearBuffers cbColor = 1, cbDepth = 2, cbStencil = 4;

enum TMaterialFace : uint8_t { mfFront, mfBack, mfFrontAndBack };

struct TMaterial {
  TMaterialFace Face = mfFrontAndBack;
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

// An image's pixel layout; 1, 3 and 4 are also its bytes per pixel.
using T3dImageFormat = uint8_t;
constexpr T3dImageFormat ifNone = 0;       // no fixed pixel size, no pixels
constexpr T3dImageFormat ifGrey = 1;       // a grey level or a palette index
constexpr T3dImageFormat ifHighColor = 2;  // two bytes from a 15- or 16-bit source
constexpr T3dImageFormat ifRGB = 3;
constexpr T3dImageFormat ifRGBA = 4;

// Where an image's pixels came from.
using T3dImageKind = uint8_t;
constexpr T3dImageKind ikFresh = 0;    // nothing set up yet
constexpr T3dImageKind ikBuffer = 1;   // set up with a buffer
constexpr T3dImageKind ikContext = 2;  // bound to a context, read back from its frame buffer

enum TPixelformatCriterion : uint8_t {
  pcColorBits, pcDepthBits, pcDoubleBuffer, pcStereo, pcMono, pcHardware, pcGeneric,
  pcStencilBits, pcAlphaBits,
};

constexpr TVertexComponents VertexSet(std::initializer_list<int> components) {
  TVertexComponents s = 0;
  for (int c : components) s |= TVertexComponents(1) << c;
  return s;
}

// The enumerations above are numbered by their order; the numbers travel as
// bytes, so an inserted or reordered name must not shift them.
static_assert(bfZero == 0 && bfOne == 1 && bfSrcColor == 2 && bfInvSrcColor == 3 && bfSrcAlpha == 4 &&
              bfInvSrcAlpha == 5 && bfDestAlpha == 6 && bfInvDestAlpha == 7 && bfDestColor == 8 &&
              bfInvDestColor == 9 && bfSrcAlphaSat == 10 && bfBothSrcAlpha == 11 && bfBothInvSrcAlpha == 12);
static_assert(dmTestAndWrite == 0 && dmTestNoWrite == 1 && dmNoTest == 2);
static_assert(gcS == 0 && gcT == 1 && gcR == 2 && gcQ == 3);
static_assert(gmOff == 0 && gmSphereMap == 1 && gmEyeLinear == 2 && gmObjectLinear == 3 &&
              gmReflectionMap == 4);
static_assert(csNone == 0 && csTexture == 1 && csConstant == 2 && csPrimaryColor == 3 && csPrevious == 4);
static_assert(coNone == 0 && coSrcColor == 1 && coInvSrcColor == 2 && coSrcAlpha == 3 && coInvSrcAlpha == 4);
static_assert(cfReplace == 0 && cfDecal == 1 && cfModulate == 2 && cfAdd == 3 && cfAddSigned == 4 &&
              cfInterpolate == 5 && cfSubtract == 6 && cfDot3RGB == 7 && cfDot3RGBA == 8);
static_assert(mfFront == 0 && mfBack == 1 && mfFrontAndBack == 2);
static_assert(tkNone == 0 && tk1D == 1 && tk2D == 2 && tk3D == 3 && tkCubeMap == 4);
static_assert(tfUseImage == 0 && tfAlpha8 == 1 && tfLuminance8 == 2 && tfLuminanceAlpha8 == 3 &&
              tfOneChannel == 4 && tfTwoChannel == 5 && tfNormalMap == 6 && tfDepthMap8 == 7 &&
              tfDepthMap16 == 8 && tfDepthMap24 == 9 && tfRGB8 == 10 && tfRGBA8 == 11);
static_assert(twClamp == 0 && twRepeat == 1 && twMirroredRepeat == 2 && twClampToEdge == 3 &&
              twClampToBorder == 4);
static_assert(mmNone == 0 && mmMipmaps == 1 && mmAutoOnly == 2);
static_assert(pcColorBits == 0 && pcDepthBits == 1 && pcDoubleBuffer == 2 && pcStereo == 3 && pcMono == 4 &&
              pcHardware == 5 && pcGeneric == 6 && pcStencilBits == 7 && pcAlphaBits == 8);

}  // namespace nt
