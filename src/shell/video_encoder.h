// A video file made by the ffmpeg program from frames and soundtrack handed
// over as they are drawn: raw RGB frames into its standard input, 16-bit
// stereo PCM into a second pipe. The audio of a frame is always handed over
// before the frame itself, so ffmpeg never waits for sound while this program
// waits for ffmpeg to take a picture. The file is made under a temporary name
// and takes its own name only when complete.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/child_process.h"

namespace nt {

struct TVideoFormat {
  int width = 800, height = 600;
  int fps = 30;
};

class TVideoEncoder {
 public:
  // The ffmpeg program on PATH; empty when there is none.
  static std::string FindFfmpeg();
  // ffmpeg's name for the container of a file name's extension (.mp4, .mkv,
  // .mov); null for any other.
  static const char* ContainerOf(const std::filesystem::path& file);

  // audio: the soundtrack from the first frame's start on, 44.1 kHz stereo,
  // at least as long as the frames that will be given. Throws nt::Exception
  // when ffmpeg cannot be started.
  TVideoEncoder(const std::string& ffmpeg, const std::filesystem::path& file, TVideoFormat format,
                std::vector<int16_t> audio, int64_t firstFrame);
  // Without Finish, the partial file is removed.
  ~TVideoEncoder();
  TVideoEncoder(const TVideoEncoder&) = delete;
  TVideoEncoder& operator=(const TVideoEncoder&) = delete;

  // One frame, RGB, top row first. Throws nt::Exception with what ffmpeg
  // printed last when it no longer takes frames.
  void AddFrame(std::span<const uint8_t> rgb);
  // Ends both streams after the frames given so far, waits for ffmpeg and
  // gives the file its name. Throws nt::Exception with ffmpeg's exit status
  // and the last lines it printed when it failed.
  void Finish();

 private:
  void FeedAudio();
  // Stops the audio feed and waits for ffmpeg; its exit status.
  int EndStreams();
  [[noreturn]] void Fail(int status);

  std::filesystem::path file_, partial_;
  TVideoFormat format_;
  std::vector<int16_t> audio_;
  int64_t firstFrame_;
  std::unique_ptr<platform::TChildProcess> ffmpeg_;
  std::mutex mutex_;
  std::condition_variable framesChanged_;
  int64_t framesGiven_ = 0;
  bool ending_ = false;
  bool audioFailed_ = false;
  std::thread audioFeed_;
  bool finished_ = false;
};

}  // namespace nt
