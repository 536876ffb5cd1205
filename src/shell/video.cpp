// --video: the frames in [from, to] and their soundtrack encoded into one video
// file by ffmpeg as they are drawn.
#include <cstdio>
#include <span>

#include "platform/audio/offline_decode.h"
#include "base/exception.h"
#include "shell/frame_span.h"
#include "shell/offline_modes.h"
#include "shell/offline_run.h"
#include "shell/output_paths.h"
#include "shell/video_encoder.h"

namespace nt {

int RunVideo(const TOptions& options, TOfflineStats* stats) {
  const TFrameSpan span = FrameSpan(options.from, options.to, options.fps);
  const std::filesystem::path file(options.outputPath);
  CheckOutputFile(file, options.overwrite);
  const std::string ffmpeg = TVideoEncoder::FindFfmpeg();
  if (ffmpeg.empty())
    throw Exception("--video needs the ffmpeg program, which is not on PATH (Debian package ffmpeg)");

  TOfflineRun run(OfflineSettingsOf(options), "video",
                  {span.last, span.Count(), [&](int64_t frame) { return span.Holds(frame); }});
  const auto& mp3 = run.Show().Form().Soundtrack();
  TVideoEncoder video(ffmpeg, file, {options.width, options.height, options.fps},
                      std::make_unique<audio::TMp3SpanReader>(std::as_bytes(std::span(mp3)),
                                                              double(span.first) / options.fps,
                                                              double(span.last + 1) / options.fps));
  run.Run([&](TOfflineShow& show) { video.AddFrame(show.ReadFrame()); });
  const int64_t written = run.FramesDrawn();
  // An interruption keeps the frames done as a shorter video; none make no file.
  if (written > 0) video.Finish();
  const int status = run.Finish("encoded", stats);
  if (written > 0)
    std::printf("%lld frames (%.3f s) and their soundtrack written to %s\n", static_cast<long long>(written),
                double(written) / options.fps, options.outputPath.c_str());
  return status;
}

}  // namespace nt
