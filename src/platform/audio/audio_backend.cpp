#include "platform/audio/audio_backend.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/audio_output.h"
#include "platform/audio/mixer.h"
#include "platform/audio/mp3_decoder.h"
#include "platform/audio/mp3_stream.h"
#include "platform/debugger_output.h"
#include "base/exception.h"

namespace nt::audio {
namespace {

// Enough to cover the first callbacks; the rest is decoded as it is played.
constexpr double kPreBufferSeconds = 0.25;

struct TBackend {
  // Members go in reverse order: the output closes first, which stops the audio
  // thread before the mixer and the streams it reads are freed.
  std::map<uint32_t, std::unique_ptr<TMp3Stream>> streams;
  TMixer mixer;
  std::unique_ptr<TAudioOutput> output;
};

bool loaded = false;
std::unique_ptr<TBackend> backend;
uint32_t lastHandle = 0;  // never reused, so a handle from before a Shutdown stays invalid

void Report(std::string_view what) { platform::DebuggerOutput("audio: " + std::string(what)); }

TMp3Stream* FindStream(uint32_t handle) {
  if (!backend) return nullptr;
  const auto found = backend->streams.find(handle);
  return found == backend->streams.end() ? nullptr : found->second.get();
}

}  // namespace

bool LoadAudioBackend() {
  loaded = loaded || InitMp3Decoding();
  return loaded;
}

bool Init(int device, uint32_t freq, uint32_t flags, [[maybe_unused]] void* window) {
  if (!loaded || backend) return false;
  if (flags != 0) {
    Report(Format("unsupported output flags 0x%x; the show runs silent", flags));
    return false;
  }
  try {
    auto opened = std::make_unique<TBackend>();
    opened->output = std::make_unique<TAudioOutput>(device, int(freq), opened->mixer);
    backend = std::move(opened);
    return true;
  } catch (const Exception& e) {
    Report(std::string(e.what()) + "; the show runs silent");
    return false;
  }
}

bool Start() {
  if (!backend) return false;
  backend->output->Resume();
  return true;
}

uint32_t StreamCreateFile(bool mem, const void* data, uint64_t offset, uint64_t length, uint32_t flags) {
  if (!backend) return 0;
  if (!mem || flags != 0) {
    Report(Format("unsupported stream (memory %d, flags 0x%x); no music", int(mem), flags));
    return 0;
  }
  if (!data || length == 0) {
    Report("the soundtrack is empty; no music");
    return 0;
  }
  const std::span image(static_cast<const std::byte*>(data) + offset, std::size_t(length));
  try {
    auto stream = std::make_unique<TMp3Stream>(image, backend->output->PcmFormat());
    backend->streams.emplace(++lastHandle, std::move(stream));
    return lastHandle;
  } catch (const Exception& e) {
    Report(Format("the soundtrack is not playable MP3 data (%s); no music", e.what()));
    return 0;
  }
}

bool StreamPreBuf(uint32_t handle) {
  TMp3Stream* stream = FindStream(handle);
  if (!stream) return false;
  // Once started, the stream is decoded on the audio thread only.
  if (!backend->mixer.Started(*stream)) stream->PreBuffer(kPreBufferSeconds);
  return true;
}

bool StreamSkip(uint32_t handle, double seconds) {
  TMp3Stream* stream = FindStream(handle);
  if (!stream || backend->mixer.Started(*stream)) return false;
  stream->Skip(seconds);
  return true;
}

bool StreamPlay(uint32_t handle, bool flush, uint32_t flags) {
  TMp3Stream* stream = FindStream(handle);
  if (!stream || flags != 0) return false;
  backend->mixer.Play(*stream, flush);
  return true;
}

void Shutdown() { backend.reset(); }

}  // namespace nt::audio
