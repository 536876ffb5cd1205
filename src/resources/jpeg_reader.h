// JPEG decoding through libjpeg, the fallback for content no reader recognises.
#pragma once

#include "base/bitmap.h"
#include "resources/stream.h"

namespace nt {

// Decodes the rest of the stream into a 24-bit (B, G, R) bitmap, top row
// first. libjpeg's complaints become an nt::Exception with its message.
TBitmap DecodeJpeg(TStream& stream);

}  // namespace nt
