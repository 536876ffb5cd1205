/*
 * Draws two soft discs as triangle fans centred at (-2,-2) and (2,2). Each runs from its centre
 * colour to the same colour on a rim of radius 7.21, under an inverted blend pair in which alpha
 * chooses between the disc and what lies behind it.
 */
#include "effects/blob_back.h"

#include "effects/primitives.h"
#include "math/color.h"
#include "math/small_math.h"
#include "platform/net/net_debug.h"

namespace nt {
namespace {

constexpr float kRadius = 7.21f;
// From this clock on the centres turn transparent, within one second.
constexpr float kFadeStart = 26.4f;

TblobBack::TDisc Disc(float x, float y, float r, float g, float b) {
  return {{x, y}, TColors::Make(r, g, b, 0), TColors::Make(r, g, b, 1)};
}

}  // namespace

void TblobBack::Init(I3dDevice*, I3dContext*, I3dRender*) {
  Debug().Print("Init Blobback");
  // Centre alpha 0 and rim alpha 1 make each disc opaque at its centre, fading toward its rim.
  Discs[0] = Disc(-2, -2, 32 / 255.0f, 199 / 255.0f, 251 / 255.0f);
  Discs[1] = Disc(2, 2, 114 / 255.0f, 38 / 255.0f, 113 / 255.0f);
}

void TblobBack::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  Clock += dt;
  // Inverted pair: alpha 0 paints opaque, alpha 1 leaves the background.
  context->SetBlendFunc(bfInvSrcAlpha, bfSrcAlpha);
  context->SetDepthMode(dmNoTest);
  for (const TDisc& d : Discs) {
    render->BeginPoly(PolyFormat, pkTriangleFan, 65);
    render->Color4f(d.CentreColor.x, d.CentreColor.y, d.CentreColor.z,
                    Max(Clock - kFadeStart, d.CentreColor.w));
    render->Vertex3f(d.Centre.x, d.Centre.y, 0);
    for (size_t k = 0; k < SinTab.size(); ++k) {
      render->Color4f(d.RimColor.x, d.RimColor.y, d.RimColor.z, d.RimColor.w);
      render->Vertex3f(d.Centre.x + kRadius * SinTab[k], d.Centre.y + kRadius * CosTab[k], -0.1f);
    }
    render->EndPoly();
  }
  // Turns depth testing and writing back on and sets the blend pair to zero, zero for whatever
  // draws next.
  context->SetDepthMode(dmTestAndWrite);
  context->SetBlendFunc(bfZero, bfZero);
}

}  // namespace nt
