// The show started as designed plays its soundtrack: SDL's disk driver records
// what the output received, which must be the decoded track from its start.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/audio/offline_decode.h"
#include "platform/window.h"
#include "shell/form.h"
#include "support/scoped_env.h"
#include "support/temp_files.h"
#include "support/working_directory.h"

namespace nt {
namespace {

namespace fs = std::filesystem;

// Returns the index of the first element whose magnitude exceeds threshold, or v.size() when none
// does, which the assertions below read as silence.
template <class T>
size_t FirstAbove(const std::vector<T>& v, double threshold) {
  for (size_t i = 0; i < v.size(); ++i)
    if (std::abs(double(v[i])) > threshold) return i;
  return v.size();
}

TEST(ShowSoundtrack, OutputReceivesTheTrackFromItsStart) {
  const fs::path run = fs::path(NT_BUILD_DIR) / "run";
  ASSERT_TRUE(fs::exists(run / "data.dat")) << "the data build makes " << run / "data.dat";
  // The disk audio driver writes what the output receives into this file; both variables are set
  // before video and the form start, and TScopedEnv puts them back at scope end.
  const test::TTempFile recording(".raw");
  const test::TScopedEnv driver("SDL_AUDIODRIVER", "disk");
  const test::TScopedEnv file("SDL_DISKAUDIOFILE", recording.Path().c_str());

  std::vector<uint8_t> mp3;
  {
    // Start-up looks for data.dat in the working directory, so the form runs inside the run
    // directory.
    const test::TWorkingDirectory inRun(run);
    std::string why;
    ASSERT_TRUE(platform::InitVideo("offscreen", &why)) << why;
    platform::TWindow window(platform::TWindowOptions::Hidden(160, 120));
    TShowSettings settings;
    // Cursor, maximising and display switching are turned off; playSoundtrack is left as the
    // settings construct it.
    settings.hideCursor = settings.maximize = settings.switchDisplayMode = false;
    {
      TForm1 form(window, settings, std::make_unique<TWindowDesktop>(window));
      form.FormCreate();
      // Runs the show's idle loop for 1.5 s of wall time so the track has time to reach the
      // output.
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
      while (std::chrono::steady_clock::now() < until) form.AppIdle();
      // Copied before the form is destroyed, so the bytes outlive it.
      mp3 = form.Soundtrack();
    }
    platform::QuitVideo();
  }

  // The recording holds float samples and the decoded track int16 samples, so the track is divided
  // by 32768 to compare; a threshold of 0.01 matches 327.68 in int16 units.
  const std::vector<float> heard = test::ReadFileAs<float>(recording.Path());
  const std::vector<int16_t> track = audio::DecodeMp3Span(std::as_bytes(std::span(mp3)), 0, 1.0);
  // The output runs (silent) from start-up until the stream plays; align on the first sound.
  const size_t heardStart = FirstAbove(heard, 0.01), trackStart = FirstAbove(track, 0.01 * 32768);
  ASSERT_LT(trackStart, track.size());
  ASSERT_LT(heardStart, heard.size()) << "nothing was played";
  // Samples are interleaved in stereo, so the parity of a start index tells the channel; equal
  // parity puts left against left.
  ASSERT_EQ(heardStart % 2, trackStart % 2) << "channels swapped";
  const size_t compare = std::min(track.size() - trackStart, heard.size() - heardStart);
  // 2 * 44100 / 4 = 22050 interleaved samples, a quarter second of stereo at 44.1 kHz.
  ASSERT_GT(compare, size_t(2 * 44100 / 4)) << "less than a quarter second was played";
  double worst = 0;
  for (size_t i = 0; i < compare; ++i)
    worst = std::max(worst, std::abs(double(heard[heardStart + i]) - track[trackStart + i] / 32768.0));
  // 1e-4 is about 3.3 int16 steps (1e-4 * 32768), so the output must match the decoded track
  // within a few steps per sample.
  EXPECT_LT(worst, 1e-4);
}

}  // namespace
}  // namespace nt
