// Owner of one socket descriptor; closes it on destruction.
#pragma once

#include <utility>

namespace nt::platform {

class TSocketHandle {
 public:
  TSocketHandle() = default;
  explicit TSocketHandle(int descriptor) : descriptor_(descriptor) {}
  ~TSocketHandle() { Close(); }
  TSocketHandle(const TSocketHandle&) = delete;
  TSocketHandle& operator=(const TSocketHandle&) = delete;
  TSocketHandle(TSocketHandle&& o) noexcept : descriptor_(std::exchange(o.descriptor_, -1)) {}
  TSocketHandle& operator=(TSocketHandle&& o) noexcept {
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

// A new non-blocking, close-on-exec socket of the address family; invalid on failure.
TSocketHandle OpenSocket(int family, int type);

}  // namespace nt::platform
