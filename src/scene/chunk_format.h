// The framing of ".z3u" scene files: a flat run of 20-byte chunk headers, each
// followed by its body (and at most one nested chunk), and the writer that
// produces that framing. All values are little-endian.
#pragma once

#include <cstdint>

#include "resources/stream.h"

namespace nt {

constexpr uint32_t FourCC(char a, char b, char c, char d) {
  return uint32_t(uint8_t(a)) << 24 | uint32_t(uint8_t(b)) << 16 | uint32_t(uint8_t(c)) << 8 |
         uint32_t(uint8_t(d));
}

constexpr uint32_t kChunkFamily = FourCC('K', 'E', 'L', 'P');  // "PLEK" in the file
constexpr uint32_t kChunkMesh = FourCC('M', 'E', 'S', 'H');
constexpr uint32_t kChunkMaterial = FourCC('M', 'T', 'R', 'L');
constexpr uint32_t kChunkMap = FourCC('M', 'M', 'A', 'P');
constexpr uint32_t kChunkTexture = FourCC('T', 'X', 'T', 'R');
constexpr uint32_t kChunkTransform = FourCC('I', 'P', 'R', 'S');
constexpr uint32_t kChunkCamera = FourCC('C', 'A', 'M', 'R');
constexpr uint32_t kChunkAnimation = FourCC('C', 'T', 'R', 'L');
constexpr uint32_t kChunkLight = FourCC('L', 'G', 'H', 'T');

// A light chunk's body after its object prefix: kLightWords four-byte values,
// int32 switches (on when > 0) and floats, found at these indices; the others
// are unused.
enum TLightWord : uint8_t {
  lwSpot = 2,
  lwDirectional = 3,  // the light sits at infinity
  lwColor = 4,        // r, g, b
  lwIntensity = 7,    // scales the colour
  lwDiffuse = 10,     // the colour lights the diffuse term
  lwSpecular = 11,    // and the specular one
  lwAttenuation = 12,
  lwRange = 14,       // of the attenuation
  lwConeAngle = 16,   // degrees
};
constexpr int kLightWords = 24;

struct TChunkHeader {
  uint32_t Family = 0;
  uint32_t Kind = 0;
  uint32_t Param = 0;
  uint32_t Reserved = 0;
  int32_t Size = 0;  // the whole chunk, header and nested chunk included; 0: header only
};
constexpr int64_t kChunkHeaderSize = 20;  // the five fields above

// Reads a header at the stream position and returns the position where the
// chunk ends (just after the header for a size of 0). Throws for a size below
// the header's own.
int64_t ReadChunkHeader(TStream& stream, TChunkHeader& header);

// Throws unless the chunk from `start` to `end` lies inside the stream. A
// chunk that is read must be there as a whole; one that is skipped need not.
void RequireWholeChunk(TStream& stream, int64_t start, int64_t end);

// Writes chunk framing around whatever the caller writes in between. One
// writer holds one open chunk; nested chunks need one writer each.
class TMasterChuncer {
 public:
  explicit TMasterChuncer(TStream& stream) : stream_(stream) {}

  // Remembers the position and writes a header whose size is the last one
  // patched (0 for a new writer) until EndChunk corrects it.
  void BeginChunk(uint32_t family, uint32_t kind, uint32_t param);
  void EndChunk();

 private:
  TStream& stream_;
  TChunkHeader header_;
  int64_t start_ = 0;
};

}  // namespace nt
