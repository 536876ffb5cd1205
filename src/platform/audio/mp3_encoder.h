// MP3 encoding of 16-bit stereo PCM (libmp3lame), byte for byte reproducible.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nt::audio {

struct TMp3EncoderSettings {
  int sampleRate = 44100;
  int bitrateKbps = 192;  // constant bit rate
  int quality = 3;        // lame: 0 (best, slowest) to 9 (fastest); 3 is near-best at half the time of 2
};

// The whole MP3 file for the interleaved stereo samples: frames of the given constant
// bit rate behind an info frame that lets decoders drop the encoder delay and padding
// (gapless). No ID3 tag, nothing that depends on time or machine.
// Throws nt::Exception when lame refuses the settings.
std::vector<std::byte> EncodeMp3(std::span<const int16_t> stereoSamples, const TMp3EncoderSettings& settings);

}  // namespace nt::audio
