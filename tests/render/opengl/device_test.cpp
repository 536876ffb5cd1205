/*
 * Tests the OpenGL device: how its first context picks a pixel format, brings up the surface and
 * rendering context, and handles failure, no-init and full-screen requests, and how later
 * contexts, textures and pixel formats behave. Each test watches a TGLRecorder, either its own or
 * the one inside TRecordedContext, which records the library calls and feeds back results the test
 * configures, such as pixel formats, pending errors or floats. RecordingHost builds the host
 * handed to CreateOpenGLDevice. When it is given a TModeRequest, every display-mode switch it
 * makes writes the values it receives into that request, so a test can read back what a
 * full-screen context asked for. Descriptor and ChosenFormat turn the pixel-format preference
 * checks into one table of cases.
 */
#include "render/opengl/device.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "render/display_mode_switch.h"

#include "recorded_context.h"
#include "base/exception.h"
#include "base/bitmap.h"

namespace nt {
namespace {

using test::kRecordingWindow;
using test::TGLRecorder;

// What a full-screen context asked of the display-mode switch it was given.
struct TModeRequest {
  int32_t width = 0, height = 0, bits = 0, rate = 0;
  // Counts the calls to Apply, so 0 means the display mode was never switched.
  int applied = 0;
  TWindowHandle window = nullptr;
};

class TNotingModeSwitch final : public TDisplayModeSwitch {
 public:
  explicit TNotingModeSwitch(TModeRequest& r) : r_(r) {}
  void SetWidth(int32_t v) override { r_.width = v; }
  void SetHeight(int32_t v) override { r_.height = v; }
  void SetBitsPerPixel(int32_t v) override { r_.bits = v; }
  void SetRefreshRate(int32_t v) override { r_.rate = v; }
  // Applying only counts the call and reports 0.
  int32_t Apply() override { return ++r_.applied, 0; }

