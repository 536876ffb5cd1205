// Pulls the uncompressed bytes of one zlib stream out of a byte stream,
// reading no more than the compressed bytes it was allowed.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>

#include "resources/stream.h"

namespace nt {

class TInflater {
 public:
  // Zlib's largest expansion: about 1032 output bytes per input byte.
  static constexpr int64_t MaxRatio = 1032;

  // The zlib stream starts at source's position; at most `available` bytes are read.
  TInflater(TStream& source, int64_t available);
  ~TInflater();
  TInflater(const TInflater&) = delete;
  TInflater& operator=(const TInflater&) = delete;

  // Fills up to count bytes; fewer only when the zlib stream or its input ends.
  // Malformed data throws nt::Exception.
  size_t Read(uint8_t* buffer, size_t count);

 private:
  bool Refill();

  TStream& source_;
  int64_t available_;
  z_stream zs_{};
  bool ended_ = false;
  std::array<uint8_t, 16384> input_;
};

// Whether a zlib stream of compressedBytes can expand to uncompressedSize bytes.
bool InflatableTo(int64_t compressedBytes, int64_t uncompressedSize);

}  // namespace nt
