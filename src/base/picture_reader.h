// How the rendering layer's images read pictures: data files and their formats
// belong to the layers below it, so whoever makes the device hands one over.
#pragma once

#include <functional>
#include <string_view>

#include "base/bitmap.h"

namespace nt {

class TStream;

struct TPictureReader {
  // The decoded picture of the data file of this name.
  std::function<TBitmap(std::string_view name)> file;
  // The decoded picture a stream holds.
  std::function<TBitmap(TStream& stream)> stream;
};

}  // namespace nt
