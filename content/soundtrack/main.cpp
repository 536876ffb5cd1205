// Composes, renders and encodes the show's soundtrack. Same input, same bytes:
// every random number comes from a fixed seed and nothing reads the clock.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "arrangement.h"
#include "mastering.h"
#include "mixdown.h"
#include "platform/audio/mp3_encoder.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::vector<std::byte>& bytes) {
  // Written aside and renamed, so an interrupted build leaves no half file that looks finished.
  const std::filesystem::path partial = path.string() + ".part";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, path);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace nt::soundtrack;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.mp3\n", argv[0]);
    return 2;
  }
  try {
    const TScore score = Arrange();
    TStereoBuffer mix = Mixdown(score);
    TMasterReport report{};
    const std::vector<int16_t> pcm = Master(mix, score.masterLevel, report);
    const std::vector<std::byte> mp3 = nt::audio::EncodeMp3(pcm, {});
    WriteFile(argv[1], mp3);
    std::printf("soundtrack: %.1f s, %zu bytes; mix %+.1f dB, limiter at most %.1f dB, RMS %.1f dBFS\n", score.length,
                mp3.size(), report.normalisationDb, report.gainReductionDb, report.rmsDb);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundtrack: %s\n", e.what());
    return 1;
  }
}
