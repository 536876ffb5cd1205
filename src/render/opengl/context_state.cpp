/*
 * Fixed-function render state. It covers the viewport, scissor and depth range (chosen by a parts
 * mask), clear values, blending, depth modes, materials and lights. ResetViewport builds a full
 * viewport from the offscreen size or from the window's client area while keeping GL's current
 * depth range. It then clears the margins when the window is framed.
 */
#include "base/exception.h"
#include "render/opengl/context.h"
#include "render/opengl/gl_enum_lookup.h"
#include "render/opengl/gl_error.h"
#include "render/opengl/gl_table.h"

namespace nt {
namespace {

// The last two entries repeat GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA.
constexpr GLenum kBlendFactors[] = {
    GL_ZERO,      GL_ONE,           GL_SRC_COLOR,           GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_DST_COLOR,
    GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA_SATURATE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
};

constexpr GLenum kMaterialFaces[] = {GL_FRONT, GL_BACK, GL_FRONT_AND_BACK};

void SetEnabled(GLenum cap, bool on) { on ? gl.glEnable(cap) : gl.glDisable(cap); }

}  // namespace

void T3dOpenglContext::SetViewport(const TViewportParams& v) {
  // Each flag applies on its own, and the scissor rectangle reuses the viewport rectangle.
  if (v.Parts & vpViewport) gl.glViewport(v.X, v.Y, v.Width, v.Height);
  if (v.Parts & vpDepthRange) gl.glDepthRange(v.DepthNear, v.DepthFar);
  if (v.Parts & vpScissorRect) gl.glScissor(v.X, v.Y, v.Width, v.Height);
  if (v.Parts & vpScissorSwitch) SetEnabled(GL_SCISSOR_TEST, v.ScissorOn);
}

// An offscreen context draws into the lower-left rectangle of its size of the
// shared window, clipped to it; a window context into its picture.
void T3dOpenglContext::ResetViewport() {
  // Reading the current range back lets a reset keep whatever depth range was set before.
  const TVec2f depth = GetDepthRange();
  TViewportParams v;
  v.Parts = vpViewport | vpDepthRange | vpScissorRect | vpScissorSwitch;
  v.DepthNear = depth.x;
  v.DepthFar = depth.y;
  if (offscreen_) {
    v.Width = offscreenWidth_;
    v.Height = offscreenHeight_;
    v.ScissorOn = true;
  } else {
    // The picture of a framed window, clipped to it; around it black margins.
    framed_ = ClientArea();
    v.X = framed_.X;
    v.Y = framed_.Y;
    v.Width = framed_.Width;
    v.Height = framed_.Height;
    // Scissoring is on only for a framed window, so an unframed window draws with the scissor test
    // off.
    v.ScissorOn = framed_.Framed();
  }
  SetViewport(v);
  if (framed_.Framed()) ClearMargins();
}

void T3dOpenglContext::SetClearValues(const TClearValues& c) {
  if (c.Parts & cpColor) gl.glClearColor(c.Color.x, c.Color.y, c.Color.z, c.Color.w);
  if (c.Parts & cpDepth) gl.glClearDepth(c.Depth);
  if (c.Parts & cpStencil) gl.glClearStencil(c.Stencil);
  if (c.Parts & cpAccum) gl.glClearAccum(c.Accum.x, c.Accum.y, c.Accum.z, c.Accum.w);
}

void T3dOpenglContext::SetLineWidth(float w) { gl.glLineWidth(w); }

void T3dOpenglContext::SetPointValues(float) { throw Exception("setPointValues not implemented"); }

void T3dOpenglContext::SetBlendFunc(TBlendFactor src, TBlendFactor dst) {
  // Old errors are cleared first, so the check below reports only this call's errors.
  ClearGLError();
  // A zero/zero pair switches blending off; any other pair, such as one/zero, enables it with the
  // mapped factors.
  if (src == bfZero && dst == bfZero) {
    gl.glDisable(GL_BLEND);
  } else {
    gl.glBlendFunc(LookupGL(kBlendFactors, src), LookupGL(kBlendFactors, dst));
    gl.glEnable(GL_BLEND);
  }
  CheckGLError("BlendFunc failed with err:%x");
}

void T3dOpenglContext::SetDepthMode(TDepthMode m) {
  switch (m) {
    case dmTestAndWrite:
      gl.glEnable(GL_DEPTH_TEST);
      gl.glDepthMask(GL_TRUE);
      break;
    case dmTestNoWrite:
      gl.glEnable(GL_DEPTH_TEST);
      gl.glDepthMask(GL_FALSE);
      break;
    case dmNoTest:
      // Turning the test off leaves the depth write mask as it was. An unknown mode changes
      // nothing but still checks for errors.
      gl.glDisable(GL_DEPTH_TEST);
      break;
    default:
      break;
  }
  CheckGLError("Depthmode failed with err:%x");
}

void T3dOpenglContext::SetDepthRange(const TVec2f& r) { gl.glDepthRange(r.x, r.y); }

TVec2f T3dOpenglContext::GetDepthRange() {
  GLfloat range[2] = {0, 0};
  // GL returns two values here, near first and then far.
  gl.glGetFloatv(GL_DEPTH_RANGE, range);
  return {range[0], range[1]};
}

void T3dOpenglContext::SetColorMask(bool r, bool g, bool b, bool a) { gl.glColorMask(r, g, b, a); }

void T3dOpenglContext::SetMaterial(const TMaterial& m) {
  SetMaterialValues(m.Face, m.Ambient, m.Diffuse, m.Specular, m.Emission, m.Shininess);
}

void T3dOpenglContext::SetMaterialValues(TMaterialFace face, const TVec4f& ambient,
                                         const TVec4f& diffuse, const TVec4f& specular,
                                         const TVec4f& emission, float shininess) {
  const GLenum glFace = LookupGL(kMaterialFaces, face);
  // Passing &ambient.x relies on the four components of TVec4f being laid out as consecutive
  // floats.
  gl.glMaterialfv(glFace, GL_AMBIENT, &ambient.x);
  gl.glMaterialfv(glFace, GL_DIFFUSE, &diffuse.x);
  gl.glMaterialfv(glFace, GL_SPECULAR, &specular.x);
  gl.glMaterialfv(glFace, GL_EMISSION, &emission.x);
  gl.glMaterialf(glFace, GL_SHININESS, shininess);
}

void T3dOpenglContext::SetLighting(bool on) { SetEnabled(GL_LIGHTING, on); }

// GL_LIGHT0 + index works because GL numbers its light enums consecutively.
void T3dOpenglContext::SetLightEnabled(uint8_t index, bool on) { SetEnabled(GL_LIGHT0 + index, on); }

}  // namespace nt
