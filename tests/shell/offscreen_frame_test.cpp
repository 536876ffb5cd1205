// A real frame, rendered by Mesa through the offscreen driver and read back.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/clock.h"
#include "support/manual_clock.h"
#include "test_roster.h"
#include "platform/window.h"
#include "render/opengl/device.h"
#include "shell/draw_frame.h"
#include "shell/opengl_host.h"

namespace nt {
namespace {

// Every hook of this effect is empty, so the pixel read back is what DrawFrame draws with no
// effect adding to it.
class TNothing final : public TDemoEff {
  void Init(I3dDevice*, I3dContext*, I3dRender*) override {}
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice*, I3dContext*, I3dRender*, float) override {}
};

TEST(OffscreenFrame, BackgroundIsBlueThenPurple) {
  std::string why;
  // The offscreen driver lets Mesa render without a display; if it fails, the reason is printed.
  ASSERT_TRUE(platform::InitVideo("offscreen", &why)) << why;
  test::TManualClock clock;
  // The manual clock is installed before the device exists and removed only after the inner scope
  // has destroyed window, device and context, so all their timing reads this clock.
  SetClock(&clock);
  {
    platform::TWindow window(platform::TWindowOptions::Hidden(320, 240));
    TRef<I3dDevice> device = CreateOpenGLDevice(PlatformOpenGLHost());
    TContextParams params;
    params.DoubleBuffer = 1;
    TRef<I3dContext> context = device->CreateContext(window.Handle(), params);
    ASSERT_TRUE(context);
    ASSERT_EQ(context->GetWidth(), 320);

    // The same empty effect fills every one of the 13 slots.
    const TEffectRoster effects = test::RosterOf([](int) { return std::make_unique<TNothing>(); });
    // Reset while the clock counter is 0, so the counters set below are measured from that start.
    device->GetTiming()->Reset();

    // Draws one frame and, from within the callback DrawFrame is given, reads the single pixel at
    // the centre of the 320 x 240 window, keeping red, green and blue and dropping alpha.
    const auto centre = [&] {
      std::array<uint8_t, 4> px{};
      DrawFrame(device.get(), context.get(), effects, [&] { context->ReadPixels(160, 120, 1, 1, px.data()); });
      return std::array<int, 3>{px[0], px[1], px[2]};
    };
    clock.counter = 1000;  // t = 0.6 on the next frame's tick
    // Tick after moving the counter so the frame drawn next sees the new time.
    device->GetTiming()->Tick();
    EXPECT_EQ(centre(), (std::array<int, 3>{7, 56, 132}));
    clock.counter = 100000;  // t = 60
    device->GetTiming()->Tick();
    EXPECT_EQ(centre(), (std::array<int, 3>{141, 0, 189}));
  }
  SetClock(nullptr);
  // Video is shut down only after the clock is removed and everything made on the window is gone.
  platform::QuitVideo();
}

}  // namespace
}  // namespace nt
