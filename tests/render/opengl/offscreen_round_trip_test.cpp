// One real render-to-texture round trip on Mesa: draw with an offscreen
// context, copy its rectangle into a texture, draw that texture over the
// window and read the window back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"
#include "render/opengl/device.h"
#include "support/platform_gl.h"

namespace nt {
namespace {

// The channels are ints rather than bytes, so gtest prints them as numbers. The defaulted == needs
// C++20.
struct TRgba {
  int r, g, b, a;
  bool operator==(const TRgba&) const = default;
};

// Lets a failed EXPECT_EQ print the colour as four numbers.
std::ostream& operator<<(std::ostream& out, const TRgba& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Starts the video subsystem with the "offscreen" driver and skips the test when that fails.
// TearDown still runs after a skip, so videoStarted_ keeps QuitVideo from being called without a
// matching InitVideo.
class OffscreenRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!platform::InitVideo("offscreen", &why)) GTEST_SKIP() << "no video driver: " << why;
    videoStarted_ = true;
  }
  void TearDown() override {
    if (videoStarted_) platform::QuitVideo();
  }

 private:
  bool videoStarted_ = false;
};

// Draws a quad of one colour from x0 to x1 across the full height of the unit square. The four
// vertices in strip order, (x0,0), (x1,0), (x0,1), (x1,1), make two triangles. BeginScene and
// EndScene wrap the draw.
void FillRect(I3dContext& context, I3dRender& render, float x0, float x1, uint32_t colour) {
  context.BeginScene();
  render.BeginPoly(17, pkTriangleStrip, 4);
  render.Color(colour);
  render.Vertex3f(x0, 0, 0);
  render.Vertex3f(x1, 0, 0);
  render.Vertex3f(x0, 1, 0);
  render.Vertex3f(x1, 1, 0);
  render.EndPoly();
  context.EndScene();
}

// An orthographic projection maps 0..1 in x and y onto the whole viewport, with an identity model
// view. A quad from 0 to 1 therefore covers the full render target.
void UnitSquareProjection(I3dContext& context) {
  context.SetMatrixMode(mkProjection);
  context.LoadIdentity();
  context.SetOrtho(0, 1, 0, 1, -1, 1);
  context.SetMatrixMode(mkModelView);
  context.LoadIdentity();
}

TEST_F(OffscreenRoundTrip, TextureTakesWhatTheOffscreenContextDrew) {
  platform::TWindow window(platform::TWindowOptions::Hidden(96, 48));

  const TRef<I3dDevice> device = CreateOpenGLDevice(test::PlatformGLHost());
  TContextParams params;
  params.DoubleBuffer = 1;
  const TRef<I3dContext> main = device->CreateContext(window.Handle(), params);
  TContextParams targetSize;
  targetSize.Width = 32;
  targetSize.Height = 16;
  // A null window handle with a 32×16 size makes the offscreen context that the texture copies
  // from.
  const TRef<I3dContext> target = device->CreateContext(nullptr, targetSize);
  const TRef<I3dRender> targetRender = QueryAs<I3dRender>(target);
  const TRef<I3dRender> mainRender = QueryAs<I3dRender>(main);

  T3dTextureParams textureParams;
  textureParams.Kind = tk2D;
  textureParams.Format = tfRGBA8;
  textureParams.Wrap = twClampToEdge;
  // Setting Context makes the offscreen context the texture's source, so Update copies from its
  // frame buffer.
  textureParams.Context = target;
  const TRef<I3dTexture> texture = device->CreateTexture(textureParams);
  texture->Upload();

  // The offscreen pass: red, with a green left half.
  target->MakeCurrent();
  target->ResetViewport();
  TClearValues clear;
  clear.Parts = cpColor;
  clear.Color = {1, 0, 0, 1};
  target->SetClearValues(clear);
  // Only the colour part of the clear values is set; the call clears both colour and depth.
  target->Clear(cbColor | cbDepth);
  UnitSquareProjection(*target);
  FillRect(*target, *targetRender, 0, 0.5f, 0xFF00FF00);
  // Update runs while the offscreen context is still current and after its drawing. This captures
  // the red and green picture before the window context takes over.
  texture->Update(0, 0);

  // The window: blue, with the texture over its whole area.
  main->MakeCurrent();
  main->ResetViewport();
  clear.Color = {0, 0, 1, 1};
  main->SetClearValues(clear);
  main->Clear(cbColor | cbDepth);
  UnitSquareProjection(*main);
  // Texture coordinates match each vertex's position, so the 32×16 texture stretches over the
  // whole 96×48 window and hides the blue clear.
  main->SetTexture(0, texture.get());
  main->BeginScene();
  mainRender->BeginPoly(17, pkTriangleStrip, 4);
  mainRender->Color(0xFFFFFFFF);
  mainRender->TexCoord2f(0, 0, 0);
  mainRender->Vertex3f(0, 0, 0);
  mainRender->TexCoord2f(0, 1, 0);
  mainRender->Vertex3f(1, 0, 0);
  mainRender->TexCoord2f(0, 0, 1);
  mainRender->Vertex3f(0, 1, 0);
  mainRender->TexCoord2f(0, 1, 1);
  mainRender->Vertex3f(1, 1, 0);
  mainRender->EndPoly();
  main->EndScene();
  // Unbinds the texture after drawing, so unit 0 no longer holds it.
  main->SetTexture(0, nullptr);

  const int width = main->GetWidth(), height = main->GetHeight();
  // The size is checked before sizing the buffer and indexing it with these values.
  ASSERT_EQ(width, 96);
  ASSERT_EQ(height, 48);
  // Four bytes per pixel, as the at lambda reads them.
  std::vector<uint8_t> pixels(size_t(width * height * 4));
  main->ReadPixels(0, 0, width, height, pixels.data());
  // Reads pixel (x, y) in row-major order from the buffer ReadPixels filled.
  const auto at = [&](int x, int y) {
    const uint8_t* p = &pixels[size_t((y * width + x) * 4)];
    return TRgba{p[0], p[1], p[2], p[3]};
  };
  const TRgba green{0, 255, 0, 255}, red{255, 0, 0, 255};
  // Samples sit a few pixels inside each edge and on either side of the split at x = 48. At width
  // 96 that is x = 2 and 45 for green, and x = 50 and 93 for red. This keeps filtering at the
  // boundary out of the result.
  for (int y : {2, height / 2, height - 3}) {
    EXPECT_EQ(at(2, y), green) << "row " << y;
    EXPECT_EQ(at(width / 2 - 3, y), green) << "row " << y;
    EXPECT_EQ(at(width / 2 + 2, y), red) << "row " << y;
    EXPECT_EQ(at(width - 3, y), red) << "row " << y;
  }
}

}  // namespace
}  // namespace nt
