// The show's audio back end: the five operations it plays its soundtrack with.
//
// Output runs on SDL's audio thread; a playing stream is decoded there, a little
// ahead of the device, so no call here waits for audio. Without an output device
// the show runs silent: Init reports one line and every later call does nothing.
#pragma once

#include <cstdint>

namespace nt::audio {

// Readies the decoder library once per process; later calls return the first result.
bool LoadAudioBackend();

// device: -1 for the default output, else an output device index. No flags are defined
// (0). The window plays no part: SDL's output does not belong to a window. Opens the
// output paused; false (with one line on standard error) when there is none.
bool Init(int device, uint32_t freq, uint32_t flags, void* window);
// Lets the output run.
bool Start();

// A stream over an MP3 image in memory: mem must be true, the image is the length
// bytes at data + offset and must stay valid until Shutdown. No flags are defined (0).
// Returns the handle, or 0 (with one line) when the bytes hold no playable MP3 audio;
// also 0, quietly, when no output is initialised.
uint32_t StreamCreateFile(bool mem, const void* data, uint64_t offset, uint64_t length, uint32_t flags);
// Decodes the first fraction of a second ahead, so that playback starts at once.
bool StreamPreBuf(uint32_t handle);
// Before a stream first plays: its playback starts this far into the music.
// Not one of the five operations the show is built on: a late start uses it.
bool StreamSkip(uint32_t handle, double seconds);
// Starts the stream, or restarts it from the beginning when it plays and flush is set.
// No flags are defined (0).
bool StreamPlay(uint32_t handle, bool flush, uint32_t flags);

// Closes the output and frees every stream; their handles stay invalid for good.
void Shutdown();

}  // namespace nt::audio
