// Picks the decoder for a picture by its content: TGA when the header looks
// like one, libjpeg for anything else.
#pragma once

#include "base/bitmap.h"
#include "base/picture_reader.h"
#include "resources/stream.h"

namespace nt {

TBitmap DecodeImage(TStream& stream);

// Pictures of the data files, opened by name through the flexible stream and
// decoded as above; a failure names the file.
TPictureReader DataFilePictures();

}  // namespace nt
