#include "shell/video_encoder.h"

#include <cmath>

#include "platform/audio/offline_decode.h"
#include "render/exception.h"

namespace nt {
namespace {

constexpr int kAudioPipe = 1;  // the child's descriptor 3
constexpr size_t kReportedLines = 6;

struct TContainer {
  const char* extension;
  const char* format;
};
constexpr TContainer kContainers[] = {{".mp4", "mp4"}, {".mkv", "matroska"}, {".mov", "mov"}};

// First stereo sample of frame k: the same rounding as the span's decoding.
int64_t FirstSampleOf(int64_t frame, int fps) {
  return std::llround(double(frame) / fps * audio::kOfflineSampleRate);
}

std::vector<std::string> FfmpegArguments(const std::string& ffmpeg, const std::filesystem::path& output,
                                         const char* container, TVideoFormat f) {
  std::vector<std::string> args{ffmpeg, "-hide_banner", "-nostats", "-loglevel", "error", "-y",
                                "-f", "rawvideo", "-pix_fmt", "rgb24",
                                "-video_size", std::to_string(f.width) + "x" + std::to_string(f.height),
                                "-framerate", std::to_string(f.fps), "-i", "pipe:0",
                                "-f", "s16le", "-ar", std::to_string(audio::kOfflineSampleRate), "-ac", "2",
                                "-i", "pipe:3",
                                "-map", "0:v:0", "-map", "1:a:0",
                                "-c:v", "libx264", "-preset", "fast", "-crf", "18", "-pix_fmt", "yuv420p",
                                "-c:a", "aac", "-b:a", "192k"};
  if (std::string_view(container) != "matroska") args.insert(args.end(), {"-movflags", "+faststart"});
  args.insert(args.end(), {"-f", container, output.string()});
  return args;
}

}  // namespace

std::string TVideoEncoder::FindFfmpeg() { return platform::TChildProcess::FindOnPath("ffmpeg"); }

const char* TVideoEncoder::ContainerOf(const std::filesystem::path& file) {
  for (const TContainer& c : kContainers)
    if (file.extension() == c.extension) return c.format;
  return nullptr;
}

TVideoEncoder::TVideoEncoder(const std::string& ffmpeg, const std::filesystem::path& file, TVideoFormat format,
                             std::vector<int16_t> audio, int64_t firstFrame)
    : file_(file), partial_(file.string() + ".partial"), format_(format), audio_(std::move(audio)),
      firstFrame_(firstFrame) {
  const char* container = ContainerOf(file);
  if (!container) throw Exception(Format("%s: no video container for this extension", file.c_str()));
  ffmpeg_ = std::make_unique<platform::TChildProcess>(FfmpegArguments(ffmpeg, partial_, container, format), 1);
  audioFeed_ = std::thread([this] { FeedAudio(); });
}

TVideoEncoder::~TVideoEncoder() {
  if (finished_) return;
  EndStreams();
  std::error_code ignored;
  std::filesystem::remove(partial_, ignored);
}

void TVideoEncoder::FeedAudio() {
  const size_t channels = 2;
  const int64_t base = FirstSampleOf(firstFrame_, format_.fps);
  int64_t fed = 0;  // frames whose sound is in the pipe
  std::unique_lock lock(mutex_);
  while (true) {
    framesChanged_.wait(lock, [&] { return framesGiven_ > fed || ending_; });
    const int64_t given = framesGiven_;
    if (given == fed && ending_) break;
    lock.unlock();
    const int64_t from = FirstSampleOf(firstFrame_ + fed, format_.fps) - base;
    const int64_t to = std::min<int64_t>(FirstSampleOf(firstFrame_ + given, format_.fps) - base,
                                         int64_t(audio_.size() / channels));
    const std::span<const int16_t> samples =
        std::span(audio_).subspan(size_t(from) * channels, size_t(std::max<int64_t>(to - from, 0)) * channels);
    const bool ok =
        ffmpeg_->Write(kAudioPipe, {reinterpret_cast<const uint8_t*>(samples.data()), samples.size_bytes()});
    lock.lock();
    fed = given;
    if (!ok) {
      audioFailed_ = true;
      break;
    }
  }
  ffmpeg_->CloseInput(kAudioPipe);
}

void TVideoEncoder::AddFrame(std::span<const uint8_t> rgb) {
  {
    std::lock_guard lock(mutex_);
    ++framesGiven_;
  }
  framesChanged_.notify_all();
  if (!ffmpeg_->Write(0, rgb)) Fail(EndStreams());
}

int TVideoEncoder::EndStreams() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  framesChanged_.notify_all();
  ffmpeg_->CloseInput(0);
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
  if (status != 0 || audioFailed_) Fail(status);
  std::error_code error;
  std::filesystem::rename(partial_, file_, error);
  if (error) throw Exception(Format("Unable to write %s: %s", file_.c_str(), error.message().c_str()));
  finished_ = true;
}

}  // namespace nt
