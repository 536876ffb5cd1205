/*
 * Runs ffmpeg as a child process that reads raw RGB frames on its standard input and 16-bit
 * little-endian stereo sound on a second pipe, and writes the video under the output name plus
 * ".partial". The constructor picks the container from the extension, starts ffmpeg and then a
 * thread that pours the decoded soundtrack into the sound pipe. AddFrame writes pictures, and
 * EndStreams closes the picture input, joins the sound thread and waits for the exit status.
 * Finish renames the partial file only after a zero status; an unfinished encoder removes it on
 * destruction.
 */
#include "shell/video_encoder.h"

#include <array>

#include "platform/audio/offline_decode.h"
#include "base/exception.h"
#include "base/little_endian.h"

namespace nt {
namespace {

// The pipe index passed to Write and CloseInput; index 0 is standard input, and the arguments name
// this pipe "pipe:3".
constexpr int kAudioPipe = 1;  // the child's descriptor 3
// How many of ffmpeg's last error lines Fail quotes.
constexpr size_t kReportedLines = 6;

struct TContainer {
  const char* extension;
  const char* format;
};
constexpr TContainer kContainers[] = {{".mp4", "mp4"}, {".mkv", "matroska"}, {".mov", "mov"}};

std::vector<std::string> FfmpegArguments(const std::string& ffmpeg, const std::filesystem::path& output,
                                         const char* container, TVideoFormat f) {
  // Input 0 is raw rgb24 video at the given size and rate; input 1 is s16le stereo at the offline
  // sample rate. The two -map options take the first video stream of the first input and the first
  // audio stream of the second.
  std::vector<std::string> args{ffmpeg, "-hide_banner", "-nostats", "-loglevel", "error", "-y",
                                "-f", "rawvideo", "-pix_fmt", "rgb24",
                                "-video_size", std::to_string(f.width) + "x" + std::to_string(f.height),
                                "-framerate", std::to_string(f.fps), "-i", "pipe:0",
                                "-f", "s16le", "-ar", std::to_string(audio::kOfflineSampleRate), "-ac", "2",
                                "-i", "pipe:3",
                                "-map", "0:v:0", "-map", "1:a:0",
                                "-c:v", "libx264", "-preset", "fast", "-crf", "18", "-pix_fmt", "yuv420p",
                                "-c:a", "aac", "-b:a", "192k",
                                // The sound of an interrupted run is longer than its pictures.
                                "-shortest"};
  if (std::string_view(container) != "matroska") args.insert(args.end(), {"-movflags", "+faststart"});
  // The format is named explicitly because the output path ends in ".partial", from which ffmpeg
  // could not tell the container.
  args.insert(args.end(), {"-f", container, output.string()});
  return args;
}

}  // namespace

std::string TVideoEncoder::FindFfmpeg() { return platform::TChildProcess::FindOnPath("ffmpeg"); }

const char* TVideoEncoder::ContainerOf(const std::filesystem::path& file) {
  // Only the last extension is compared, so "clip.mp4.partial" yields ".partial" and therefore
  // null.
  for (const TContainer& c : kContainers)
    if (file.extension() == c.extension) return c.format;
  return nullptr;
}

TVideoEncoder::TVideoEncoder(const std::string& ffmpeg, const std::filesystem::path& file, TVideoFormat format,
                             std::unique_ptr<audio::TMp3SpanReader> audio)
    : file_(file), partial_(file.string() + ".partial"), audio_(std::move(audio)) {
  const char* container = ContainerOf(file);
  // Checked before anything is started, so an unknown extension launches no ffmpeg.
  if (!container) throw Exception(Format("%s: no video container for this extension", file.c_str()));
  ffmpeg_ = std::make_unique<platform::TChildProcess>(FfmpegArguments(ffmpeg, partial_, container, format), 1);
  // Ends on its own: all written, or ffmpeg gone once the pictures ended.
  audioFeed_ = std::thread([this] {
    std::array<int16_t, 8192> samples;
    std::array<uint8_t, sizeof samples> bytes;
    for (size_t n; (n = audio_->Read(samples)) > 0;) {
      // s16le whatever the host's order.
      for (size_t i = 0; i < n; ++i) StoreU16(bytes, i * 2, uint16_t(samples[i]));
      // A failed write means ffmpeg no longer takes sound, for instance after -shortest has ended
      // the file, so the thread stops feeding.
      if (!ffmpeg_->Write(kAudioPipe, std::span(bytes).first(n * 2))) break;
    }
    // Closing the pipe is how ffmpeg learns that the sound has ended.
    ffmpeg_->CloseInput(kAudioPipe);
  });
}

TVideoEncoder::~TVideoEncoder() {
  if (finished_) return;
  // The exit status is ignored here and removal errors are swallowed, so the destructor throws
  // nothing.
  EndStreams();
  std::error_code ignored;
  std::filesystem::remove(partial_, ignored);
}

void TVideoEncoder::AddFrame(std::span<const uint8_t> rgb) {
  // The streams are ended first so that Fail can report ffmpeg's exit status.
  if (!ffmpeg_->Write(0, rgb)) Fail(EndStreams());
}

int TVideoEncoder::EndStreams() {
  // The pictures end before the join, because the sound thread may be blocked in Write until
  // ffmpeg, seeing the pictures end, either finishes or stops reading sound.
  ffmpeg_->CloseInput(0);
  // After a first EndStreams the thread is already joined; this guard lets a second call, from the
  // destructor, skip the join.
  if (audioFeed_.joinable()) audioFeed_.join();
  return ffmpeg_->Wait();
}

void TVideoEncoder::Fail(int status) {
  std::string message = Format("ffmpeg failed with exit status %d", status);
  const auto lines = ffmpeg_->LastErrorLines(kReportedLines);
  if (!lines.empty()) message += "; what it printed last:";
  for (const std::string& line : lines) message += "\n  " + line;
  throw Exception(message);
}

void TVideoEncoder::Finish() {
  const int status = EndStreams();
  // Throwing before the rename keeps finished_ false, so the destructor later removes the partial
  // file.
  if (status != 0) Fail(status);
  std::error_code error;
  std::filesystem::rename(partial_, file_, error);
  if (error) throw Exception(Format("Unable to write %s: %s", file_.c_str(), error.message().c_str()));
  // Set only after a successful rename; a failed rename also leaves the cleanup to the destructor.
  finished_ = true;
}

}  // namespace nt
