/*
 * Draws the finale in an orthographic 640 x 480 space: glows and stripes, the fading texture and
 * the banner, the pulsing frame, and then additive bubbles. Draw saves GL attributes and both
 * matrices around all of it, so the surrounding scene gets its state back. Init must run first,
 * because it uploads the texture that DrawBackdrop binds and resets the spawn state. After each
 * frame's drawing, bubbles step forward by dt and Spawn refills records in a ring.
 */
#include "effects/bubblor.h"

#include <cmath>
#include <span>

#include "effects/primitives.h"
#include "math/small_math.h"
#include "render/opengl/gl_table.h"

namespace nt {
namespace {

constexpr GLbitfield kAllAttributeGroups = 0xFFFFF;
constexpr int kSegments = 64;

// Stripes: 8 stripes between 9 boundaries at x = 660 * j / 7.
constexpr float kStripeAlpha[8] = {1, 0.25f, 0.25f, 1, 0.25f, 1, 0.25f, 1};
// Boundaries 0, 7 and 8 have zero amplitude, so the outermost stripe edges never wave.
constexpr float kTopFrequency[9] = {0, 0.4f, 0.2f, 0.4f, 0.46f, 0.3f, 0.86f, 0, 0};
constexpr float kTopAmplitude[9] = {0, 40, 30, 20, 30, 10, 20, 0, 0};
constexpr float kBottomFrequency[9] = {0, 1.0f, 0.6f, 0.8f, 1.2f, 0.7f, 0.9f, 0, 0};
constexpr float kBottomAmplitude[9] = {0, 20, 30, 50, 40, 20, 30, 0, 0};

// Frame: outer points, inner points and the inner points' pulse frequencies.
constexpr TVec2f kOuter[9] = {{0, 480}, {640, 480}, {640, 0}, {640, 0}, {640, 0},
                              {0, 0},   {0, 0},     {0, 480}, {0, 480}};
// Only the x of these points pulses; y stays fixed.
constexpr TVec2f kInner[9] = {{48, 431}, {607, 431}, {575, 60}, {355, 60}, {355, 28},
                              {42, 28},  {42, 66},   {63, 289}, {91, 282}};
constexpr float kPulseFrequency[9] = {5.0f, 3.0f, 4.0f, 6.0f, 5.4f, 3.5f, 4.3f, 4.2f, 3.6f};

constexpr TVec2f kBanner[4] = {{0, 423}, {500, 423}, {528, 388}, {0, 388}};
constexpr TVec2f kBannerTail[3] = {{500, 430}, {538, 383}, {538, 60}};

void Shape(I3dRender* render, TPrimitiveKind kind, std::span<const TVec2f> points) {
  render->BeginPoly(PolyFormat, kind, int32_t(points.size()));
  for (const TVec2f& p : points) render->Vertex3f(p.x, p.y, 0);
  render->EndPoly();
}

// The 65 rim vertices from angle 0 (at cx + rx) round to 2 pi, which closes the fan.
void EllipseRim(I3dRender* render, float cx, float cy, float rx, float ry) {
  // Angle k runs over 65 samples from 0 to 2 pi, so the last rim vertex repeats the first and the
  // fan closes.
  for (size_t k = 0; k < CosTab.size(); ++k) render->Vertex3f(cx + rx * CosTab[k], cy + ry * SinTab[k], 0);
}

void DrawEllipse(I3dRender* render, float cx, float cy, float rx, float ry) {
  render->BeginPoly(PolyFormat, pkTriangleFan, kSegments + 1);
  render->Vertex3f(cx, cy, 0);
  EllipseRim(render, cx, cy, rx, ry);
  render->EndPoly();
}

// The centre colour is set before the centre vertex and the rim colour before the rim, so colour
// is interpolated outward. Callers pass a rim alpha of 0, so each 300 x 200 ellipse fades to
// nothing.
void DrawGlow(I3dRender* render, float cx, float cy, const TVec4f& centre, const TVec4f& rim) {
  render->Color4f(centre.x, centre.y, centre.z, centre.w);
  render->BeginPoly(PolyFormat, pkTriangleFan, kSegments + 1);
  render->Vertex3f(cx, cy, 0);
  render->Color4f(rim.x, rim.y, rim.z, rim.w);
  EllipseRim(render, cx, cy, 300, 200);
  render->EndPoly();
}

// Boundary(1) is about 94.3 and Boundary(7) is 660, past the right edge of the canvas.
float Boundary(int j) { return 660.0f * float(j) / 7; }
float TopWave(int j, float clock) { return std::sin(clock * kTopFrequency[j]) * kTopAmplitude[j]; }
float BottomWave(int j, float clock) {
  return std::sin(clock * kBottomFrequency[j]) * kBottomAmplitude[j];
}

}  // namespace

void TBubblor::Init(I3dDevice* device, I3dContext*, I3dRender*) {
  EndTex = device->CreateTextureFromFile("resources\\the end.tga", 0, 0, 0, mmNone, true, twRepeat,
                                         tfRGB8, tk2D, false);
  EndTex->Upload();
  // Starts at 1, so the first bubble appears after one second. Brightness 0 marks every record
  // free.
  SpawnTimer = 1;
  NextSlot = 0;
  for (TBubble& b : Bubbles) b.Brightness = 0;
  Clock = 0;
}

void TBubblor::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  Clock += dt;
  gl.glPushAttrib(kAllAttributeGroups);
  context->SetTexture(0, nullptr);
  SetTextureFunction(context, cfReplace);

