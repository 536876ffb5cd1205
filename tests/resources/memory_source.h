// Bytes made by a test, handed over the way the loaders get a file's contents.
#pragma once

#include <string_view>

#include "render/image.h"
#include "resources/image_decoder.h"
#include "resources/stream.h"

namespace nt::test {

// A memory stream holding the bytes, positioned at its start.
inline TMemoryStream StreamOf(std::string_view bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(0);
  return stream;
}

// An image loaded from the bytes.
inline TRef<I3dImage> LoadImage(std::string_view bytes) {
  TMemoryStream stream = StreamOf(bytes);
  TRef<I3dImage> image = CreateImage(DataFilePictures());
  image->LoadFromStream(stream);
  return image;
}

}  // namespace nt::test