 private:
  TModeRequest& r_;
};

// A host over the active recorder (no lookups: its table stays) whose mode switches note what they are asked.
TOpenGLHost RecordingHost(TModeRequest* request = nullptr) {
  TOpenGLHost host;
  // Without a request, no display-mode switch factory is set on the host.
  if (request)
    host.displayModeSwitch = [request](TWindowHandle window) {
      // The factory notes the window it was made for and returns a switch that writes into the
      // same request. The request must therefore outlive every switch it hands out.
      request->window = window;
      return std::make_unique<TNotingModeSwitch>(*request);
    };
  return host;
}

TPixelFormatDescriptor Descriptor(uint32_t flags, uint8_t color, uint8_t depth = 24) {
  TPixelFormatDescriptor d;
  // Every descriptor can draw to a window. Depth defaults to 24 bits, so only colour and flags
  // differ unless a case sets the depth.
  d.Flags = flags | PFD_DRAW_TO_WINDOW;
  d.ColorBits = color;
  d.DepthBits = depth;
  return d;
}

// The 1-based index of the format the first context picks.
int ChosenFormat(const std::vector<TPixelFormatDescriptor>& formats, const TContextParams& params) {
  // A fresh recorder and device on each call make the context created here the first one, which is
  // the one that chooses a format.
  TGLRecorder recorder;
  recorder.SetPixelFormats(formats);
  const TRef<I3dDevice> device = CreateOpenGLDevice(RecordingHost());
  const TRef<I3dContext> context = device->CreateContext(kRecordingWindow, params);
  const int index = QueryAs<I3dOpenglContextAccess>(context)->GetPixelFormatIndex();
  // The chosen format must be set exactly once, and with the same 1-based index that the context
  // reports.
  const auto set = recorder.Named("surfSetPixelFormat");
  EXPECT_EQ(set.size(), 1u);
  if (!set.empty()) {
    EXPECT_EQ(set[0].args[1], index);
  }
  return index;
}

TEST(ContextInitialize, ChoosesThePixelFormatByPreference) {
  TContextParams single, doubled, generic, stereo;
  doubled.DoubleBuffer = 1;
  generic.PreferGeneric = true;
  stereo.Stereo = true;
  const auto singleHw24 = Descriptor(0, 24), doubleHw16 = Descriptor(PFD_DOUBLEBUFFER, 16);
  const auto generic32 = Descriptor(PFD_GENERIC_FORMAT, 32), hardware16 = Descriptor(0, 16);
  struct TCase {
    const char* what;
    std::vector<TPixelFormatDescriptor> formats;
    TContextParams params;
    int chosen;
  };
  // Without double buffering, the 24-bit single-buffered format beats the 16-bit double-buffered
  // one, and asking for double buffering reverses that. With identical formats the first one,
  // index 1, is kept.
  const TCase cases[] = {
      {"single-buffered with more colour wins without double buffering", {doubleHw16, singleHw24}, single, 2},
      {"double-buffered wins when asked", {singleHw24, doubleHw16}, doubled, 2},
      {"hardware beats generic", {generic32, hardware16}, single, 2},
      {"generic wins when preferred", {hardware16, generic32}, generic, 2},
      {"equal formats keep their order", {Descriptor(0, 24), Descriptor(0, 24)}, single, 1},
      {"depth breaks a colour tie", {Descriptor(0, 24, 16), Descriptor(0, 24, 24)}, single, 2},
      {"mono beats stereo", {Descriptor(PFD_STEREO, 32), Descriptor(0, 24)}, single, 2},
      {"stereo when asked", {Descriptor(0, 32), Descriptor(PFD_STEREO, 24)}, stereo, 2},
  };
  for (const TCase& c : cases) EXPECT_EQ(ChosenFormat(c.formats, c.params), c.chosen) << c.what;
}

TEST(ContextInitialize, SetsTheFormatCreatesTheContextThenLoadsExtensions) {
  TGLRecorder recorder;
  const TRef<I3dDevice> device = CreateOpenGLDevice(RecordingHost());
  TContextParams params;
  params.DoubleBuffer = 1;
  const TRef<I3dContext> context = device->CreateContext(kRecordingWindow, params);

  std::vector<std::string> names = recorder.Names();
  std::vector<std::string> expectedOrder = {"surfSetPixelFormat", "surfCreateContext", "surfMakeCurrent",
                                            "glEnable", "glGetString", "glGetIntegerv"};
  // Each name is searched from the previous match onward, so the names must appear in this order,
  // though other calls may come between them.
  auto from = names.begin();
  for (const std::string& name : expectedOrder) {
    from = std::find(from, names.end(), name);
    ASSERT_NE(from, names.end()) << name << " missing or out of order";
  }
  // The first glEnable made by the new context turns on depth testing.
  EXPECT_EQ(recorder.Named("glEnable")[0].args, std::vector<double>{GL_DEPTH_TEST});
  // The first context becomes the device's main context and holds a rendering context.
  EXPECT_EQ(device->GetMainContext(), context);
  EXPECT_NE(QueryAs<I3dOpenglContextAccess>(context)->GetRC(), nullptr);
}

TEST(ContextInitialize, ReportsMissingFormatOrContext) {
  {
    TGLRecorder recorder;
    // With no formats to choose from, creation throws and the device keeps no main context.
    recorder.SetPixelFormats({});
    const TRef<I3dDevice> device = CreateOpenGLDevice(RecordingHost());
    try {
      device->CreateContext(kRecordingWindow, {});
      FAIL() << "no exception";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.Message(), "No OpenGL pixel format available");
    }
    EXPECT_EQ(device->GetMainContext(), nullptr);
  }
  {
    TGLRecorder recorder;
    // A null handle from surfCreateContext makes creation throw.
    gl.surfCreateContext = [](TSurfaceHandle) -> TGLContextHandle { return nullptr; };
    const TRef<I3dDevice> device = CreateOpenGLDevice(RecordingHost());
    try {
      device->CreateContext(kRecordingWindow, {});
      FAIL() << "no exception";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.Message(), "Unable to create an OpenGL context");
    }
  }
}

TEST(ContextInitialize, NoInitDoesNothing) {
  TGLRecorder recorder;
  const TRef<I3dDevice> device = CreateOpenGLDevice(RecordingHost());
  TContextParams params;
  // NoInit skips describing formats and creating the rendering context, and the context does not
  // become the main one.
  params.NoInit = true;
  device->CreateContext(kRecordingWindow, params);
  EXPECT_EQ(recorder.Count("surfCreateContext"), 0u);
  EXPECT_EQ(recorder.Count("surfDescribePixelFormat"), 0u);
  EXPECT_EQ(device->GetMainContext(), nullptr);
}

