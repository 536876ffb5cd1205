// bench-archive: how fast the archive reader extracts, next to zlib alone.
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each measurement repeats its whole work this many times.
constexpr int Rounds = 5;

// Wall-clock seconds since a point, on a steady clock so that clock adjustments cannot skew the
// rates.
double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Text, a smooth picture-like ramp and noise: the mix of a demo's data.
std::string SampleMember(int kind, size_t size) {
  std::string bytes(size, '\0');
  // Only cases 1 and 2 read the seed; case 0 depends on i alone.
  uint32_t seed = 12345u + uint32_t(kind);
  for (size_t i = 0; i < size; ++i) {
    // A linear congruential step; unsigned arithmetic wraps it modulo 2^32.
    seed = seed * 1664525u + 1013904223u;
    switch (kind % 3) {
      // Repeats a 24-character phrase, raised by 0, 1 or 2 every 4096 bytes; for example, i = 5000
      // gives (5000/4096)%3 = 1.
      case 0: bytes[i] = "nova tundra frame loop \n"[i % 24] + char((i / 4096) % 3); break;
      // A ramp that rises by one every 4 bytes and restarts every 1024 (0..255), plus 0..3 from
      // the seed's top two bits.
      case 1: bytes[i] = char((i % 1024) / 4 + ((seed >> 28) & 3)); break;
      // The seed's top byte: near-random, hard to compress.
      default: bytes[i] = char(seed >> 24); break;
    }
  }
  return bytes;
}

std::string MakeSampleArchive() {
  // A fixed name in the temp directory, replaced on each run.
  const std::string path = (std::filesystem::temp_directory_path() / "nt-bench-archive.dat").string();
  nt::TFileStream file(path, nt::TFileMode::Create);
  nt::TZLBArchiveWriter writer(file, {});
  for (int kind = 0; kind < 4; ++kind) {
    nt::TMemoryStream member;
    // 8u << 20 is 8 MiB per member, so four members make the 32 MiB the description names.
    const std::string bytes = SampleMember(kind, 8u << 20);
    member.WriteBuffer(bytes.data(), bytes.size());
    // Writing leaves the position at the end, so it is set back to 0 before the member goes to
    // Add.
    member.SetPosition(0);
    writer.Add("member" + std::to_string(kind) + ".bin", member);
  }
  // Called once, after every member has been added.
  writer.Finish();
  return path;
}

// Every member through the archive reader, as the demo loads them.
double ArchiveRate(const std::string& path, double& megabytes) {
  // The timer covers all rounds, including each round's Open.
  const auto start = Clock::now();
  int64_t bytes = 0;
  for (int round = 0; round < Rounds; ++round) {
    nt::TZLBArchive archive;
    archive.Open(path);
    for (int32_t i = 0; i < archive.EntryCount(); ++i) {
      nt::TMemoryStream out;
      archive.Extract(i, out);
      // Counts uncompressed bytes, the size of what Extract produced.
      bytes += out.Size();
    }
  }
  // Per-round size: with 4 members of 8 MiB over 5 rounds, bytes is 160 MiB and megabytes is 32.
  megabytes = double(bytes) / Rounds / (1 << 20);
  // Total MiB over total time, e.g. 160 MiB in 2 s gives 80.
  return double(bytes) / (1 << 20) / Seconds(start);
}

// The same compressed members with zlib's inflate from memory into a buffer
// of the final size: the best this data can go.
double ZlibRate(const std::string& path) {
  // The archive is opened only for its entry table; the data is inflated from the in-memory copy
  // read below, so no file reading is timed.
  nt::TZLBArchive archive;
  archive.Open(path);
  nt::TFileStream file(path, nt::TFileMode::Read);
  std::vector<uint8_t> whole(size_t(file.Size()));
  file.ReadBuffer(whole.data(), whole.size());
  int64_t bytes = 0;
  double seconds = 0;
  for (int32_t i = 0; i < archive.EntryCount(); ++i) {
    const nt::TZLBEntry entry = archive.GetEntry(i);
    // Stored members are skipped, so this rate covers deflated members only.
    if (entry.Stored()) continue;
    // Allocated outside the timed loop, at the member's final size.
    std::vector<uint8_t> out(size_t(entry.UncompressedSize()));
    const auto start = Clock::now();
    for (int round = 0; round < Rounds; ++round) {
      z_stream zs{};
      inflateInit(&zs);
      zs.next_in = whole.data() + entry.DataOffset();
      // Input runs from the member's data to the end of the file, not just the member's compressed
      // size.
      zs.avail_in = uInt(whole.size() - size_t(entry.DataOffset()));
      zs.next_out = out.data();
      zs.avail_out = uInt(out.size());
      inflate(&zs, Z_FINISH);
      inflateEnd(&zs);
      bytes += int64_t(out.size());
    }
    seconds += Seconds(start);
  }
  // Returns 0 when no member was deflated; main then prints no ratio.
  return seconds > 0 ? double(bytes) / (1 << 20) / seconds : 0;
}

}  // namespace

int main(int argc, char** argv) {
  nt::cli::TCommandLine line({.name = "bench-archive",
                              .synopsis = {"[ARCHIVE]"},
                              .description = "Opens ARCHIVE and extracts every member, then inflates the same compressed\n"
                                             "bytes with zlib alone, and prints both rates. Without ARCHIVE it measures\n"
                                             "a generated 32 MiB archive.",
                              .maxOperands = 1});
  // Parse yields a status only when the run should end here, and that status becomes the exit
  // code.
  if (const auto status = line.Parse(argc, argv)) return *status;
  const auto& operands = line.Arguments().operands;
  try {
    // With no operand, a 32 MiB sample archive is generated first.
    const std::string path = operands.empty() ? MakeSampleArchive() : operands[0];
    double megabytes = 0;
    const double archive = ArchiveRate(path, megabytes);
    const double zlib = ZlibRate(path);
    std::printf("archive: %.1f MiB in members\n", megabytes);
    std::printf("TZLBArchive extract: %8.1f MB/s\n", archive);
    std::printf("zlib inflate alone:  %8.1f MB/s (deflated members only)\n", zlib);
    // Below 1 means the archive reader is slower than bare inflate.
    if (zlib > 0) std::printf("ratio: %.2f\n", archive / zlib);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench-archive: %s\n", e.what());
    return 1;
  }
}
