// A read-only view of another stream that ends early: positions are the
// inner stream's own, reads stop at `end`, and Size() reports `end`. Chunk
// bodies are read through one, so no count in a body can reach past its chunk.
#pragma once

#include <cstdint>

#include "resources/stream.h"

namespace nt {

class TStreamWindow : public TStream {
 public:
  TStreamWindow(TStream& inner, int64_t end) : inner_(inner), end_(end) {}

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;  // writes nothing
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

 private:
  TStream& inner_;
  int64_t end_;
};

}  // namespace nt
