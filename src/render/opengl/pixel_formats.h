// The window's pixel formats as the context chooses among them, and the stable
// multi-key ordering that ranks them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "render/opengl/gl_entry_points.h"
#include "render/small_list.h"
#include "render/types.h"

namespace nt {

class T3dPixelformat {
 public:
  virtual ~T3dPixelformat() = default;

  bool Stereo = false;
  bool DrawToWindow = false;
  bool DrawToBitmap = false;
  bool DoubleBuffer = false;
  bool Hardware = false;
  int32_t AlphaBits = 0;
  int32_t ColorBits = 0;
  int32_t StencilBits = 0;
  int32_t Index = 0;  // the format's 1-based number on its surface
  int32_t DepthBits = 0;
};

class T3dOpenglPixelformat : public T3dPixelformat {
 public:
  explicit T3dOpenglPixelformat(const TPixelFormatDescriptor& d);
};

// Owns the formats it holds.
class T3dPixelformats : public TList {
 public:
  ~T3dPixelformats() override;

  void AddFormat(std::unique_ptr<T3dPixelformat> format);
  T3dPixelformat* Format(int32_t index) const { return static_cast<T3dPixelformat*>(Get(index)); }

  // Fills the list from a surface; a list filled by hand has nothing to add.
  virtual void Enumerate(TSurfaceHandle /*dc*/) {}
};

class T3dOpenglPixelformats : public T3dPixelformats {
 public:
  // Loads OpenGL, then appends every format the surface describes, in its order.
  void Enumerate(TSurfaceHandle dc) override;
};

// One stable sort per criterion, in the order given: the last criterion is the primary key.
void SortPixelformats(T3dPixelformats& list, std::initializer_list<TPixelformatCriterion> criteria);

}  // namespace nt
