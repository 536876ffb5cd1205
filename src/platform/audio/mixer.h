// Sums the playing streams into the output buffer on the audio thread.
//
// The main thread starts streams without taking a lock: a started stream is
// pushed onto a list that only ever grows while the mixer lives, and a restart
// is a flag that the audio thread acts on. Once started, a stream is decoded
// on the audio thread only.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/mp3_stream.h"

namespace nt::audio {

class TMixer {
 public:
  TMixer() = default;
  TMixer(const TMixer&) = delete;
  TMixer& operator=(const TMixer&) = delete;

  // Main thread. The stream must outlive the mixer. Playing a stream that already
  // plays restarts it from its beginning when restart is set, else changes nothing.
  void Play(TMp3Stream& stream, bool restart);
  // Main thread: whether Play was called for the stream (it then belongs to the audio thread).
  bool Started(const TMp3Stream& stream) const;

  // Audio thread: overwrites out with the sum of the playing streams, clipped to [-1, 1].
  void Mix(std::span<float> out);

 private:
  struct TVoice {
    explicit TVoice(TMp3Stream& s) : stream(s) {}
    TMp3Stream& stream;
    std::atomic<bool> restart{false};
    TVoice* next = nullptr;
  };

  TVoice* Find(const TMp3Stream& stream) const;

  std::vector<std::unique_ptr<TVoice>> voices_;  // main thread only
  std::atomic<TVoice*> playing_{nullptr};        // newest first
  std::array<float, 4096> scratch_{};            // audio thread only
};

}  // namespace nt::audio
