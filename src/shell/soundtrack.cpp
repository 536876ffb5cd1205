#include "shell/soundtrack.h"

#include "resources/flexible_stream.h"

namespace nt {

std::vector<uint8_t> ReadSoundtrack() {
  return ReadDataFile(SoundtrackName, [](TStream& in) {
    // A member missing from the archive raises "Must open a stream" here.
    std::vector<uint8_t> bytes(static_cast<size_t>(in.Size()));
    in.SetPosition(0);
    in.ReadBuffer(bytes.data(), bytes.size());
    return bytes;
  });
}

}  // namespace nt
