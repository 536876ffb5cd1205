/*
 * Reads and writes chunk headers through the byte reader and writer, field by field. Reading turns
 * a header's size into the chunk's end offset. Writing puts a header in place at BeginChunk and
 * rewrites it at EndChunk, once the body's length is known.
 */
#include "scene/chunk_format.h"

#include <array>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/exception.h"

namespace nt {

namespace {

void WriteChunkHeader(TStream& stream, const TChunkHeader& header) {
  TByteWriter fields;
  fields.U32(header.Family).U32(header.Kind).U32(header.Param).U32(header.Reserved).I32(header.Size);
  stream.WriteBuffer(fields.Bytes());
}

}  // namespace

int64_t ReadChunkHeader(TStream& stream, TChunkHeader& header) {
  const int64_t start = stream.Position();
  std::array<uint8_t, kChunkHeaderSize> raw;
  stream.ReadBuffer(raw.data(), raw.size());
  TByteReader fields(raw);
  // Braced initialization evaluates its elements left to right, so the five fields are read in
  // file order.
  header = {fields.U32(), fields.U32(), fields.U32(), fields.U32(), fields.I32()};
  if (header.Size == 0) return start + kChunkHeaderSize;
  // A size from 1 to 19, or any negative size, would end the chunk inside or before its own
  // header; for example, a size of 8 at offset 100 gives an end of 108, while the header runs to
  // 120.
  if (header.Size < kChunkHeaderSize) {
    throw Exception(Format("Scene chunk at offset %lld is smaller than its header",
                           static_cast<long long>(start)));
  }
  return start + header.Size;
}

void RequireWholeChunk(TStream& stream, int64_t start, int64_t end) {
  if (end > stream.Size()) {
    throw Exception(Format("Scene chunk at offset %lld runs past the end of its container",
                           static_cast<long long>(start)));
  }
}

void TMasterChuncer::BeginChunk(uint32_t family, uint32_t kind, uint32_t param) {
  start_ = stream_.Position();
  header_.Family = family;
  header_.Kind = kind;
  header_.Param = param;
  header_.Reserved = 0;
  WriteChunkHeader(stream_, header_);
}

void TMasterChuncer::EndChunk() {
  const int64_t end = stream_.Position();
  // The size covers header and body: a header written at 40 with the stream now at 140 gives 100.
  header_.Size = int32_t(end - start_);
  // Seek back to rewrite the header with the real size, then return to the end so the caller keeps
  // writing after the chunk.
  stream_.SetPosition(start_);
  WriteChunkHeader(stream_, header_);
  stream_.SetPosition(end);
}

}  // namespace nt
