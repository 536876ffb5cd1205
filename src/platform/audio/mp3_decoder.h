// MP3 decoding straight from an image in memory (libmpg123 with a memory reader).
// The output is always interleaved 16-bit stereo at the stream's own sample rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

struct mpg123_handle_struct;

namespace nt::audio {

// Readies libmpg123 once per process; false when it cannot decode.
bool InitMp3Decoding();

// How long the MP3 image plays, from its frame headers. Throws nt::Exception
// when it holds no MPEG audio.
double Mp3Seconds(std::span<const std::byte> image);

// Where mpg123's reader stands in the image.
struct TMemoryReader {
  std::span<const std::byte> image;
  std::size_t position = 0;
};

class TMp3Decoder {
 public:
  // The image must outlive the decoder. Throws nt::Exception when it holds no MPEG audio.
  explicit TMp3Decoder(std::span<const std::byte> image);
  ~TMp3Decoder();
  TMp3Decoder(const TMp3Decoder&) = delete;
  TMp3Decoder& operator=(const TMp3Decoder&) = delete;

  int SampleRate() const { return sampleRate_; }

  // The samples of the next frame; empty at the end. Broken data and a change of
  // sample rate also end the stream. Valid until the next call.
  std::span<const int16_t> NextFrame() noexcept;

  // Back to the first frame.
  void Rewind() noexcept;
  // How long the whole image plays.
  double Seconds() noexcept;

 private:
  struct THandleDeleter {
    void operator()(mpg123_handle_struct* handle) const;
  };

  // Opens the image and parses up to the first frame header; the mpg123 code on failure.
  int Open() noexcept;

  TMemoryReader reader_;
  std::unique_ptr<mpg123_handle_struct, THandleDeleter> handle_;
  int sampleRate_ = 0;
  bool ended_ = false;
};

}  // namespace nt::audio
