// Compresses bytes into one zlib stream written to a byte stream.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <span>

#include "resources/stream.h"

namespace nt {

class TDeflater {
 public:
  TDeflater(TStream& output, int level);
  ~TDeflater();
  TDeflater(const TDeflater&) = delete;
  TDeflater& operator=(const TDeflater&) = delete;

  void Write(std::span<const uint8_t> bytes);
  // Ends the zlib stream; nothing may be written afterwards.
  void Finish();

 private:
  void Run(int flush);

  TStream& output_;
  z_stream zs_{};
  std::array<uint8_t, 16384> buffer_;
};

}  // namespace nt