  context->PushMatrix(mkModelView);
  context->PushMatrix(mkProjection);
  context->SetMatrixMode(mkProjection);
  context->LoadIdentity();
  // Bottom 480 and top 0, so y grows downward on the screen.
  context->SetOrtho(0, 640, 480, 0, -100, 100);  // y grows downward
  context->SetMatrixMode(mkModelView);
  context->LoadIdentity();

  DrawBackdrop(context, render);
  DrawFrame(context, render);
  DrawBubbles(context, render, dt);

  context->PopMatrix(mkProjection);
  context->PopMatrix(mkModelView);
  // Runs after drawing, so a new bubble is first drawn on the next frame.
  Spawn(dt);
  gl.glPopAttrib();
}

void TBubblor::DrawBackdrop(I3dContext* context, I3dRender* render) {
  context->SetTexture(0, nullptr);
  context->SetDepthMode(dmTestNoWrite);
  context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
  const TVec4f yellow = {254 / 255.0f, 1, 95 / 255.0f, 1};
  const TVec4f pale = {254 / 255.0f, 1, 197 / 255.0f, 1};
  // Both glows orbit (320, 240) at radius 200 with different periods, so their paths never repeat
  // in step.
  DrawGlow(render, std::cos(Clock / 5 + 2) * 200 + 320, std::sin(Clock / 11 + 3) * 200 + 240,
           yellow, {yellow.x, yellow.y, yellow.z, 0});
  DrawGlow(render, std::cos(Clock / 3 + 7) * 200 + 320, std::sin(Clock / 7 + 5) * 200 + 240, pale,
           {pale.x, pale.y, pale.z, 0});

  // Stripes 660/7 - 10 wide with a gap of 10, their edges waving.
  context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
  for (int i = 0; i < 8; ++i) {
    render->Color4f(0, 0, 0, kStripeAlpha[i]);
    // The right edge of stripe i uses the wave of boundary i + 1, and so does the left edge of
    // stripe i + 1. The gap between them is therefore exactly 10 at every height, even while the
    // edges move.
    const TVec2f corners[4] = {{Boundary(i) + TopWave(i, Clock), 0},
                               {Boundary(i + 1) - 10 + TopWave(i + 1, Clock), 0},
                               {Boundary(i + 1) - 10 + BottomWave(i + 1, Clock), 480},
                               {Boundary(i) + BottomWave(i, Clock), 480}};
    Shape(render, pkTriangleFan, corners);
  }

  // "the end", invisible until 37 seconds, opaque from 42.
  context->SetTexture(0, EndTex.get());
  context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
  SetTextureFunction(context, cfModulate, 0.0f);
  // At 37 s alpha is 0, at 39.5 s it is 0.5, and from 42 s it is 1.
  render->Color4f(1, 1, 1, Min(Max(Clock - 37, 0.0f) * 0.2f, 1.0f));
  render->BeginPoly(PolyFormat, pkTriangleFan, 4);
  render->TexCoord2f(0, 0, 1.1f);
  render->Vertex3f(0, 480, 0);
  render->TexCoord2f(0, 1, 1.1f);
  render->Vertex3f(640, 480, 0);
  render->TexCoord2f(0, 1, 0.1f);
  render->Vertex3f(640, 0, 0);
  render->TexCoord2f(0, 0, 0.1f);
  render->Vertex3f(0, 0, 0);
  render->EndPoly();

  context->SetTexture(0, nullptr);
  render->Color4f(0, 0, 0, 0.75f);
  Shape(render, pkTriangleFan, kBanner);
  context->SetLineWidth(3);
  // With source alpha 1 and a zero destination factor, the white outline replaces whatever lies
  // under it.
  context->SetBlendFunc(bfSrcAlpha, bfZero);
  render->Color4f(1, 1, 1, 1);
  Shape(render, pkLineStrip, kBanner);
  Shape(render, pkLineStrip, kBannerTail);
}

