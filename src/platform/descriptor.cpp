/*
 * Close releases the descriptor once and resets it to -1, so calling it again does nothing.
 */
#include "platform/descriptor.h"

#include <unistd.h>

namespace nt::platform {

void TDescriptor::Close() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

}  // namespace nt::platform
