/*
 * Per-unit texture state. SelectTextureUnit gates every call by multitexture support and unit
 * count, and caches the active unit in activeUnit_. SetTexture binds and enables the texture's
 * target on the selected unit and records that target in unitTargets_, so that a later null
 * texture disables the right one. Coordinate generation and the texture environment then set up
 * the fixed-function combiners. Without the combine extensions, the RGB setup falls back to a
 * plain environment mode and the alpha setup does nothing.
 */
#include "render/opengl/context.h"
#include "render/opengl/gl_enum_lookup.h"
#include "render/opengl/gl_error.h"
#include "render/opengl/gl_table.h"
#include "render/opengl/texture.h"

namespace nt {
namespace {

constexpr GLenum kGenerationModes[] = {0, GL_SPHERE_MAP, GL_EYE_LINEAR, GL_OBJECT_LINEAR,
                                       GL_REFLECTION_MAP};
constexpr GLenum kCombineSources[] = {0, GL_TEXTURE, GL_CONSTANT_ARB, GL_PRIMARY_COLOR_ARB,
                                      GL_PREVIOUS_ARB};
constexpr GLenum kCombineOperands[] = {0, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA,
                                       GL_ONE_MINUS_SRC_ALPHA};
// This table lines up by position with kPlainEnvModes below: the same function index picks
// GL_INTERPOLATE_ARB here and GL_BLEND there.
constexpr GLenum kCombineFunctions[] = {GL_REPLACE,         GL_DECAL,          GL_MODULATE,
                                        GL_ADD,             GL_ADD_SIGNED_ARB, GL_INTERPOLATE_ARB,
                                        GL_SUBTRACT_ARB,    GL_DOT3_RGB_ARB,   GL_DOT3_RGBA_ARB};
// What each combiner function falls back to without the combine extensions.
constexpr GLenum kPlainEnvModes[] = {GL_REPLACE, GL_DECAL,    GL_MODULATE, GL_ADD,     GL_ADD,
                                     GL_BLEND,   GL_MODULATE, GL_MODULATE, GL_MODULATE};

// Texture environment settings apply to the currently active unit, which is why every caller
// selects its unit first.
void SetEnv(GLenum pname, GLenum value) { gl.glTexEnvi(GL_TEXTURE_ENV, pname, GLint(value)); }

void SetCombineArgument(GLenum sourceName, GLenum operandName, TCombineSource source,
                        TCombineOperand operand) {
  SetEnv(sourceName, LookupGL(kCombineSources, source));
  SetEnv(operandName, LookupGL(kCombineOperands, operand));
}

}  // namespace

void T3dOpenglContext::ActivateTextureUnit(uint8_t unit) {
  // A driver may advertise multitexture without offering the entry point.
  if (gl.glActiveTextureARB) gl.glActiveTextureARB(GL_TEXTURE0_ARB + unit);
  activeUnit_ = unit;
}

bool T3dOpenglContext::SelectTextureUnit(uint8_t unit) {
  // Returns from the cache before any check, so unit 0 succeeds at the start even without
  // multitexture, since activeUnit_ begins at 0.
  if (unit == activeUnit_) return true;
  // The kMaxTextureUnits bound keeps the unitTargets_ index in range; for example, when the driver
  // reports 16 units, unit 9 is still rejected.
  if (!ExtensionUsable(extMultitexture) || unit >= caps_.TextureUnits || unit >= kMaxTextureUnits)
    return false;
  ActivateTextureUnit(unit);
  return true;
}

void T3dOpenglContext::SetTexture(uint8_t unit, I3dTexture* tex) {
  if (!SelectTextureUnit(unit)) return;
  if (!tex) {
    // A null texture disables the target last bound on this unit.
    gl.glDisable(unitTargets_[unit]);
    return;
  }
  const TRef<I3dOpenglTextureAccess> access = QueryAs<I3dOpenglTextureAccess>(tex);
  // A texture from outside this OpenGL implementation is ignored, and the current binding stays.
  if (!access) return;
  const GLenum target = TextureTarget(tex->GetKind());
  unitTargets_[unit] = target;
  gl.glBindTexture(target, access->GetTextureName());
  gl.glEnable(target);
  CheckGLError("setTexture failed with err:%x");
}

void T3dOpenglContext::SetCoordGeneration(uint8_t unit, TGenCoord coord, TGenMode mode, const float* plane) {
  if (!SelectTextureUnit(unit)) return;
  // GL_S through GL_Q and GL_TEXTURE_GEN_S through GL_TEXTURE_GEN_Q are consecutive enums, so the
  // one coord value offsets both.
  const GLenum glCoord = GL_S + coord;
  const GLenum genSwitch = GL_TEXTURE_GEN_S + coord;
  if (mode == gmOff) {
    gl.glDisable(genSwitch);
  } else {
    gl.glTexGeni(glCoord, GL_TEXTURE_GEN_MODE, GLint(LookupGL(kGenerationModes, mode)));
    // A plane is sent only for the two linear modes; every other mode ignores the plane argument.
    if (plane && mode == gmEyeLinear) gl.glTexGenfv(glCoord, GL_EYE_PLANE, plane);
    if (plane && mode == gmObjectLinear) gl.glTexGenfv(glCoord, GL_OBJECT_PLANE, plane);
    gl.glEnable(genSwitch);
  }
  CheckGLError("setCoordGeneration failed with err:%x");
}

void T3dOpenglContext::SetTextureEnvColor(uint8_t unit, const TVec4f& color) {
  if (SelectTextureUnit(unit)) gl.glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, &color.x);
}

