#include "platform/audio/audio_output.h"

#include <SDL2/SDL.h>

#include "base/exception.h"

namespace nt::audio {
namespace {

// About 23 ms at 44.1 kHz: short enough to start promptly, long enough for a busy machine.
constexpr Uint16 kFramesPerCallback = 1024;

}  // namespace

TAudioOutput::TAudioSubsystem::TAudioSubsystem() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Exception(Format("no audio driver (%s)", SDL_GetError()));
}

TAudioOutput::TAudioSubsystem::~TAudioSubsystem() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

TAudioOutput::TAudioOutput(int device, int sampleRate, TMixer& mixer) {
  const char* name = nullptr;  // the default output
  if (device != -1) {
    name = device >= 0 ? SDL_GetAudioDeviceName(device, 0) : nullptr;
    if (!name) throw Exception(Format("no output device number %d", device));
  }
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kFramesPerCallback;
  wanted.callback = Callback;
  wanted.userdata = &mixer;
  SDL_AudioSpec obtained{};
  // The device may keep its own rate and channels (the streams resample once, to those);
  // SDL converts the float samples to the device's encoding.
  deviceId_ = SDL_OpenAudioDevice(name, 0, &wanted, &obtained,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (deviceId_ == 0) throw Exception(Format("no output device could be opened (%s)", SDL_GetError()));
  format_ = {obtained.freq, obtained.channels};
}

TAudioOutput::~TAudioOutput() {
  // Closing waits for a running callback, so the mixer is no longer touched afterwards.
  SDL_CloseAudioDevice(deviceId_);
}

void TAudioOutput::Resume() { SDL_PauseAudioDevice(deviceId_, 0); }

void TAudioOutput::Callback(void* mixer, uint8_t* stream, int bytes) {
  static_cast<TMixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float)});
}

}  // namespace nt::audio
