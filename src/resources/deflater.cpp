/*
 * Feeds bytes through one zlib deflate stream and writes each pass's output, up to 16384 bytes, to
 * the output stream. Write may be called repeatedly, Finish ends the stream, and the destructor
 * releases the zlib state.
 */
#include "resources/deflater.h"

#include <algorithm>

#include "base/exception.h"

namespace nt {

TDeflater::TDeflater(TStream& output, int level) : output_(output) {
  if (deflateInit(&zs_, level) != Z_OK) throw Exception("Unable to start compression");
}

TDeflater::~TDeflater() { deflateEnd(&zs_); }

void TDeflater::Write(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    // Input is passed in pieces of at most 2^30 bytes so avail_in fits zlib's unsigned length.
    const size_t n = std::min<size_t>(bytes.size(), 1u << 30);
    // zlib's next_in is non-const, but deflate only reads through it.
    zs_.next_in = const_cast<uint8_t*>(bytes.data());
    zs_.avail_in = uInt(n);
    Run(Z_NO_FLUSH);
    bytes = bytes.subspan(n);
  }
}

void TDeflater::Finish() { Run(Z_FINISH); }

void TDeflater::Run(int flush) {
  int status = Z_OK;
  // Loops while a pass fills the whole buffer, since more output may be pending, or, when
  // finishing, until deflate reports the end of the stream.
  do {
    zs_.next_out = buffer_.data();
    zs_.avail_out = uInt(buffer_.size());
    status = deflate(&zs_, flush);
    if (status == Z_STREAM_ERROR) throw Exception("Compression failed");
    // Writes whatever this pass produced, which may be nothing.
    output_.WriteBuffer(buffer_.data(), buffer_.size() - zs_.avail_out);
  } while (zs_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
}

}  // namespace nt
