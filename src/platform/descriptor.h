// Owner of one file descriptor (a file, a pipe end, a socket); closes it on destruction.
#pragma once

#include <utility>

namespace nt::platform {

class TDescriptor {
 public:
  TDescriptor() = default;
  explicit TDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~TDescriptor() { Close(); }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  TDescriptor(TDescriptor&& o) noexcept : descriptor_(std::exchange(o.descriptor_, -1)) {}
  TDescriptor& operator=(TDescriptor&& o) noexcept {
    if (this != &o) {
      Close();
      descriptor_ = std::exchange(o.descriptor_, -1);
    }
    return *this;
  }

  bool Valid() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  void Close();

 private:
  int descriptor_ = -1;
};

}  // namespace nt::platform
