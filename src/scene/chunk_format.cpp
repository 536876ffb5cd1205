#include "scene/chunk_format.h"

#include "base/exception.h"

namespace nt {

int64_t ReadChunkHeader(TStream& stream, TChunkHeader& header) {
  const int64_t start = stream.Position();
  header = stream.ReadValue<TChunkHeader>();
  if (header.Size == 0) return start + kChunkHeaderSize;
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
  stream_.WriteBuffer(&header_, sizeof header_);
}

void TMasterChuncer::EndChunk() {
  const int64_t end = stream_.Position();
  header_.Size = int32_t(end - start_);
  stream_.SetPosition(start_);
  stream_.WriteBuffer(&header_, sizeof header_);
  stream_.SetPosition(end);
}

}  // namespace nt
