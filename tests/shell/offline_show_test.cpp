// Seeking: frames run without pixels leave the show exactly as drawn frames do.
#include "shell/offline_show.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <thread>
#include <vector>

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
    // Something is on screen: more than one colour.
    EXPECT_NE(std::adjacent_find(pixels.begin() + 3, pixels.end(), std::not_equal_to<>()), pixels.end());
    EXPECT_TRUE(sought.frames.at(frame) == pixels) << "frame " << frame;
  }
  EXPECT_GT(full.values.size(), 100u);
  EXPECT_EQ(sought.values, full.values);
  EXPECT_EQ(sought.counter, full.counter);
  EXPECT_EQ(sought.commands, full.commands);
}

}  // namespace
}  // namespace nt
