// Orchid stems and leaves.
#pragma once

#include <array>

#include "canvas.h"

namespace nt::pictures {

struct TPoint {
  float x = 0, y = 0;
};

// A cubic Bezier curve.
struct TCurve {
  std::array<TPoint, 4> p;
  TPoint At(float t) const;
  TPoint Direction(float t) const;  // unit tangent
};

// A round stem along the curve, tapering from width0 to width1.
void PaintStem(TCanvas& canvas, const TCurve& curve, float width0, float width1, const TColor& color);
// A broad, glossy leaf from its base towards `angle` (radians).
void PaintLeaf(TCanvas& canvas, TPoint base, float length, float width, float angle, float bend);

}  // namespace nt::pictures
