// One frame of the show: clock, camera, and the six time windows in table order.
#include "shell/draw_frame.h"

#include "effects/primitives.h"
#include "platform/net/net_debug.h"
#include "render/opengl/gl_table.h"
#include "render/opengl/rasterizer_discard.h"
#include "shell/timeline.h"

namespace nt {
namespace {

constexpr TVec4f NormalBackground{7 / 255.f, 56 / 255.f, 132 / 255.f, 1};
constexpr TVec4f FinaleBackground{141 / 255.f, 0, 189 / 255.f, 1};

// Window 2's full-view quad: the background colour with alpha 0, just behind z = 0.
void DrawBlobSceneVeil(I3dRender* render) {
  render->BeginPoly(PolyFormat, pkTriangleFan, 4);
  render->Color4f(NormalBackground.x, NormalBackground.y, NormalBackground.z, 0);
  render->Vertex3f(-10, 10, -0.0001f);
  render->Vertex3f(10, 10, -0.0001f);
  render->Vertex3f(10, -10, -0.0001f);
  render->Vertex3f(-10, -10, -0.0001f);
  render->EndPoly();
}

}  // namespace

void DrawFrame(I3dDevice* device, I3dContext* context, const TEffectRoster& effects,
               const std::function<void()>& beforeSwap, TFrameKind kind) {
  TRef<I3dTiming> timing = device->GetTiming();
  Debug().SetFrame(timing->GetFrameCount());
  const float dt = timing->GetFrameTime();
  const float t = float(timing->GetTotalTime() * TimelineUnitsPerSecond);

  context->MakeCurrent();
  // Where the driver cannot discard, a skipped frame is drawn: slower, never different.
  const bool discarding = kind == TFrameKind::Skipped && SetRasterizerDiscard(true);
  TRef<I3dRender> renderRef = QueryAs<I3dRender>(context);
  I3dRender* render = renderRef.get();

  TClearValues clear;
  clear.Parts = cpColor;
  clear.Color = t > FinaleStart ? FinaleBackground : NormalBackground;
  context->SetClearValues(clear);
  context->Clear(cbColor | cbDepth);

  context->SetMatrixMode(mkProjection);
  context->LoadIdentity();
  context->SetPerspective(60, AspectRatio(context), 0.1f, 100);
  context->SetMatrixMode(mkModelView);
  context->LoadIdentity();
  context->Translate(0, 0, -10);
  context->BeginScene();

  const auto draw = [&](const std::unique_ptr<TDemoEff>& effect) { effect->Draw(device, context, render, dt); };
  if (TimeWindows[0].Open(t)) draw(effects.letters);
  if (TimeWindows[1].Open(t)) {
    draw(effects.blobBack);
    draw(effects.strangeLine);
    draw(effects.strangeBlob);
    draw(effects.bubbleFront);
    DrawBlobSceneVeil(render);
    draw(effects.blobText);
  }
  if (TimeWindows[2].Open(t)) {
    draw(effects.spirals);
    draw(effects.strangeBlob);
    // Cancels the camera for the rest of the frame, the wipe included.
    context->Translate(0, 0, 10);
    draw(effects.vLines);
    draw(effects.spiralText);
  }
  if (TimeWindows[3].Open(t)) draw(effects.floater);
  if (TimeWindows[4].Open(t)) draw(effects.overlay);
  if (TimeWindows[5].Open(t)) {
    // The backdrop lies behind everything; later drawing never returns to (0, 1).
    context->SetDepthRange({0.98f, 0.99f});
    draw(effects.bubblor);
    context->SetDepthRange({0, 0.98f});
  }

  context->EndScene();
  if (kind == TFrameKind::Shown) {
    if (beforeSwap) beforeSwap();
    context->SwapBuffers();
  } else {
    if (discarding) SetRasterizerDiscard(false);
    // Nothing reads a skipped frame back, so nothing else would wait for it.
    gl.glFinish();
  }
  timing->Tick();
}

}  // namespace nt
