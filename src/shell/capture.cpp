// --capture: every frame from show time 0, the ones in [from, to] written as PNG,
// and the soundtrack of exactly the show time those frames cover as a WAV file.
#include <cstdio>
#include <filesystem>
#include <span>

#include "platform/audio/offline_decode.h"
#include "platform/audio/wav_writer.h"
#include "platform/close_signals.h"
#include "resources/png_file.h"
#include "shell/offline_modes.h"
#include "shell/offline_show.h"

namespace nt {

int RunCapture(const TOptions& options) {
  std::filesystem::create_directories(options.outputPath);
  TOfflineShow show({options.fps, options.width, options.height, options.clock});
  const auto inSpan = [&](int64_t frame) {
    // Compared as frame counts, so a bound like 1/30 s is not lost to rounding.
    return double(frame) >= options.from * options.fps - 1e-6 && double(frame) <= options.to * options.fps + 1e-6;
  };
  int written = 0;
  int64_t first = -1, last = -1;
  show.Form().SetBeforeSwap([&] {
    if (!inSpan(show.Frame())) return;
    if (first < 0) first = show.Frame();
    last = show.Frame();
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05lld.png", static_cast<long long>(show.Frame()));
    WritePng((std::filesystem::path(options.outputPath) / name).string(), show.Width(), show.Height(), 3,
             show.ReadFrame());
    ++written;
  });
  while (double(show.Frame()) <= options.to * options.fps + 1e-6 && !platform::CloseSignalled())
    show.RenderFrame();
  show.Form().Close();
  if (written > 0) {
    // Frame k shows the time from k/N to (k+1)/N.
    const auto& mp3 = show.Form().Soundtrack();
    const auto samples = audio::DecodeMp3Span(std::as_bytes(std::span(mp3)), double(first) / options.fps,
                                              double(last + 1) / options.fps);
    audio::WriteWav(std::filesystem::path(options.outputPath) / "soundtrack.wav", samples);
  }
  std::printf("%d frames and their soundtrack written to %s\n", written, options.outputPath.c_str());
  return 0;
}

}  // namespace nt
