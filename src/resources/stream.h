// Byte streams: the abstract stream every data reader works on, a growable
// memory stream and a file stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_reader.h"

namespace nt {

enum class TSeekOrigin { Begin, Current, End };

class TStream {
 public:
  virtual ~TStream() = default;
  virtual size_t Read(void* buffer, size_t count) = 0;            // bytes actually read
  virtual size_t Write(const void* buffer, size_t count) = 0;     // bytes written
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;  // new position

  int64_t Position();
  int64_t Size();
  void SetPosition(int64_t p);
  // Bytes between the position and the end (0 when past the end).
  int64_t Remaining();

  void ReadBuffer(void* buffer, size_t count);         // throws "Stream read error" when short
  void WriteBuffer(const void* buffer, size_t count);  // throws "Stream write error" when short
  void WriteBuffer(std::span<const uint8_t> bytes) { WriteBuffer(bytes.data(), bytes.size()); }
};

// Reads the bytes from the stream's position to its end once and hands them to
// `parse` as a bounded reader; the stream is then left just after the bytes
// `parse` consumed.
void ParseRest(TStream& stream, const std::function<void(TByteReader& rest)>& parse);

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  // Holds `bytes`, positioned at their start.
  explicit TMemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

  uint8_t* Data() { return data_.data(); }
  const uint8_t* Data() const { return data_.data(); }

 private:
  std::vector<uint8_t> data_;
  size_t position_ = 0;
};

enum class TFileMode { Read, Create };

class TFileStream : public TStream {
 public:
  // Throws nt::Exception when the file cannot be opened.
  TFileStream(const std::string& path, TFileMode mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace nt
