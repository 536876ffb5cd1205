// The sound output: SDL's audio subsystem and one open device whose callback,
// on SDL's audio thread, pulls float samples from the mixer.
#pragma once

#include <cstdint>

#include "platform/audio/mixer.h"
#include "platform/audio/sample_converter.h"

namespace nt::audio {

class TAudioOutput {
 public:
  // device: -1 for the default output, else the index of an output device.
  // Opens the device paused. Throws nt::Exception when no output can be opened.
  TAudioOutput(int device, int sampleRate, TMixer& mixer);
  ~TAudioOutput();
  TAudioOutput(const TAudioOutput&) = delete;
  TAudioOutput& operator=(const TAudioOutput&) = delete;

  // What the device takes; SDL converts the float samples to the device's own encoding.
  const TPcmFormat& PcmFormat() const { return format_; }
  void Resume();

 private:
  // Holds SDL's audio subsystem for as long as the output lives.
  struct TAudioSubsystem {
    TAudioSubsystem();
    ~TAudioSubsystem();
    TAudioSubsystem(const TAudioSubsystem&) = delete;
    TAudioSubsystem& operator=(const TAudioSubsystem&) = delete;
  };

  static void Callback(void* mixer, uint8_t* stream, int bytes);

  TAudioSubsystem subsystem_;
  uint32_t deviceId_ = 0;
  TPcmFormat format_;
};

}  // namespace nt::audio
