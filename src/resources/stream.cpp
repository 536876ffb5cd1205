/*
 * Builds the shared stream helpers on the three virtual calls, plus a vector-backed memory stream
 * and a stdio file stream limited to regular files. Position, Size and Remaining all go through
 * Seek. ParseRest buffers the rest of a stream so a parser works on plain bytes, then puts the
 * stream back where the parser stopped.
 */
#include "resources/stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/exception.h"

namespace nt {

int64_t TStream::Position() { return Seek(0, TSeekOrigin::Current); }

int64_t TStream::Size() {
  // Size seeks to the end to learn its offset and then returns to the saved position, so the
  // caller sees no move.
  const int64_t here = Seek(0, TSeekOrigin::Current);
  const int64_t end = Seek(0, TSeekOrigin::End);
  Seek(here, TSeekOrigin::Begin);
  return end;
}

void TStream::SetPosition(int64_t p) { Seek(p, TSeekOrigin::Begin); }

// Clamped at 0: a memory stream of 10 bytes sought to 15 gives -5 by subtraction but reports 0.
int64_t TStream::Remaining() { return std::max<int64_t>(0, Size() - Position()); }

void TStream::ReadBuffer(void* buffer, size_t count) {
  // A zero count never calls Read, so it succeeds even at the end of the stream.
  if (count != 0 && Read(buffer, count) != count) throw Exception("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw Exception("Stream write error");
}

void ParseRest(TStream& stream, const std::function<void(TByteReader& rest)>& parse) {
  const int64_t start = stream.Position();
  std::vector<uint8_t> bytes(size_t(stream.Remaining()));
  stream.ReadBuffer(bytes.data(), bytes.size());
  TByteReader rest(bytes);
  parse(rest);
  // The stream ends just past the consumed bytes, not past everything read: start 100 with 18
  // bytes parsed leaves it at 118.
  stream.SetPosition(start + int64_t(rest.Position()));
}

size_t TMemoryStream::Read(void* buffer, size_t count) {
  // A position past the end, which Seek allows, reads nothing.
  if (position_ >= data_.size()) return 0;
  const size_t n = std::min(count, data_.size() - position_);
  std::memcpy(buffer, data_.data() + position_, n);
  position_ += n;
  return n;
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return 0;
  // Writing past the end grows the vector, and resize zero-fills any gap left by an earlier seek
  // past the end.
  if (position_ + count > data_.size()) data_.resize(position_ + count);
  std::memcpy(data_.data() + position_, buffer, count);
  position_ += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  int64_t base = 0;
  if (origin == TSeekOrigin::Current) base = int64_t(position_);
  if (origin == TSeekOrigin::End) base = int64_t(data_.size());
  // Only positions below 0 are refused: with 10 bytes, End with -11 throws, while End with 5 sets
  // the position to 15.
  if (offset < -base) throw Exception("Invalid stream position");
  position_ = size_t(base + offset);
  return int64_t(position_);
}

namespace {

[[noreturn]] void CannotOpen(const std::string& path, const char* why) {
  throw Exception(Format("Cannot open file \"%s\". %s", path.c_str(), why));
}

// Only regular files: a folder, a device or a FIFO has no size to trust, and
// opening a FIFO would wait for its other end, so each is refused at once.
std::FILE* OpenRegularFile(const std::string& path, TFileMode mode) {
  const bool create = mode == TFileMode::Create;
  // O_NONBLOCK keeps open from waiting on a FIFO, which the type check below then refuses.
  const int flags = (create ? O_RDWR | O_CREAT | O_TRUNC : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) CannotOpen(path, std::strerror(errno));
  struct stat status {};
  const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  std::FILE* file = regular ? ::fdopen(fd, create ? "w+b" : "rb") : nullptr;
  if (!file) {
    const int error = errno;
    ::close(fd);
    // When fstat itself fails, status stays zeroed, so the file is reported as not a regular file.
    if (!regular) CannotOpen(path, S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "Not a regular file");
    CannotOpen(path, std::strerror(error));
  }
  // Reads and writes wait as usual from here on.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return file;
}

}  // namespace

TFileStream::TFileStream(const std::string& path, TFileMode mode) : file_(OpenRegularFile(path, mode)) {}

TFileStream::~TFileStream() { std::fclose(file_); }

size_t TFileStream::Read(void* buffer, size_t count) { return std::fread(buffer, 1, count, file_); }

size_t TFileStream::Write(const void* buffer, size_t count) {
  return std::fwrite(buffer, 1, count, file_);
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int whence = origin == TSeekOrigin::Begin     ? SEEK_SET
                     : origin == TSeekOrigin::Current ? SEEK_CUR
                                                      : SEEK_END;
  // Current with offset 0 skips fseeko and only asks ftello, so Position cannot raise this
  // exception.
  if (!(origin == TSeekOrigin::Current && offset == 0) && fseeko(file_, offset, whence) != 0) {
    throw Exception("Invalid stream position");
  }
  return ftello(file_);
}

}  // namespace nt
