// Seeking: frames run without pixels leave the show exactly as drawn frames do.
#include "shell/offline_show.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "platform/process_memory.h"
#include "shell/desktop.h"
#include "shell/offline_clock.h"
#include "support/net_test_viewer.h"
#include "support/working_directory.h"

namespace nt {
namespace {

// What one run of the show left: the frames at the chosen moments and all the
// debug log sent to its viewer.
struct TRunRecord {
  std::map<int64_t, std::vector<uint8_t>> frames;
  std::string commands;
  test::TBytes counter;
  std::vector<test::TBytes> values;
};

// What the viewer holds once nothing more arrives.
TRunRecord Settled(test::TTestViewer& viewer) {
  TRunRecord r;
  for (size_t seen = SIZE_MAX; seen != r.values.size();) {
    seen = r.values.size();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    r.values = viewer.DatagramsWhen(0);
  }
  r.commands = viewer.CommandTextWhen(0);
  r.counter = viewer.CounterBytesWhen(0);
  return r;
}

// Renders from show time 0 to the last moment; every other frame is drawn, or
// skipped when `seek`.
TRunRecord RenderShow(const std::set<int64_t>& moments, bool seek) {
  test::TTestViewer viewer(7);
  TOfflineShow show({4, 320, 240, {}, {"127.0.0.1", viewer.BasePort()}});
  std::map<int64_t, std::vector<uint8_t>> frames;
  show.Form().SetBeforeSwap([&] {
    if (moments.contains(show.Frame())) frames[show.Frame()] = show.ReadFrame();
  });
  while (show.Frame() <= *moments.rbegin()) {
    if (seek && !moments.contains(show.Frame()))
      show.SkipFrame();
    else
      show.RenderFrame();
  }
  TRunRecord record = Settled(viewer);
  record.frames = std::move(frames);
  return record;
}

TEST(OfflineShow, FramesReachedBySeekingAreTheFramesOfAFullRendering) {
  test::TWorkingDirectory run(NT_BUILD_DIR "/run");
  // At 4 fps: titles, blob scene (which sends values), spirals, closing scene, finale.
  const std::set<int64_t> moments{48, 200, 340, 400, 560};
  const TRunRecord full = RenderShow(moments, false);
  const TRunRecord sought = RenderShow(moments, true);

  ASSERT_EQ(full.frames.size(), moments.size());
  for (const auto& [frame, pixels] : full.frames) {
    // Something is on screen: some pixel differs from the first.
    bool drawn = false;
    for (size_t i = 3; i + 3 <= pixels.size() && !drawn; i += 3)
      drawn = !std::equal(pixels.begin(), pixels.begin() + 3, pixels.begin() + std::ptrdiff_t(i));
    EXPECT_TRUE(drawn) << "frame " << frame;
    EXPECT_TRUE(sought.frames.at(frame) == pixels) << "frame " << frame;
  }
  EXPECT_GT(full.values.size(), 100u);
  EXPECT_EQ(sought.values, full.values);
  EXPECT_EQ(sought.counter, full.counter);
  EXPECT_EQ(sought.commands, full.commands);
}

// --start: the live show seeks to its first moment the way offline rendering
// does, so with the same frame step its first frame is the offline frame there.
TEST(OfflineShow, ALateLiveStartShowsTheFrameOfflineRenderingDrawsThere) {
  test::TWorkingDirectory run(NT_BUILD_DIR "/run");
  constexpr double kStart = 100;  // the closing scene
  std::vector<uint8_t> offline;
  {
    TOfflineShow show({60, 320, 240, {}, {"127.0.0.1", 1}});
    show.Form().SetBeforeSwap([&] { offline = show.ReadFrame(); });
    while (show.Frame() < int64_t(kStart * 60)) show.SkipFrame();
    show.RenderFrame();
  }
  std::vector<uint8_t> live(offline.size());
  {
    // A clock of 60 ticks a second that stands still: the late start steps it
    // one tick a frame, and its first shown frame reads exactly kStart.
    TFixedStepClock clock(60, {});
    SetClock(&clock);
    platform::TOffscreenVideo video;
    platform::TWindow window(platform::TWindowOptions::Hidden(320, 240));
    TShowSettings settings;
    settings.hideCursor = settings.maximize = settings.switchDisplayMode = settings.playSoundtrack = false;
    settings.debugLog = {"127.0.0.1", 1};
    settings.startSeconds = kStart;
    TForm1 form(window, settings, std::make_unique<TWindowDesktop>(window));
    form.FormCreate();
    form.SetBeforeSwap([&] {
      std::vector<uint8_t> rgba(live.size() / 3 * 4);
      form.Context()->ReadPixels(0, 0, 320, 240, rgba.data());
      for (size_t y = 0; y < 240; ++y)
        for (size_t x = 0; x < 320; ++x)
          std::copy_n(&rgba[((239 - y) * 320 + x) * 4], 3, &live[(y * 320 + x) * 3]);
    });
    form.DrawFrame();
    SetClock(nullptr);
  }
  EXPECT_TRUE(live == offline);
}

// Each show starting over (--loop) leaves nothing behind: the renderer, the
// effects and everything they made go, so the process does not grow loop by loop.
TEST(OfflineShow, StartingOverKeepsMemoryFlat) {
  test::TWorkingDirectory run(NT_BUILD_DIR "/run");
  TOfflineShow show({30, 320, 240, {}, {"127.0.0.1", 1}});
  std::vector<int64_t> resident;
  for (int loop = 0; loop < 5; ++loop) {
    // Through the titles, the blob scene and into the closing scene, each time.
    while (show.Frame() < (loop + 1) * 3600) show.SkipFrame();
    show.RenderFrame();
    resident.push_back(platform::ResidentKiB());
    show.Form().RestartShow();
  }
  // A show's renderer and effects take some 25 MiB, which a leaking start-over
  // would add each time; the allocators settle within a few MiB.
  EXPECT_LT(resident[4] - resident[1], 8192) << "resident KiB after each loop: " << testing::PrintToString(resident);
}

}  // namespace
}  // namespace nt
