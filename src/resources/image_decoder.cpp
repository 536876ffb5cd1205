#include "resources/image_decoder.h"

#include "resources/jpeg_reader.h"
#include "resources/tga_reader.h"

namespace nt {

TBitmap DecodeImage(TStream& stream) { return IsTga(stream) ? DecodeTga(stream) : DecodeJpeg(stream); }

}  // namespace nt
