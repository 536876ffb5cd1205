// Picks the decoder for a picture by its content: TGA when the header looks
// like one, libjpeg for anything else.
#pragma once

#include "resources/bitmap.h"
#include "resources/stream.h"

namespace nt {

TBitmap DecodeImage(TStream& stream);

}  // namespace nt
