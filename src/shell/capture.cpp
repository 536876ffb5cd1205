// --capture: the frames in [from, to] written as PNG files, and the soundtrack
// of exactly the show time they cover as a WAV file; the frames before them run
// without pixels.
#include <cstdio>
#include <filesystem>
#include <span>

#include "platform/audio/offline_decode.h"
#include "platform/audio/wav_writer.h"
#include "shell/frame_span.h"
#include "shell/offline_modes.h"
#include "shell/offline_run.h"
#include "shell/output_paths.h"
#include "shell/png_queue.h"

namespace nt {
namespace {

// Chosen by measurement: libdeflate's fastest level takes half the time of the
// next and a third of level 6 for files 5-15% larger; one filter for every row
// is as small as choosing row by row at a third of its cost.
constexpr TPngCompression kCaptureCompression{1, TPngFilter::Up};
constexpr int kEncoderThreads = 1;
constexpr size_t kQueuedFrames = 2;

// For the printed command: the text as a POSIX shell reads it back.
std::string ShellQuoted(const std::string& text) {
  if (text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./%") ==
      std::string::npos)
    return text;
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string CaptureToVideoCommand(const std::string& folder, int fps, int64_t firstFrame) {
  const std::filesystem::path dir(folder);
  return "ffmpeg -framerate " + std::to_string(fps) + " -start_number " + std::to_string(firstFrame) + " -i " +
         ShellQuoted((dir / "frame_%05d.png").string()) + " -i " + ShellQuoted((dir / CaptureSoundtrackName).string()) +
         " -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest show.mp4";
}

int RunCapture(const TOptions& options, TOfflineStats* stats) {
  const TFrameSpan span = FrameSpan(options.from, options.to, options.fps);
  const std::filesystem::path folder(options.outputPath);
  PrepareCaptureFolder(folder, options.overwrite);

  TOfflineRun run(OfflineSettingsOf(options), "capture",
                  {span.last, span.Count(), [&](int64_t frame) { return span.Holds(frame); }});
  {
    TPngQueue frames(options.width, options.height, kCaptureCompression, kEncoderThreads, kQueuedFrames);
    run.Run([&](TOfflineShow& show) {
      frames.Push((folder / CaptureFrameName(show.Frame())).string(), show.ReadFrame());
    });
    frames.Finish();
  }
  const int64_t written = run.FramesDrawn();
  if (written > 0) {
    // Frame k shows the time from k/N to (k+1)/N.
    const auto& mp3 = run.Show().Form().Soundtrack();
    audio::TMp3SpanReader samples(std::as_bytes(std::span(mp3)), double(span.first) / options.fps,
                                  double(span.first + written) / options.fps);
    audio::WriteWav(folder / CaptureSoundtrackName, samples);
  }
  const int status = run.Finish("captured", stats);
  if (written > 0) {
    std::printf("%lld frames and their soundtrack written to %s\n", static_cast<long long>(written),
                options.outputPath.c_str());
    std::printf("To make a video of them:\n  %s\n", CaptureToVideoCommand(options.outputPath, options.fps, span.first).c_str());
  }
  return status;
}

}  // namespace nt
