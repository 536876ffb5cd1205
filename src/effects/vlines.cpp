#include "effects/vlines.h"

#include <cmath>
#include <numbers>

#include "effects/primitives.h"
#include "math/small_math.h"
#include "platform/net/net_debug.h"

namespace nt {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Nearest first: holes (depth only), bars, sheet.
constexpr float kHoleZ = 0.0004f;
constexpr float kBarZ = 0.0002f;
constexpr float kSheetZ = 0.0001f;
const TVec4f kSheetColor = {0, 187 / 255.0f, 223 / 255.0f, 0.8f};
const TVec4f kBarColor = {0, 187 / 255.0f, 223 / 255.0f, 0};

void Hexagon(I3dRender* render, float cx, float cy, float s) {
  render->BeginPoly(PolyFormat, pkTriangleFan, 8);
  render->Vertex3f(cx, cy, kHoleZ);
  for (int i = 0; i <= 6; ++i)
    render->Vertex3f(std::sin(i * kPi / 3) * s + cx, std::cos(i * kPi / 3) * s + cy, kHoleZ);
  render->EndPoly();
}

// Radius 20 at first (one hole larger than the screen), 4 from 8 seconds on.
float HoleRadius(float clock) { return Max(20 - 2 * clock, 4.0f); }

// Distance of the holes from their common centre, in radii: 0 until 8 seconds,
// 1.04 from 10.08 to 22.08 seconds, then growing again.
float HoleSpread(float clock) {
  return Max(Min(0.5f * clock - 4, Max(0.5f * clock - 10, 1.04f)), 0.0f);
}

}  // namespace

void TVLines::Init(I3dDevice*, I3dContext*, I3dRender*) {
  Debug().Print("Init VLines");
  ReseedFromClock();
  for (TBar& b : Bars) {
    b.X0 = float((NextRandom() - 0.5) * 20);
    b.HalfWidth0 = float(NextRandom() * 0.1);
    b.PeriodX = float(NextRandom() * 5 + 1);
    b.PeriodW = float(NextRandom() * 5 + 1);
  }
}

void TVLines::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  const float s = HoleRadius(Clock);
  const float spread = HoleSpread(Clock);
  const float aspect = float(context->GetHeight()) / float(context->GetWidth());
  Clock += dt;

  context->PushMatrix(mkProjection);
  context->LoadIdentity();
  context->SetOrtho(-10, 10, 10 * aspect, -10 * aspect, 0.1f, 10);
  context->PushMatrix(mkModelView);
  context->LoadIdentity();
  context->Translate(0, 0, -1);

  // The holes fill only the depth buffer, nearest of all, so nothing below
  // covers them.
  context->SetColorMask(false, false, false, false);
  context->PushMatrix(mkModelView);
  context->Translate(3 * std::sin(Clock) + 2, 0, 0);
  context->Rotate(90 * Clock, 0, 0, 1);
  for (int k = 0; k < 3; ++k) {
    const float a = k * 2 * kPi / 3;
    Hexagon(render, std::sin(a) * s * spread, std::cos(a) * s * spread, s);
  }
  context->PopMatrix(mkModelView);
  context->SetColorMask(true, true, true, true);

  context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
  ColoredRect(render, kSheetColor, -10, -10, 10, 10, kSheetZ);
  context->SetBlendFunc(bfZero, bfZero);

  for (const TBar& bar : Bars) {
    const float c = 4 * std::sin(Clock / bar.PeriodX) + bar.X0;
    const float b = 0.6f * std::sin(Clock / bar.PeriodW) + bar.HalfWidth0;
    ColoredRect(render, kBarColor, c - b, -10, c + b, 10, kBarZ);
  }

  context->PopMatrix(mkProjection);
  context->PopMatrix(mkModelView);
}

}  // namespace nt
