/*
 * Draws a teal rectangle around the origin that jitters diagonally with sin(10 * Clock), with the
 * depth test off so it covers the scene.
 */
#include "effects/overlay.h"

#include <cmath>

#include "effects/primitives.h"
#include "math/small_math.h"

namespace nt {
namespace {

const TVec4f kTeal = {129 / 255.0f, 205 / 255.0f, 205 / 255.0f, 0};

}  // namespace

void Toverlay::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  Clock += dt;
  // Zero width for 6 seconds, then widening; from 7 seconds on losing height.
  const float a = Max(Clock - 6, 0.0f) * 5;
  const float b = Max(10 - Max(Clock - 7, 0.0f) * 5, 0.0f);
  const float shake = std::sin(10 * Clock);

  context->SetBlendFunc(bfZero, bfZero);
  context->SetTexture(0, nullptr);
  context->SetDepthMode(dmNoTest);
  context->PushMatrix(mkModelView);
  context->LoadIdentity();
  // An identity model-view at z = -10 fixes the rectangle to the camera, whatever matrix the scene
  // left.
  context->Translate(0, 0, -10);
  ColoredRect(render, kTeal, shake - a, shake - b, shake + a, shake + b, 0);
  context->SetDepthMode(dmTestAndWrite);
  context->PopMatrix(mkModelView);
}

}  // namespace nt
