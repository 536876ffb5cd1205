#include "platform/audio/mp3_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

#include "base/exception.h"

namespace nt::audio {
namespace {

struct TLameDeleter {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using TLame = std::unique_ptr<lame_global_flags, TLameDeleter>;

// Encoding in slices keeps the output buffer small; lame's bound is 1.25 x samples + 7200.
constexpr std::size_t kFramesPerSlice = 1 << 16;
constexpr std::size_t kOutputBytesPerSlice = kFramesPerSlice * 5 / 4 + 7200;

TLame OpenEncoder(const TMp3EncoderSettings& settings) {
  TLame lame(lame_init());
  if (!lame) throw Exception("The MP3 encoder could not be created");
  lame_global_flags* gf = lame.get();
  lame_set_num_channels(gf, 2);
  lame_set_in_samplerate(gf, settings.sampleRate);
  lame_set_out_samplerate(gf, settings.sampleRate);
  lame_set_mode(gf, JOINT_STEREO);
  lame_set_VBR(gf, vbr_off);
  lame_set_brate(gf, settings.bitrateKbps);
  lame_set_quality(gf, settings.quality);
  lame_set_bWriteVbrTag(gf, 1);
  lame_set_write_id3tag_automatic(gf, 0);
  // lame quietly picks the nearest format it supports; a different one is a refusal here.
  if (lame_init_params(gf) < 0 || lame_get_out_samplerate(gf) != settings.sampleRate ||
      lame_get_brate(gf) != settings.bitrateKbps) {
    throw Exception(Format("The MP3 encoder refused %d Hz at %d kbit/s", settings.sampleRate, settings.bitrateKbps));
  }
  return lame;
}

}  // namespace

std::vector<std::byte> EncodeMp3(std::span<const int16_t> stereoSamples, const TMp3EncoderSettings& settings) {
  if (stereoSamples.size() % 2 != 0) throw Exception("Stereo samples come in pairs");
  TLame lame = OpenEncoder(settings);
  std::vector<std::byte> mp3;
  std::vector<unsigned char> slice(kOutputBytesPerSlice);
  const auto append = [&](int bytes) {
    if (bytes < 0) throw Exception(Format("MP3 encoding failed (%d)", bytes));
    const auto* first = reinterpret_cast<const std::byte*>(slice.data());
    mp3.insert(mp3.end(), first, first + bytes);
  };

  for (std::size_t frame = 0; frame * 2 < stereoSamples.size(); frame += kFramesPerSlice) {
    const auto part = stereoSamples.subspan(frame * 2, std::min(kFramesPerSlice * 2, stereoSamples.size() - frame * 2));
    // lame wants a mutable pointer but does not write through it.
    append(lame_encode_buffer_interleaved(lame.get(), const_cast<short*>(part.data()), int(part.size() / 2),
                                          slice.data(), int(slice.size())));
  }
  append(lame_encode_flush(lame.get(), slice.data(), int(slice.size())));

  // The first frame was a placeholder for the info frame, which is known only now.
  const std::size_t infoBytes = lame_get_lametag_frame(lame.get(), slice.data(), slice.size());
  if (infoBytes > 0 && infoBytes <= mp3.size()) {
    std::copy_n(reinterpret_cast<const std::byte*>(slice.data()), infoBytes, mp3.begin());
  }
  return mp3;
}

}  // namespace nt::audio
