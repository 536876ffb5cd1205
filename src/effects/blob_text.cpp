#include "effects/blob_text.h"

#include <string_view>

#include "effects/outline_text.h"
#include "math/small_math.h"
#include "platform/net/net_debug.h"
#include "render/opengl/gl_table.h"

namespace nt {
namespace {

constexpr std::string_view kCaption = "- my balls are beautiful -";

}  // namespace

void Tblobtext::Init(I3dDevice*, I3dContext* context, I3dRender*) {
  Debug().Print("Init Blobtext");
  ListBase = CreateOutlineFont("sea7.ttf", "Sea-Dog", context, Metrics);
}

void Tblobtext::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  Clock += dt;
  context->SetDepthMode(2);
  context->PushMatrix(mkProjection);
  context->LoadIdentity();
  context->SetOrtho(-10, 10, 10, -10, 0, 10);  // y grows downward
  gl.glListBase(ListBase);

  context->PushMatrix(mkModelView);
  // Comes down from above the top edge, rests, and leaves upward.
  context->Translate(-9.4f, Min(Min(-9.8f, Clock - 12), 16 - Clock), 0);
  const float aspect = float(context->GetWidth()) / float(context->GetHeight());
  context->Scale(0.6f, 0.6f * aspect, 0.6f);

  context->PushMatrix(mkModelView);
  render->Color4f(0, 0, 0, 0);
  CallOutlineText(kCaption);
  context->PopMatrix(mkModelView);

  context->Translate(-0.1f, 0.1f, 0);
  render->Color4f(198 / 255.0f, 1, 0, 0);
  CallOutlineText(kCaption);

  context->PopMatrix(mkModelView);
  context->SetDepthMode(0);
  context->PopMatrix(mkProjection);
}

}  // namespace nt
