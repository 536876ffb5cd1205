// Picks the decoder for a picture by its content: the registered readers in
// order of registration (TGA first), then libjpeg for anything unrecognised.
#pragma once

#include "resources/bitmap.h"
#include "resources/stream.h"

namespace nt {

struct TImageReader {
  bool (*Recognises)(TStream& stream);  // examines the first bytes, restores the position
  TBitmap (*Decode)(TStream& stream);
};

TBitmap DecodeImage(TStream& stream);

}  // namespace nt