TEST(ContextInitialize, FullscreenWithoutSizeOnlyCoversTheDesktop) {
  TGLRecorder recorder;
  TModeRequest request;
  const TRef<I3dDevice> device = CreateOpenGLDevice(RecordingHost(&request));
  TContextParams params;
  params.Fullscreen = true;
  device->CreateContext(kRecordingWindow, params);
  // Full screen without a size makes the window full screen but never applies a display mode. The
  // mode switch stays with the device, so AcquireResChange still returns it.
  EXPECT_EQ(recorder.Count("surfMakeWindowFullscreen"), 1u);
  EXPECT_EQ(request.applied, 0);
  EXPECT_NE(QueryAs<I3dOpenglDeviceAccess>(device)->AcquireResChange(), nullptr)
      << "the mode switcher was not taken";
}

TEST(ContextInitialize, FullscreenWithSizeTakesTheModeSwitcher) {
  TGLRecorder recorder;
  TModeRequest request;
  const TRef<I3dDevice> device = CreateOpenGLDevice(RecordingHost(&request));
  TContextParams params;
  params.Fullscreen = true;
  params.Width = 800;
  params.Height = 600;
  params.BitsPerPixel = 32;
  params.Frequency = 75;
  // With a size, the switch made for the context's window receives 800, 600, 32 and 75 and is
  // applied once. Afterwards the device has no switch left to hand out.
  device->CreateContext(kRecordingWindow, params);
  EXPECT_EQ(recorder.Count("surfMakeWindowFullscreen"), 1u);
  EXPECT_EQ((std::vector<int32_t>{request.width, request.height, request.bits, request.rate, request.applied}),
            (std::vector<int32_t>{800, 600, 32, 75, 1}));
  EXPECT_EQ(request.window, kRecordingWindow);
  EXPECT_EQ(QueryAs<I3dOpenglDeviceAccess>(device)->AcquireResChange(), nullptr);
}

TEST(Device, LaterContextsAreOffscreenAndShareTheFirst) {
  test::TRecordedContext r;
  TContextParams params;
  params.Width = 128;
  params.Height = 64;
  // A second context is offscreen whatever window is passed. It reports the first context's
  // window, has depth 1 against 0 for a window context, shares the first rendering context and
  // creates none of its own.
  const TRef<I3dContext> offscreen = r.Device().CreateContext(reinterpret_cast<TWindowHandle>(0x99), params);

  EXPECT_TRUE(offscreen->GetOffscreen());
  EXPECT_EQ(offscreen->GetWidth(), 128);
  EXPECT_EQ(offscreen->GetHeight(), 64);
  EXPECT_EQ(offscreen->GetDepth(), 1);
  EXPECT_EQ(offscreen->GetWindowHandle(), kRecordingWindow);
  EXPECT_EQ(QueryAs<I3dOpenglContextAccess>(offscreen)->GetRC(),
            QueryAs<I3dOpenglContextAccess>(r.setup.context)->GetRC());
  EXPECT_EQ(r.recorder.Count("surfCreateContext"), 0u);
  EXPECT_EQ(r.Device().GetMainContext(), r.setup.context);
}

TEST(Device, OnlyTheCreatorDeletesTheSharedRenderingContext) {
  TGLRecorder recorder;
  {
    test::TRecordingSetup setup = test::MakeRecordingSetup();
    TContextParams params;
    params.Width = params.Height = 16;
    // Both extra contexts share the first one's rendering context. When the setup goes out of
    // scope, only one surfDeleteContext is made.
    setup.device->CreateContext(nullptr, params);
    setup.device->CreateContext(nullptr, params);
  }
  EXPECT_EQ(recorder.Count("surfDeleteContext"), 1u);
}

TEST(Device, WindowContextSizeIsTheClientSize) {
  TGLRecorder recorder;
  // The window context takes the 320 × 200 client size given to the setup.
  const test::TRecordingSetup setup = test::MakeRecordingSetup(320, 200);
  EXPECT_FALSE(setup.context->GetOffscreen());
  EXPECT_EQ(setup.context->GetWidth(), 320);
  EXPECT_EQ(setup.context->GetHeight(), 200);
  EXPECT_EQ(setup.context->GetDepth(), 0);
}

TEST(Device, PixelFormatsAreEnumeratedOnce) {
  test::TRecordedContext r;
  auto* access = QueryAs<I3dOpenglDeviceAccess>(r.setup.device).get();
  // The second query returns the same object, neither query makes a description call, and the
  // recorded setup offers one format.
  T3dOpenglPixelformats* formats = access->GetPixelformats(nullptr);
  EXPECT_EQ(access->GetPixelformats(nullptr), formats);
  EXPECT_EQ(r.recorder.Count("surfDescribePixelFormat"), 0u);
  EXPECT_EQ(formats->Count(), 1);
}

