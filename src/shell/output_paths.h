// Where the offline modes write, checked before any rendering so that a
// mistake costs nothing: each refusal is one line naming the path and why.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace nt {

inline constexpr const char* CaptureSoundtrackName = "soundtrack.wav";
// "frame_00030.png" for frame 30.
std::string CaptureFrameName(int64_t frame);

// A capture folder: made when missing, refused when it is a file or cannot be
// written. One holding an earlier capture's frames or soundtrack is refused,
// naming how many frames it holds, unless `overwrite`: then exactly those
// files are removed and nothing else. Throws nt::Exception.
void PrepareCaptureFolder(const std::filesystem::path& folder, bool overwrite);

// A file a mode will write: refused when its folder is missing or cannot be
// written, when it is a folder, and when it exists unless `replace`.
// Throws nt::Exception.
void CheckOutputFile(const std::filesystem::path& file, bool replace);

}  // namespace nt
