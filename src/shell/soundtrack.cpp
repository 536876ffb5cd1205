#include "shell/soundtrack.h"

#include "resources/flexible_stream.h"

namespace nt {

std::vector<uint8_t> ReadSoundtrack() {
  TFlexibleStream in(SoundtrackName);
  // A member missing from the archive raises "Must open a stream" here.
  const int64_t size = in.Size();
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.SetPosition(0);
  in.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace nt
