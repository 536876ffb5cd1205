/*
 * Caps an inner stream's reads at a fixed end position; seeks pass straight through in the inner
 * stream's own positions.
 */
#include "scene/stream_window.h"

#include <algorithm>

namespace nt {

size_t TStreamWindow::Read(void* buffer, size_t count) {
  const int64_t left = end_ - inner_.Position();
  if (left <= 0) return 0;
  return inner_.Read(buffer, std::min(count, size_t(left)));
}

size_t TStreamWindow::Write(const void*, size_t) { return 0; }

int64_t TStreamWindow::Seek(int64_t offset, TSeekOrigin origin) {
  switch (origin) {
    case TSeekOrigin::Begin: return inner_.Seek(offset, TSeekOrigin::Begin);
    case TSeekOrigin::Current: return inner_.Seek(offset, TSeekOrigin::Current);
    // End counts from the window's end, not the inner stream's: with end 100, offset -4 seeks to
    // 96.
    case TSeekOrigin::End: return inner_.Seek(end_ + offset, TSeekOrigin::Begin);
  }
  return inner_.Position();
}

}  // namespace nt
