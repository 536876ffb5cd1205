/*
 * Wraps one SDL audio stream that takes interleaved 16-bit stereo at the input rate and yields
 * 32-bit floats at the output's rate and channel count. Callers Put input, Flush once it ends,
 * then Get as much as Available reports.
 */
#include "platform/audio/sample_converter.h"

#include <SDL2/SDL.h>

#include "base/exception.h"

namespace nt::audio {

TSampleConverter::TSampleConverter(int stereoInputRate, TPcmFormat output)
    : stream_(SDL_NewAudioStream(AUDIO_S16SYS, 2, stereoInputRate, AUDIO_F32SYS, Uint8(output.channels),
                                 output.sampleRate)),
      output_(output),
      tailSilence_(stereoInputRate != output.sampleRate ? 2 * std::size_t(stereoInputRate / 50) : 0, 0) {
  if (!stream_) {
    throw Exception(Format("Cannot convert %d Hz stereo to %d Hz with %d channels (%s)", stereoInputRate,
                           output.sampleRate, output.channels, SDL_GetError()));
  }
}

TSampleConverter::~TSampleConverter() { SDL_FreeAudioStream(stream_); }

void TSampleConverter::Put(std::span<const int16_t> stereoSamples) {
  SDL_AudioStreamPut(stream_, stereoSamples.data(), int(stereoSamples.size_bytes()));
}

void TSampleConverter::Flush() {
  // SDL 2's flush keeps the resampler's last few milliseconds back; a little
  // silence after the end pushes them out.
  if (!tailSilence_.empty()) Put(tailSilence_);
  SDL_AudioStreamFlush(stream_);
}

void TSampleConverter::Clear() { SDL_AudioStreamClear(stream_); }

std::size_t TSampleConverter::Available() const {
  return std::size_t(SDL_AudioStreamAvailable(stream_)) / sizeof(float);
}

std::size_t TSampleConverter::Get(std::span<float> out) {
  // Only whole output frames are asked for: with 6 channels and room for 1000 floats, 996 are
  // requested.
  const std::size_t whole = out.size() - out.size() % std::size_t(output_.channels);
  const int bytes = SDL_AudioStreamGet(stream_, out.data(), int(whole * sizeof(float)));
  // A negative SDL result counts as nothing taken.
  return bytes > 0 ? std::size_t(bytes) / sizeof(float) : 0;
}

}  // namespace nt::audio
