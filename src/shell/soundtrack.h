// The soundtrack travels in the archive and is played from memory.
#pragma once

#include <cstdint>
#include <vector>

namespace nt {

inline constexpr const char* SoundtrackName = "resource\\r_q_rGood vibes_long version3.mp3";

// The whole soundtrack file, read through the flexible stream.
std::vector<uint8_t> ReadSoundtrack();

}  // namespace nt
