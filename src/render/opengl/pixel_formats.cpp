/*
 * Reads a surface's pixel formats into an owning list and orders them by several criteria.
 * Enumerate describes each format by its 1-based index and wraps it in a T3dOpenglPixelformat.
 * SortPixelformats then runs one stable merge sort per criterion, so each later sort keeps the
 * order of the earlier ones among its ties, and the last criterion given decides first.
 */
#include "render/opengl/pixel_formats.h"

#include <vector>

#include "render/opengl/gl_table.h"

namespace nt {

T3dOpenglPixelformat::T3dOpenglPixelformat(const TPixelFormatDescriptor& d) {
  Stereo = d.Flags & PFD_STEREO;
  DrawToWindow = d.Flags & PFD_DRAW_TO_WINDOW;
  DrawToBitmap = d.Flags & PFD_DRAW_TO_BITMAP;
  DoubleBuffer = d.Flags & PFD_DOUBLEBUFFER;
  // Hardware only when neither generic flag is set.
  Hardware = !(d.Flags & (PFD_GENERIC_ACCELERATED | PFD_GENERIC_FORMAT));
  AlphaBits = d.AlphaBits;
  ColorBits = d.ColorBits;
  StencilBits = d.StencilBits;
  DepthBits = d.DepthBits;
}

T3dPixelformats::~T3dPixelformats() {
  for (int32_t i = 0; i < Count(); ++i) delete Format(i);
}

void T3dPixelformats::AddFormat(std::unique_ptr<T3dPixelformat> format) {
  // Ownership passes to the list only when Add reports an index of 0 or more; otherwise the
  // unique_ptr deletes the format.
  if (Add(format.get()) >= 0) format.release();
}

void T3dOpenglPixelformats::Enumerate(TSurfaceHandle dc) {
  // Index 0 with no descriptor is read as the count; formats are then described 1 through count.
  const int count = gl.surfDescribePixelFormat(dc, 0, nullptr);
  for (int index = 1; index <= count; ++index) {
    TPixelFormatDescriptor descriptor{};
    gl.surfDescribePixelFormat(dc, index, &descriptor);
    auto format = std::make_unique<T3dOpenglPixelformat>(descriptor);
    format->Index = index;
    AddFormat(std::move(format));
  }
}

namespace {

// Lower ranks come first.
int Rank(TPixelformatCriterion criterion, const T3dPixelformat& f) {
  switch (criterion) {
    // Bit counts are negated so that larger counts sort first: 32 colour bits rank -32, ahead of
    // 24 bits at -24.
    case pcColorBits: return -f.ColorBits;
    case pcDepthBits: return -f.DepthBits;
    case pcDoubleBuffer: return f.DoubleBuffer ? 0 : 1;
    case pcStereo: return f.Stereo ? 0 : 1;
    case pcMono: return f.Stereo ? 1 : 0;
    case pcHardware: return f.Hardware ? 0 : 1;
    case pcGeneric: return f.Hardware ? 1 : 0;
    case pcStencilBits: return -f.StencilBits;
    case pcAlphaBits: return -f.AlphaBits;
  }
  return 0;
}

// Top-down merge sort of [low, high]; ties take the left element, so it is stable.
void MergeSort(T3dPixelformats& list, std::vector<T3dPixelformat*>& scratch, int32_t low, int32_t high,
               TPixelformatCriterion criterion) {
  if (low >= high) return;
  const int32_t mid = (low + high) / 2;
  MergeSort(list, scratch, low, mid, criterion);
  MergeSort(list, scratch, mid + 1, high, criterion);
  // The whole range is copied before merging, because Put overwrites slots that are still being
  // read.
  for (int32_t i = low; i <= high; ++i) scratch[size_t(i)] = list.Format(i);
  int32_t left = low, right = mid + 1, out = low;
  while (left <= mid || right <= high) {
    const bool takeLeft =
        right > high || (left <= mid && Rank(criterion, *scratch[size_t(left)]) <=
                                            Rank(criterion, *scratch[size_t(right)]));
    list.Put(out++, scratch[size_t(takeLeft ? left++ : right++)]);
  }
}

}  // namespace

void SortPixelformats(T3dPixelformats& list, std::initializer_list<TPixelformatCriterion> criteria) {
  std::vector<T3dPixelformat*> scratch(size_t(list.Count()));
  // An empty list sorts with high at -1, which returns at once.
  for (TPixelformatCriterion criterion : criteria) MergeSort(list, scratch, 0, list.Count() - 1, criterion);
}

}  // namespace nt