void TBubblor::DrawFrame(I3dContext* context, I3dRender* render) {
  // A saw tooth: 1 every 0.6 seconds, falling to 0.4.
  const float pulse = 1 - FloatMod(Clock, 0.6);
  TVec2f inner[9];
  for (int k = 0; k < 9; ++k)
    inner[k] = {kInner[k].x + std::sin(Clock * kPulseFrequency[k]) * pulse * 10, kInner[k].y};

  context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
  render->Color4f(53 / 255.0f, 0, 95 / 255.0f, 0.75f);
  // Interleaves outer and inner points. Step 9 wraps to k = 0, which closes the ring, so 20
  // vertices are sent.
  render->BeginPoly(PolyFormat, pkTriangleStrip, 20);
  for (int step = 0; step <= 9; ++step) {
    const int k = step % 9;
    render->Vertex3f(kOuter[k].x, kOuter[k].y, 0);
    render->Vertex3f(inner[k].x, inner[k].y, 0);
  }
  render->EndPoly();
  render->Color4f(1, 1, 1, 1);
  Shape(render, pkLineLoop, inner);
}

void TBubblor::DrawBubbles(I3dContext* context, I3dRender* render, float dt) {
  context->SetBlendFunc(bfOne, bfOne);
  for (TBubble& b : Bubbles) {
    if (b.Brightness <= 0) continue;
    render->Color4f(b.Brightness, b.Brightness, b.Brightness, 1);
    // With WobbleAmount 0.2, the two radii range from 0.8 to 1.2 of Radius in quarter-turn offset,
    // so the bubble squashes and stretches. It also sways sideways about X.
    DrawEllipse(render, b.X + std::sin(b.SwayPhase) * b.SwayAmplitude, b.Y,
                (std::cos(b.WobblePhase) * b.WobbleAmount + 1) * b.Radius,
                (std::sin(b.WobblePhase) * b.WobbleAmount + 1) * b.Radius);
    // Steps are explicit Euler after drawing: position moves with the old velocity, and only then
    // does velocity take the acceleration.
    b.X += b.VX * dt;
    b.Y += b.VY * dt;
    b.VX += b.AX * dt;
    b.VY += b.AY * dt;
    // FadeRate lies in [-0.05, -0.025), so brightness falls from 0.5 to 0 in 10 to 20 seconds, and
    // the record then counts as free.
    b.Brightness += b.FadeRate * dt;
    b.Radius += b.Growth * dt;
    b.WobblePhase += b.WobbleSpeed * dt;
    b.SwayPhase += b.SwaySpeed * dt;
  }
}

// About one bubble a second, entering just above the top edge; the oldest
// record is reused when all are taken.
void TBubblor::Spawn(float dt) {
  SpawnTimer -= dt;
  // A loop rather than a single test, so one long frame can spawn several bubbles. Each spawn adds
  // [0, 2) seconds, about one second on average.
  while (SpawnTimer < 0) {
    TBubble& b = Bubbles[size_t(NextSlot)];
    b.Brightness = 0.5f;
    b.FadeRate = float(NextRandom() * 0.025 - 0.05);
    b.VX = float(NextRandom() * 20 - 10);
    b.AX = 0;
    b.VY = float(NextRandom() * 20 + 30);
    b.AY = 0;
    b.WobblePhase = 0;
    b.WobbleSpeed = 1;
    b.Radius = float(NextRandom() * 20 + 20);
    b.Growth = float(NextRandom() * 10);
    b.X = float(NextRandom() * 640);
    // Starts one radius above the top edge and moves down the screen at 30 to 50 units per second.
    b.Y = -b.Radius;
    b.WobbleAmount = 0.2f;
    b.SwayAmplitude = float(NextRandom() * 20 + 40);
    b.SwayPhase = 0;
    b.SwaySpeed = float(NextRandom());
    // Wraps at BubbleCount and overwrites the slot whether or not its bubble has faded.
    NextSlot = (NextSlot + 1) % BubbleCount;
    SpawnTimer += float(NextRandom() * 2);
  }
}

}  // namespace nt
