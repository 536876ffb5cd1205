#include "effects/blob_text.h"

#include <string_view>

#include "effects/outline_text.h"
#include "effects/primitives.h"
#include "math/small_math.h"
#include "effects/screen_text.h"
#include "platform/net/net_debug.h"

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
  BeginScreenText(context, ListBase);
  // Comes down from above the top edge, rests, and leaves upward.
  context->Translate(-9.4f, Min(Min(-9.8f, Clock - 12), 16 - Clock), 0);
  context->Scale(0.6f, 0.6f * AspectRatio(context), 0.6f);

  // A black copy first, as the shadow of the coloured one.
  context->PushMatrix(mkModelView);
  render->Color4f(0, 0, 0, 0);
  CallOutlineText(kCaption);
  context->PopMatrix(mkModelView);

  context->Translate(-0.1f, 0.1f, 0);
  render->Color4f(198 / 255.0f, 1, 0, 0);
  CallOutlineText(kCaption);
  EndScreenText(context);
}

}  // namespace nt
