/*
 * Draws three bands of short vertical segments moving left as blended ribbons that fade out at
 * fixed times. Init places every segment and colours it by band. Draw calls Init again each time
 * its respawn timer passes 1.2 seconds, so segments travel only a short way before being placed
 * again. The clock that drives the fade keeps running across respawns.
 */
#include "effects/strange_line.h"

#include "effects/primitives.h"
#include "math/small_math.h"
#include "platform/net/net_debug.h"

namespace nt {
namespace {

constexpr float kRespawnPeriod = 1.2f;

struct TBandStyle {
  TVec4f color;
  float speed;     // units per second, leftward
  float fadeTime;  // clock at which the band has vanished
};

// Fade times 24, 25.2 and 26.4 make the bands vanish one after another, 1.2 seconds apart.
const TBandStyle kBandStyles[3] = {
    {{1, 104 / 255.0f, 31 / 255.0f, 0.5f}, 2.0f, 24.0f},
    {{1, 1, 1, 0.5f}, 3.0f, 25.2f},
    {{1, 1, 0.0158730f, 0.5f}, 3.5f, 26.4f},
};

}  // namespace

void TStrangeLine::Init(I3dDevice*, I3dContext*, I3dRender*) {
  Debug().Print("Init StrangeLine");
  for (size_t b = 0; b < Bands.size(); ++b) {
    for (int i = 0; i < SegmentCount; ++i) {
      TSegment& s = Bands[b][size_t(i)];
      // Segments start 6 units apart, at x = -10, -4, 2, 8, 14 and 20.
      s.X = float(i * 6 - 10);
      s.Y = float(NextRandom() * 2 - 3);
      s.Length = float(NextRandom() * 0.5 + 0.1);
      s.Color = kBandStyles[b].color;
    }
  }
}

void TStrangeLine::Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) {
  Clock += dt;
  RespawnTimer += dt;
  if (RespawnTimer > kRespawnPeriod) {
    // Subtracting the period rather than resetting keeps the remainder, but a long dt still causes
    // only one respawn per frame.
    RespawnTimer -= kRespawnPeriod;
    Init(device, context, render);
  }
  for (size_t b = 0; b < Bands.size(); ++b)
    for (TSegment& s : Bands[b]) s.X -= dt * kBandStyles[b].speed;

  context->SetDepthMode(dmTestNoWrite);
  context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
  for (size_t b = 0; b < Bands.size(); ++b) {
    // Each segment gives two vertices, and the strip joins consecutive segments of a band into one
    // ribbon.
    render->BeginPoly(PolyFormat, pkTriangleStrip, 2 * SegmentCount);
    for (const TSegment& s : Bands[b]) {
      // At clock 23.8, band A has alpha min(0.2, 0.5) = 0.2; from clock 24 on it is 0.
      const float alpha = Min(Max(kBandStyles[b].fadeTime - Clock, 0.0f), s.Color.w);
      render->Color4f(s.Color.x, s.Color.y, s.Color.z, alpha);
      render->Vertex3f(s.X, s.Y, 0);
      render->Vertex3f(s.X, s.Y + s.Length, 0);
    }
    render->EndPoly();
  }
  context->SetDepthMode(dmTestAndWrite);
  context->SetBlendFunc(bfZero, bfZero);
}

}  // namespace nt
