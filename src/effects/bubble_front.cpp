#include "effects/bubble_front.h"

#include <array>
#include <cmath>
#include <string>

#include "effects/primitives.h"
#include "math/small_math.h"
#include "platform/net/net_debug.h"

namespace nt {
namespace {

constexpr float kSpawnPeriod = 1.2f;
constexpr uint8_t kLogKind = 1;
// A centre this close to the middle already gets a bubble covering the screen;
// closer ones would make the radius blow up.
constexpr float kMinCentreDistance = 0.1f;
// From this clock on the first bubble swells over the whole screen.
constexpr float kSwellStart = 26.4f;

void AddKey(TAnim& track, float time, float value) {
  const float values[] = {value};
  track.Keys().Append(TAnimKey(values, time));
}

}  // namespace

float BubbleBaseRadius(double random, float centreX, float centreY) {
  const float distance = Max(std::hypot(centreX, centreY), kMinCentreDistance);
  return float(random + 2 / distance + 1);
}

void TBubbleFront::Init(I3dDevice*, I3dContext*, I3dRender*) {
  Debug().Print("Init BubbleFront");
  Visible = -2;
  for (TBubble& b : Bubbles) {
    b.CentreX = float((NextRandom() - 0.5) * 8);
    b.CentreY = float((NextRandom() - 0.5) * 4);
    b.PeriodX = float(NextRandom() * 3 + 2);
    b.PeriodY = float(NextRandom() * 3 + 2);
    b.BaseRadius = BubbleBaseRadius(NextRandom(), b.CentreX, b.CentreY);
    b.PeriodR = float(NextRandom() * 4 + 1);
  }
  Grow.SetComponents(1);
  Grow.Mode = amCatmullRom;
  AddKey(Grow, 0, 0);
  AddKey(Grow, 0.2f, 0);
  AddKey(Grow, 0.8f, 1);
  AddKey(Grow, 1.0f, 1);
}

TVec3f TBubbleFront::Circle(int32_t d) {
  const TBubble& b = Bubbles[size_t(d)];
  const float x = std::sin(Clock / b.PeriodX) * 2.4f + b.CentreX;
  const float y = std::sin(Clock / b.PeriodY) * 2.4f + b.CentreY;
  float r = std::sin(Clock / b.PeriodR) + b.BaseRadius;
  if (d == 0) r = Max((Clock - kSwellStart) * 2, r);
  if (d == Visible) {
    Grow.Evaluate(SpawnTimer * 0.8333333333333334);
    r *= Min(float(Grow.Value(0)), 1.0f);
  }
  return {x, y, r};
}

void TBubbleFront::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  SpawnTimer += dt;
  Debug().SendInt("Blobs", Visible, kLogKind);
  if (SpawnTimer > kSpawnPeriod && Visible != LastBubble) {
    SpawnTimer -= kSpawnPeriod;
    Visible = Min(Visible + 1, LastBubble);
  }
  Clock += dt;

  std::array<TVec3f, LastBubble + 1> circles;
  for (int32_t d = 0; d <= Visible; ++d) circles[size_t(d)] = Circle(d);

  // Depth only: marks the inside of the union at the near end of the depth
  // range. Nothing can be nearer, so the outline discs below fail there
  // however fine the depth buffer is; at the discs' own depth they would pass
  // or fail by rounding along the triangle edges.
  const TVec2f depthRange = context->GetDepthRange();
  context->SetDepthRange({depthRange.x, depthRange.x});
  context->SetColorMask(false, false, false, false);
  for (int32_t d = 0; d <= Visible; ++d) {
    const TVec3f& c = circles[size_t(d)];
    Debug().SendFloat("Blobs" + std::to_string(d), kLogKind, c.z * 100);
    render->BeginPoly(PolyFormat, pkTriangleFan, 65);
    render->Color4f(0, 253 / 255.0f, 4 / 255.0f, 0);
    render->Vertex3f(c.x, c.y, 0);
    CircleRim(render, c.x, c.y, c.z, c.z, 0);
    render->EndPoly();
  }
  context->SetColorMask(true, true, true, true);
  context->SetDepthRange(depthRange);

  // Slightly larger discs just behind: they fail the depth test inside the
  // union, leaving a band around it.
  for (int32_t d = 0; d <= Visible; ++d) {
    const TVec3f& c = circles[size_t(d)];
    const float r = c.z + 0.15f;
    render->BeginPoly(PolyFormat, pkTriangleFan, 65);
    render->Color4f(198 / 255.0f, 253 / 255.0f, 4 / 255.0f, 0);
    render->Vertex3f(c.x, c.y, 0);
    CircleRim(render, c.x, c.y, r, r, -0.00001f);
    render->EndPoly();
  }
}

}  // namespace nt
