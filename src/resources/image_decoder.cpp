/*
 * Picks the TGA decoder when the header looks like one and the JPEG decoder otherwise, for named
 * data files and open streams alike.
 */
#include "resources/image_decoder.h"

#include "resources/flexible_stream.h"
#include "resources/jpeg_reader.h"
#include "resources/tga_reader.h"

namespace nt {

TBitmap DecodeImage(TStream& stream) { return IsTga(stream) ? DecodeTga(stream) : DecodeJpeg(stream); }

TPictureReader DataFilePictures() {
  return {[](std::string_view name) { return ReadDataFile(name, DecodeImage); }, DecodeImage};
}

}  // namespace nt
