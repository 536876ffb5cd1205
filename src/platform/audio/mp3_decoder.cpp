/*
 * Decodes MP3 with libmpg123 straight from a memory image. A TMemoryReader stands in for the file,
 * and ReadFromMemory and SeekInMemory receive its address as mpg123's handle. The constructor
 * limits output to 16-bit stereo, installs these callbacks and opens the image. Open, which Rewind
 * also calls, restarts from byte 0 and fixes the sample rate of the first frame, which later opens
 * must match. NextFrame hands out one decoded frame at a time and latches ended_ on failure, end
 * or a change of rate.
 */
#include "platform/audio/mp3_decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/exception.h"

namespace nt::audio {
namespace {

// Gapless decoding swallows the encoder delay as a few frames without samples;
// more than this in a row means the data is not audio.
constexpr int kMaxFramesWithoutSamples = 64;

mpg123_ssize_t ReadFromMemory(void* handle, void* buffer, size_t count) {
  auto& reader = *static_cast<TMemoryReader*>(handle);
  // Clamps the read to the bytes left, so it returns 0 at the end of the image, as read() does.
  const size_t n = std::min(count, reader.image.size() - reader.position);
  if (n > 0) std::memcpy(buffer, reader.image.data() + reader.position, n);
  reader.position += n;
  return mpg123_ssize_t(n);
}

off_t SeekInMemory(void* handle, off_t offset, int whence) {
  auto& reader = *static_cast<TMemoryReader*>(handle);
  off_t base = 0;
  switch (whence) {
    case SEEK_SET:
      base = 0;
      break;
    case SEEK_CUR:
      base = off_t(reader.position);
      break;
    case SEEK_END:
      base = off_t(reader.image.size());
      break;
    default:
      return -1;
  }
  const off_t target = base + offset;
  // A seek before the start or past the end fails and leaves the position as it was; a seek to
  // exactly the end is allowed.
  if (target < 0 || target > off_t(reader.image.size())) return -1;
  reader.position = size_t(target);
  return target;
}

}  // namespace

bool InitMp3Decoding() {
  // The function-local static runs mpg123_init once, even across threads; every later call returns
  // that first result.
  static const bool ready = mpg123_init() == MPG123_OK;
  return ready;
}

void TMp3Decoder::THandleDeleter::operator()(mpg123_handle* handle) const { mpg123_delete(handle); }

TMp3Decoder::TMp3Decoder(std::span<const std::byte> image) : reader_{image} {
  if (!InitMp3Decoding()) throw Exception("The MP3 decoder could not be initialised");
  int error = MPG123_OK;
  handle_.reset(mpg123_new(nullptr, &error));
  if (!handle_) throw Exception(Format("The MP3 decoder could not be created (%s)", mpg123_plain_strerror(error)));

  mpg123_handle* h = handle_.get();
  // FORCE_STEREO makes mpg123 decode a mono source to two channels, so that format is accepted
  // too.
  mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0);
  // Only 16-bit stereo, at whatever rate the stream has.
  mpg123_format_none(h);
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  // Allows every rate mpg123 supports, but only as stereo signed 16-bit, so NextFrame's int16_t
  // view is always correct.
  for (const long rate : std::span(rates, rateCount)) mpg123_format(h, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);

  mpg123_replace_reader_handle(h, ReadFromMemory, SeekInMemory, nullptr);
  // sampleRate_ is still 0 here, so the first open accepts any rate and records it.
  error = Open();
  if (error != MPG123_OK) throw Exception(Format("No MPEG audio found (%s)", mpg123_plain_strerror(error)));
}

TMp3Decoder::~TMp3Decoder() = default;

int TMp3Decoder::Open() noexcept {
  mpg123_handle* h = handle_.get();
  mpg123_close(h);
  // The reader goes back to byte 0 before mpg123 reads anything of the reopened image.
  reader_.position = 0;
  int error = mpg123_open_handle(h, &reader_);
  if (error != MPG123_OK) return error;
  long rate = 0;
  int channels = 0, encoding = 0;
  // Reads up to the first frame header; also clears the pending new-format notice.
  error = mpg123_getformat(h, &rate, &channels, &encoding);
  // mpg123_errcode gives the handle's specific error instead of the generic failure code.
  if (error != MPG123_OK) return mpg123_errcode(h);
  // The converter was built for the first rate, so a reopen that finds another rate is refused.
  if (sampleRate_ != 0 && rate != sampleRate_) return MPG123_BAD_RATE;
  sampleRate_ = int(rate);
  return MPG123_OK;
}

std::span<const int16_t> TMp3Decoder::NextFrame() noexcept {
  // Frames that carry no samples and format notices both count as empty; 64 of them in a row end
  // the stream.
  for (int empty = 0; !ended_ && empty < kMaxFramesWithoutSamples; ++empty) {
    off_t frame = 0;
    unsigned char* audio = nullptr;
    size_t bytes = 0;
    const int status = mpg123_decode_frame(handle_.get(), &frame, &audio, &bytes);
    if (status == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0, encoding = 0;
      mpg123_getformat(handle_.get(), &rate, &channels, &encoding);
      // A different rate ends the stream, because the converter only resamples from sampleRate_.
      ended_ = rate != sampleRate_;
      continue;
    }
    if (status != MPG123_OK) break;
    // The byte count holds interleaved int16 values: 4608 bytes give 2304 values, which is 1152
    // stereo frames.
    if (bytes > 0) return {reinterpret_cast<const int16_t*>(audio), bytes / sizeof(int16_t)};
  }
  // ended_ stays set, so later calls return empty at once until Rewind reopens the image.
  ended_ = true;
  return {};
}

// A failed reopen leaves the stream ended, so NextFrame returns nothing.
void TMp3Decoder::Rewind() noexcept { ended_ = Open() != MPG123_OK; }

double TMp3Decoder::Seconds() noexcept {
  // Reads every frame header once; the decoding position stays where it was.
  if (mpg123_scan(handle_.get()) != MPG123_OK) return 0;
  const off_t samples = mpg123_length(handle_.get());
  // mpg123_length counts samples per channel: 441000 samples at 44100 Hz give 10 seconds.
  return samples > 0 && sampleRate_ > 0 ? double(samples) / sampleRate_ : 0;
}

// A temporary decoder is opened only to measure the image; its constructor throws for data that
// holds no MPEG audio.
double Mp3Seconds(std::span<const std::byte> image) { return TMp3Decoder(image).Seconds(); }

}  // namespace nt::audio
