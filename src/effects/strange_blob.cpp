/*
 * Draws a row of blobs that pulse and drift right along a sine wave. Each has a solid core and a
 * white halo that fades outward. Init scatters the blobs to the left of the view. Draw first lays
 * down all the cores with depth writes. It then draws the halos slightly behind them without
 * writes, blended, and moves each blob on. This order lets the cores hide the halos' centres while
 * the halo rims still blend over the background.
 */
#include "effects/strange_blob.h"

#include <cmath>
#include <numbers>

#include "effects/primitives.h"
#include "math/color.h"
#include "platform/net/net_debug.h"

namespace nt {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCoreZ = -0.1f;
// Just behind the core and drawn without depth writes: a halo around it.
constexpr float kGlowZ = -0.1001f;

// Speeds fall in 0.01 to 0.05 units per drawn frame.
float NewSpeed() { return float(NextRandom() * 0.04 + 0.01); }

float WaveY(const TStrangeBlob::TBlob& b) {
  return std::sin(b.X * 0.2f + b.Phase * 0.5f) * 0.6f + b.BaseY;
}

// The two radii pulse in opposition around `base` (times 0.1).
TVec2f Radii(const TStrangeBlob::TBlob& b, float clock, float base) {
  // The two radii use phases half a turn apart, so one axis grows while the other shrinks; with
  // base 1.5 each radius stays within 0.05 to 0.25.
  return {(std::sin(b.Phase + clock) + base) * 0.1f, (std::sin(b.Phase + kPi + clock) + base) * 0.1f};
}

}  // namespace

void TStrangeBlob::Init(I3dDevice*, I3dContext*, I3dRender*) {
  Debug().Print("Init StrangeBlob");
  for (size_t i = 0; i < Blobs.size(); ++i) {
    TBlob& b = Blobs[i];
    // Start X falls in -30 to -10, so most blobs begin off to the left and drift into view.
    b.X = float((NextRandom() - 0.5) * 20 - 20);
    b.BaseY = float((NextRandom() - 0.5) * 2 - 2);
    b.Speed = NewSpeed();
    b.Phase = float(NextRandom() * std::numbers::pi);
    // Even-numbered blobs are white and odd-numbered ones yellow; the alpha of 0 is replaced by 1
    // when the core is drawn.
    b.Color = i % 2 == 0 ? TColors::Make(1, 1, 1, 0) : TColors::Make(1, 1, 0, 0);
  }
}

void TStrangeBlob::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  Clock += dt;
  context->SetDepthMode(dmTestAndWrite);
  for (const TBlob& b : Blobs) {
    const float cy = WaveY(b);
    const TVec2f r = Radii(b, Clock, 1.5f);
    render->BeginPoly(PolyFormat, pkTriangleFan, 65);
    render->Color4f(b.Color.x, b.Color.y, b.Color.z, 1);
    render->Vertex3f(b.X, cy, kCoreZ);
    CircleRim(render, b.X, cy, r.x, r.y, kCoreZ);
    render->EndPoly();
  }

  context->SetDepthMode(dmTestNoWrite);
  context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
  for (TBlob& b : Blobs) {
    const float cy = WaveY(b);
    // Base 3 keeps the halo radii within 0.2 to 0.4, always larger than the core's.
    const TVec2f g = Radii(b, Clock, 3);
    render->BeginPoly(PolyFormat, pkTriangleFan, 65);
    render->Color4f(1, 1, 1, 1);
    render->Vertex3f(b.X, cy, kGlowZ);
    render->Color4f(1, 1, 1, 0);
    CircleRim(render, b.X, cy, g.x, g.y, kGlowZ);
    render->EndPoly();

    // A fixed step per drawn frame, whatever dt is.
    b.X += b.Speed;
    // A blob passing x = 10 jumps back by 20 units and takes a fresh random speed.
    if (b.X > 10) {
      b.X -= 20;
      b.Speed = NewSpeed();
    }
  }
  context->SetBlendFunc(bfZero, bfZero);
  context->SetDepthMode(dmTestAndWrite);
}

}  // namespace nt
