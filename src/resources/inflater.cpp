/*
 * Feeds a zlib inflate state from a source stream in chunks of up to 16384 bytes, never reading
 * past the byte budget given at construction.
 */
#include "resources/inflater.h"

#include <algorithm>

#include "base/exception.h"

namespace nt {

TInflater::TInflater(TStream& source, int64_t available) : source_(source), available_(available) {
  if (inflateInit(&zs_) != Z_OK) throw Exception("Unable to start decompression");
}

TInflater::~TInflater() { inflateEnd(&zs_); }

bool TInflater::Refill() {
  // Reads no more than the remaining budget, so a budget of 20000 bytes is read as 16384 bytes and
  // then 3616.
  const size_t n = source_.Read(input_.data(), size_t(std::min<int64_t>(available_, input_.size())));
  available_ -= int64_t(n);
  zs_.next_in = input_.data();
  zs_.avail_in = uInt(n);
  return n > 0;
}

size_t TInflater::Read(uint8_t* buffer, size_t count) {
  zs_.next_out = buffer;
  zs_.avail_out = uInt(count);
  while (zs_.avail_out > 0 && !ended_) {
    if (zs_.avail_in == 0 && (available_ <= 0 || !Refill())) break;  // input exhausted
    // Z_BUF_ERROR only means no progress was possible this round, so it is not taken as corrupt
    // data.
    const int status = inflate(&zs_, Z_NO_FLUSH);
    if (status == Z_STREAM_END) {
      ended_ = true;
    } else if (status != Z_OK && status != Z_BUF_ERROR) {
      throw Exception(Format("Invalid compressed data (%d)", status));
    }
  }
  return count - zs_.avail_out;
}

// For example, 10 compressed bytes allow at most 10 × 1032 + 64 = 10384 bytes, and a negative
// count counts as 0.
bool InflatableTo(int64_t compressedBytes, int64_t uncompressedSize) {
  // The zlib header and trailer add a few bytes that expand to nothing.
  return uncompressedSize <= std::max<int64_t>(compressedBytes, 0) * TInflater::MaxRatio + 64;
}

}  // namespace nt
