// Truevision TGA pictures: colour-mapped, true-colour and greyscale, raw or
// run-length encoded, stored bottom row first or top row first.
#pragma once

#include "base/bitmap.h"
#include "resources/stream.h"

namespace nt {

// Whether the content at the stream's position looks like a TGA header; the
// position is restored either way.
bool IsTga(TStream& stream);

// Decodes the TGA at the stream's position into a bitmap with the top row
// first. Data that ends early raises "Stream read error".
TBitmap DecodeTga(TStream& stream);

}  // namespace nt