TEST(Device, CreatesTexturesWithFreshNames) {
  test::TRecordedContext r;
  T3dTextureParams params;
  params.Kind = tk2D;
  const TRef<I3dTexture> a = r.Device().CreateTexture(params);
  // The cube map of size 4 and the plain 2D texture both get nonzero, distinct names, and neither
  // makes an image upload yet.
  const TRef<I3dTexture> b = r.Device().CreateNormalCubeMap(4);
  const uint32_t nameA = QueryAs<I3dOpenglTextureAccess>(a)->GetTextureName();
  const uint32_t nameB = QueryAs<I3dOpenglTextureAccess>(b)->GetTextureName();
  EXPECT_NE(nameA, 0u);
  EXPECT_NE(nameB, 0u);
  EXPECT_NE(nameA, nameB);
  EXPECT_EQ(b->GetKind(), tkCubeMap);
  EXPECT_EQ(a->GetDevice().get(), &r.Device());
  EXPECT_EQ(r.recorder.Count("glTexImage2D"), 0u) << "nothing is uploaded before Upload";
}

// A 2 x 2 true-colour picture as a decoder gives it, top row first in B, G, R
// order: top row blue, white; bottom row red, green.
TBitmap TestPicture() {
  TBitmap picture(2, 2, 24);
  const uint8_t top[] = {255, 0, 0, 255, 255, 255}, bottom[] = {0, 0, 255, 0, 255, 0};
  std::copy(std::begin(top), std::end(top), picture.Row(0).begin());
  std::copy(std::begin(bottom), std::end(bottom), picture.Row(1).begin());
  return picture;
}

TEST(Device, CreateTextureFromFileFlipsTheImageAndTakesTheBytes) {
  TGLRecorder recorder;
  std::string asked;
  // The loader notes the name it is asked for and returns the test picture. The second member of
  // the braces is left default.
  const test::TRecordingSetup setup = test::MakeRecordingSetup(800, 600, {[&](std::string_view name) {
                                                                            asked = name;
                                                                            return TestPicture();
                                                                          }, {}});
  const TRef<I3dTexture> texture =
      setup.device->CreateTextureFromFile("resources\\test.tga", 7, 8, 9, mmNone, true, twRepeat, tfRGB8, tk2D, false);
  EXPECT_EQ(asked, "resources\\test.tga");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetSize(0).Width, 2);
  EXPECT_EQ(texture->GetSize(0).Height, 2);
  // The file's bottom row comes first again after the flip, as OpenGL wants it.
  const auto* pixels = static_cast<const uint8_t*>(texture->GetImageInfo(0).Data);
  ASSERT_NE(pixels, nullptr);
  // After the flip, the old bottom row, red then green, comes first, and its bytes are now in R,
  // G, B order: 0, 0, 255 becomes 255, 0, 0.
  EXPECT_EQ((std::vector<int>(pixels, pixels + 6)), (std::vector<int>{255, 0, 0, 0, 255, 0}));

  // Upload sends one 2D image with GL_RGB8 as the internal format, and the first parameter call
  // sets GL_REPEAT wrapping on S.
  texture->Upload();
  const auto upload = recorder.Named("glTexImage2D");
  ASSERT_EQ(upload.size(), 1u);
  EXPECT_EQ(upload[0].args[2], GL_RGB8);
  EXPECT_EQ(recorder.Named("glTexParameteri")[0].args, (std::vector<double>{GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT}));
}

TEST(Device, CreateTextureFromFileWithSkipDoesNothing) {
  test::TRecordedContext r;
  // With the last argument true, the call returns an empty reference and generates no texture
  // names.
  EXPECT_FALSE(
      r.Device().CreateTextureFromFile("no such file.tga", 0, 0, 0, mmMipmaps, true, twClamp, tfRGB8, tk2D, true));
  EXPECT_EQ(r.recorder.Count("glGenTextures"), 0u);
}

TEST(Device, ReservedQueryLeavesTheArgument) {
  test::TRecordedContext r;
  int marker = 0;
  void* x = &marker;
  // ReservedQuery leaves the pointer it is given unchanged.
  r.Device().ReservedQuery(&x);
  EXPECT_EQ(x, &marker);
}

}  // namespace
}  // namespace nt
