// Immediate-mode shapes several effects draw, and the texture function they draw them with.
#pragma once

#include <cstdint>

#include "math/geometry_types.h"
#include "render/interfaces.h"

namespace nt {

// First argument of every BeginPoly; only the primitive kind has an effect.
constexpr int32_t PolyFormat = 17;

// Width over height of the context's view, for perspectives and proportional glyphs.
float AspectRatio(I3dContext* context);

// How unit 0's texture combines with the colour, by the function alone: without a
// combiner source the context sets only the function's plain environment mode.
void SetTextureFunction(I3dContext* context, TCombineFunction function, float scale = 1.0f);

// The 65 rim vertices k = 0..64 of a circle or ellipse around (cx, cy) at depth z:
// x = cx + rx * SinTab[k], y = cy + ry * CosTab[k] (the last closes the fan).
void CircleRim(I3dRender* render, float cx, float cy, float rx, float ry, float z);

// One triangle fan through (x0, y0), (x0, y1), (x1, y1), (x1, y0) at depth z,
// in one colour.
void ColoredRect(I3dRender* render, const TVec4f& color, float x0, float y0, float x1, float y1,
                 float z);

// A triangle fan centred on the origin at z = 0, half-size hw x hh, in one colour,
// with the bound texture stretched over it: (s, t) = (0, 0) at the lower left
// corner, then (0, 1), (1, 1), (1, 0) counter-clockwise from there.
void TexturedRect(I3dRender* render, const TVec4f& color, float hw, float hh);

}  // namespace nt
