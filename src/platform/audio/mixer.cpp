/*
 * The main thread keeps each started stream as a voice in voices_. It publishes each new voice at
 * the head of the singly linked list in playing_, which Mix walks on the audio thread.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <functional>

namespace nt::audio {

TMixer::TVoice* TMixer::Find(const TMp3Stream& stream) const {
  for (const auto& voice : voices_) {
    if (&voice->stream == &stream) return voice.get();
  }
  return nullptr;
}

bool TMixer::Started(const TMp3Stream& stream) const { return Find(stream) != nullptr; }

void TMixer::Play(TMp3Stream& stream, bool restart) {
  if (TVoice* voice = Find(stream)) {
    // The audio thread clears the flag with an exchange, so each request leads to exactly one
    // Rewind.
    if (restart) voice->restart.store(true, std::memory_order_release);
    return;
  }
  // A new voice starts where the stream stands: at its beginning, with what was pre-buffered.
  auto& voice = voices_.emplace_back(std::make_unique<TVoice>(stream));
  // next is set before the release store publishes the node, so the audio thread never sees a node
  // whose link is unset.
  voice->next = playing_.load(std::memory_order_relaxed);
  playing_.store(voice.get(), std::memory_order_release);
}

void TMixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  // The acquire pairs with Play's release store, so a newly pushed voice is seen complete.
  for (TVoice* voice = playing_.load(std::memory_order_acquire); voice; voice = voice->next) {
    if (voice->restart.exchange(false, std::memory_order_acq_rel)) voice->stream.Rewind();
    // Reads in slices the size of scratch_. A read of 0, at the stream's end, leaves the rest of
    // this voice silent.
    for (std::size_t done = 0; done < out.size();) {
      const std::size_t want = std::min(scratch_.size(), out.size() - done);
      const std::size_t got = voice->stream.Read(std::span(scratch_).first(want));
      if (got == 0) break;
      std::transform(scratch_.begin(), scratch_.begin() + got, out.begin() + done, out.begin() + done, std::plus<>());
      done += got;
    }
  }
  // Clipping comes after summing, so two loud voices are limited together rather than each on its
  // own.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace nt::audio
