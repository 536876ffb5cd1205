/*
 * Renders a spinning textured picture into four off-screen contexts, then lays the resulting
 * textures over the main view. Init builds each target as a context wrapped in an image, creates a
 * texture on that image's context, and then loads the picture. PreRender has to run before the
 * main Draw: it draws this same effect into every target, updates each texture and makes the main
 * context current again. Draw compares its context with the device's main one, so the targets
 * receive only the picture and never the overlay.
 */
#include "effects/shade.h"

#include <string>

#include "effects/primitives.h"
#include "platform/net/net_debug.h"
#include "render/image.h"

namespace nt {

void TShade::Init(I3dDevice* device, I3dContext*, I3dRender*) {
  Clock = 0;
  for (int n = 0; n < TargetCount; ++n) {
    Debug().Print("init texture number :" + std::to_string(n));
    TContextParams size;
    size.Width = TargetSizes[size_t(n)];
    size.Height = TargetSizes[size_t(n)];
    // Each target is square; n = 2 gives a 64 by 64 context.
    const TRef<I3dContext> target = device->CreateContext(nullptr, size);
    TargetImages[size_t(n)] = CreateImage();
    TargetImages[size_t(n)]->AssignContext(target.get());
    T3dTextureParams params;
    params.Context = TargetImages[size_t(n)]->GetContext();
    params.Mipmap = mmAutoOnly;
    params.Wrap = twClampToEdge;
    params.Filter = true;
    params.Format = tfRGBA8;
    params.Kind = tk2D;
    TargetTextures[size_t(n)] = device->CreateTexture(params);
    TargetTextures[size_t(n)]->Upload();
  }
  // The texture is created from the file and uploaded at once, so a missing or unreadable file
  // shows up during start-up.
  PictureTex = device->CreateTextureFromFile("resources\\1.tga", 0, 0, 0, mmMipmaps, true, twClamp,
                                             tfRGB8, tk2D, false);
  PictureTex->Upload();
}

void TShade::PreRender(I3dDevice* device, I3dContext* context, I3dRender*, float dt) {
  Clock += dt;
  for (const TRef<I3dTexture>& texture : TargetTextures) {
    // The context is fetched back through the texture, so PreRender depends only on TargetTextures
    // and not on TargetImages.
    const TRef<I3dContext> target = texture->GetSourceContext(0);
    target->MakeCurrent();
    target->ResetViewport();
    const TRef<I3dRender> targetRender = QueryAs<I3dRender>(target);
    target->BeginScene();
    Draw(device, target.get(), targetRender.get(), dt);
    // This runs after Draw and before EndScene, so the texture takes in the frame just drawn into
    // the target.
    texture->Update(0, 0);
    target->EndScene();
  }
  // Without this, the next frame's drawing would go to the last target instead of the screen.
  context->MakeCurrent();
  context->ResetViewport();
}

void TShade::Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float) {
  context->Clear(cbColor | cbDepth | cbStencil);
  context->SetMatrixMode(mkProjection);
  context->PushMatrix(mkProjection);
  context->LoadIdentity();
  context->SetPerspective(60, AspectRatio(context), 0.5f, 500);
  context->SetMatrixMode(mkModelView);
  context->PushMatrix(mkModelView);
  context->LoadIdentity();
  context->Translate(0, 0, -10);

  context->PushMatrix(mkModelView);
  context->Rotate(10 * Clock, 0, 0, 1);
  context->Rotate(30 * Clock, 1, 0, 1);
  context->SetTexture(0, PictureTex.get());
  SetTextureFunction(context, cfModulate);
  TexturedRect(render, {1, 1, 1, 1}, 3, 3);
  context->PopMatrix(mkModelView);

  if (context == device->GetMainContext().get()) {
    // Smallest target first, each over the whole view at 80 % opacity.
    context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
    // Counting down from 3 draws the 32-pixel target first and the 256-pixel target last, on top.
    for (int n = TargetCount - 1; n >= 0; --n) {
      context->SetTexture(0, TargetTextures[size_t(n)].get());
      TexturedRect(render, {1, 1, 1, 0.8f}, 5.77f, 5.77f);
    }
    // Blending is left set to zero factors after the overlay rather than to any earlier state.
    context->SetBlendFunc(bfZero, bfZero);
  }
  context->SetTexture(0, nullptr);
  context->PopMatrix(mkModelView);
  context->SetMatrixMode(mkProjection);
  context->PopMatrix(mkProjection);
  context->SetMatrixMode(mkModelView);
}

}  // namespace nt