void T3dOpenglContext::SetRGBMode(uint8_t unit, TCombineSource source0, TCombineOperand operand0,
                                  TCombineSource source1, TCombineOperand operand1, TCombineSource source2,
                                  TCombineOperand operand2, TCombineFunction func, float scale) {
  if (!SelectTextureUnit(unit)) return;
  // RGB combining accepts either the EXT or the ARB extension, while SetAlphaMode requires the ARB
  // one.
  const bool combine =
      ExtensionAdvertised(extEXTTextureEnvCombine) || ExtensionAdvertised(extARBTextureEnvCombine);
  // A source0 of none selects the plain mode even when combining is available.
  if (combine && source0 != csNone) {
    SetEnv(GL_TEXTURE_ENV_MODE, GL_COMBINE_ARB);
    SetCombineArgument(GL_SOURCE0_RGB_ARB, GL_OPERAND0_RGB_ARB, source0, operand0);
    if (source1 != csNone) SetCombineArgument(GL_SOURCE1_RGB_ARB, GL_OPERAND1_RGB_ARB, source1, operand1);
    if (source2 != csNone) SetCombineArgument(GL_SOURCE2_RGB_ARB, GL_OPERAND2_RGB_ARB, source2, operand2);
    SetEnv(GL_COMBINE_RGB_ARB, LookupGL(kCombineFunctions, func));
    gl.glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE_ARB, scale);
  } else {
    // The fallback keeps only the function: for example, interpolate becomes GL_BLEND and subtract
    // becomes GL_MODULATE, and the sources, operands and scale are dropped.
    SetEnv(GL_TEXTURE_ENV_MODE, LookupGL(kPlainEnvModes, func));
  }
  CheckGLError("SetRGBMode failed with err:%x");
}

void T3dOpenglContext::SetAlphaMode(uint8_t unit, TCombineSource source0, TCombineOperand operand0,
                                    TCombineSource source1, TCombineOperand operand1, TCombineSource source2,
                                    TCombineOperand operand2, TCombineFunction func, float scale) {
  // Without ARB combine, or with source0 set to none, the alpha setup leaves the environment
  // untouched. Source1 is sent even when it is none.
  if (!SelectTextureUnit(unit) || !ExtensionAdvertised(extARBTextureEnvCombine) || source0 == csNone) return;
  SetEnv(GL_TEXTURE_ENV_MODE, GL_COMBINE_ARB);
  SetCombineArgument(GL_SOURCE0_ALPHA_ARB, GL_OPERAND0_ALPHA_ARB, source0, operand0);
  SetCombineArgument(GL_SOURCE1_ALPHA_ARB, GL_OPERAND1_ALPHA_ARB, source1, operand1);
  if (source2 != csNone) SetCombineArgument(GL_SOURCE2_ALPHA_ARB, GL_OPERAND2_ALPHA_ARB, source2, operand2);
  SetEnv(GL_COMBINE_ALPHA_ARB, LookupGL(kCombineFunctions, func));
  gl.glTexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, scale);
}

}  // namespace nt
