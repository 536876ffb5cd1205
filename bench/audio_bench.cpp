// bench-audio: the CPU time that playing an MP3 costs, through the stream and
// mixer that SDL's audio thread uses, one device callback after another.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/command_line.h"
#include "platform/audio/mixer.h"
#include "platform/audio/mp3_stream.h"
#include "platform/audio/offline_decode.h"
#include "base/exception.h"

namespace {

using namespace nt::audio;

// Each figure is the best of this many rounds.
constexpr int kRounds = 3;
// 44100 Hz, two channels.
constexpr TPcmFormat kDevice{44100, 2};
// 2048 interleaved samples, which is 1024 stereo frames per callback (printed as kCallbackSamples
// / 2).
constexpr std::size_t kCallbackSamples = 1024 * 2;

// CPU time of the calling thread only, so waiting and other processes do not count.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

std::vector<std::byte> ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  // Throws when the file cannot be opened.
  if (!file) throw nt::Exception(nt::Format("Cannot open %s", path));
  const std::vector<char> raw((std::istreambuf_iterator<char>(file)), {});
  const auto* first = reinterpret_cast<const std::byte*>(raw.data());
  return {first, first + raw.size()};
}

// Seconds of audio in the image, at the device's rate.
double Duration(std::span<const std::byte> mp3) {
  // Decodes the whole track once just to count samples.
  TMp3Stream stream(mp3, kDevice);
  std::vector<float> buffer(1 << 16);
  std::size_t samples = 0;
  for (std::size_t got = stream.Read(buffer); got > 0; got = stream.Read(buffer)) samples += got;
  // Interleaved samples over rate times channels; for example, 882000 samples at 44100 x 2 gives
  // 10 s.
  return double(samples) / (kDevice.sampleRate * kDevice.channels);
}

}  // namespace

int main(int argc, char** argv) {
  nt::cli::TCommandLine line({.name = "bench-audio",
                              .synopsis = {"[MP3]"},
                              .description = "Plays MP3 through the demo's stream and mixer, one device callback after\n"
                                             "another, and prints the CPU time that costs per second of audio. Without\n"
                                             "MP3 it measures the soundtrack the build made.",
                              .maxOperands = 1});
  if (const auto status = line.Parse(argc, argv)) return *status;
  const auto& operands = line.Arguments().operands;
  // With no operand, the path built into NT_SOUNDTRACK_MP3 is used.
  const char* path = operands.empty() ? NT_SOUNDTRACK_MP3 : operands[0].c_str();
  try {
    const std::vector<std::byte> mp3 = ReadFile(path);
    const double seconds = Duration(mp3);
    // Enough callbacks to cover the track, plus one; for example, 10 s gives 882000 / 2048 = 430
    // (truncated), +1 = 431.
    const auto callbacks = std::size_t(seconds * kDevice.sampleRate * kDevice.channels / kCallbackSamples) + 1;
    std::vector<float> output(kCallbackSamples);

    // A large start value, so the first round's figures replace it.
    double startBest = 1e9, playBest = 1e9, offlineBest = 1e9;
    for (int round = 0; round < kRounds; ++round) {
      double t0 = ThreadCpuSeconds();
      TMp3Stream stream(mp3, kDevice);
      // Creating the stream and pre-buffering 0.25 s is timed as start-up, apart from playback.
      stream.PreBuffer(0.25);
      const double startUp = ThreadCpuSeconds() - t0;

      TMixer mixer;
      mixer.Play(stream, true);
      t0 = ThreadCpuSeconds();
      // Each Mix fills one device callback's worth of output, as SDL's audio thread would request
      // it.
      for (std::size_t i = 0; i < callbacks; ++i) mixer.Mix(output);
      const double play = ThreadCpuSeconds() - t0;

      t0 = ThreadCpuSeconds();
      // Offline decoding of the whole span is timed separately from streaming playback.
      const auto pcm = DecodeMp3Span(mp3, 0.0, seconds);
      const double offline = ThreadCpuSeconds() - t0;

      // Keeping the minimum reports the least disturbed round.
      startBest = std::min(startBest, startUp);
      playBest = std::min(playBest, play);
      offlineBest = std::min(offlineBest, offline);
    }
    std::printf("%s: %.1f s of audio, %zu bytes\n", path, seconds, mp3.size());
    std::printf("start-up (create stream, pre-buffer 0.25 s): %.2f ms CPU\n", startBest * 1e3);
    std::printf(
        "playback (decode + mix, %zu callbacks of %zu frames): %.2f ms CPU per second of audio = %.3f%% of one core\n",
        callbacks, kCallbackSamples / 2, playBest / seconds * 1e3, playBest / seconds * 100.0);
    std::printf("offline decode of the whole track to 16-bit PCM: %.1f ms CPU\n", offlineBest * 1e3);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench-audio: %s\n", e.what());
    return 1;
  }
}
