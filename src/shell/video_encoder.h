// A video file made by the ffmpeg program from frames handed over as they are
// drawn, raw RGB into its standard input, and the soundtrack of their span,
// 16-bit stereo PCM into a second pipe from a thread of its own. The sound
// runs ahead as far as ffmpeg takes it, so ffmpeg never waits for sound while
// this program waits for it to take a picture; the file ends with the last
// frame given. It is made under a temporary name and takes its own name only
// when complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/offline_decode.h"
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

  // audio: the soundtrack of the frames that will be given, 44.1 kHz stereo.
  // Throws nt::Exception when ffmpeg cannot be started.
  TVideoEncoder(const std::string& ffmpeg, const std::filesystem::path& file, TVideoFormat format,
                std::unique_ptr<audio::TMp3SpanReader> audio);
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
  // Ends the pictures, waits for the sound and for ffmpeg; its exit status.
  int EndStreams();
  [[noreturn]] void Fail(int status);

  std::filesystem::path file_, partial_;
  std::unique_ptr<audio::TMp3SpanReader> audio_;
  std::unique_ptr<platform::TChildProcess> ffmpeg_;
  std::thread audioFeed_;
  bool finished_ = false;
};

}  // namespace nt
