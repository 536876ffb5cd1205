/*
 * Small drawing helpers for the effects, built on I3dRender's immediate-mode calls and I3dContext
 * state.
 */
#include "effects/primitives.h"

#include "effects/demo_eff.h"

namespace nt {

float AspectRatio(I3dContext* context) {
  // Divides in float, so 800 by 600 gives 1.333 instead of integer division's 1.
  return float(context->GetWidth()) / float(context->GetHeight());
}

void SetTextureFunction(I3dContext* context, TCombineFunction function, float scale) {
  // Every source and operand is csNone or coNone, so only the function and scale take effect.
  context->SetRGBMode(0, csNone, coNone, csNone, coNone, csNone, coNone, function, scale);
}

void CircleRim(I3dRender* render, float cx, float cy, float rx, float ry, float z) {
  // k = 0 starts at (cx, cy + ry) and k = 64 repeats it, since SinTab[64] = 0 and CosTab[64] = 1.
  for (size_t k = 0; k < SinTab.size(); ++k)
    render->Vertex3f(cx + rx * SinTab[k], cy + ry * CosTab[k], z);
}

void ColoredRect(I3dRender* render, const TVec4f& color, float x0, float y0, float x1, float y1,
                 float z) {
  render->BeginPoly(PolyFormat, pkTriangleFan, 4);
  render->Color4f(color.x, color.y, color.z, color.w);
  render->Vertex3f(x0, y0, z);
  render->Vertex3f(x0, y1, z);
  render->Vertex3f(x1, y1, z);
  render->Vertex3f(x1, y0, z);
  render->EndPoly();
}

void TexturedRect(I3dRender* render, const TVec4f& color, float hw, float hh) {
  render->BeginPoly(PolyFormat, pkTriangleFan, 4);
  render->Color4f(color.x, color.y, color.z, color.w);
  render->TexCoord2f(0, 0, 0);
  render->Vertex3f(-hw, -hh, 0);
  render->TexCoord2f(0, 0, 1);
  render->Vertex3f(-hw, hh, 0);
  render->TexCoord2f(0, 1, 1);
  render->Vertex3f(hw, hh, 0);
  render->TexCoord2f(0, 1, 0);
  render->Vertex3f(hw, -hh, 0);
  render->EndPoly();
}

}  // namespace nt
