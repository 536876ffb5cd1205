/*
 * Evaluates cubic Bezier curves and paints stems and leaves onto a canvas. PaintStem samples the
 * curve at 65 points and limits its layer to their bounding box, padded by the larger width. For
 * each pixel in that box it finds the nearest segment, which gives the distance, an approximate
 * curve parameter and the side of the stem. These drive the taper, an anti-aliased edge and round
 * shading. PaintLeaf maps each pixel into the leaf's own bent frame and shapes the outline there.
 */
#include "stem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace nt::pictures {

TPoint TCurve::At(float t) const {
  const float s = 1 - t;
  // Bernstein weights, which sum to 1 for any t.
  const float a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
  return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

TPoint TCurve::Direction(float t) const {
  const float s = 1 - t;
  const float dx = 3 * s * s * (p[1].x - p[0].x) + 6 * s * t * (p[2].x - p[1].x) + 3 * t * t * (p[3].x - p[2].x);
  const float dy = 3 * s * s * (p[1].y - p[0].y) + 6 * s * t * (p[2].y - p[1].y) + 3 * t * t * (p[3].y - p[2].y);
  // When the control points coincide, this floor returns (0, 0) instead of NaN.
  const float n = std::max(std::hypot(dx, dy), 1e-9f);
  return {dx / n, dy / n};
}

void PaintStem(TCanvas& canvas, const TCurve& curve, float width0, float width1, const TColor& color) {
  constexpr int kSegments = 64;
  std::vector<TPoint> line;
  // The box starts inverted, so the first sample sets it.
  TRect box{1e9f, 1e9f, -1e9f, -1e9f};
  for (int i = 0; i <= kSegments; ++i) {
    const TPoint q = curve.At(float(i) / kSegments);
    line.push_back(q);
    box = {std::min(box.x0, q.x), std::min(box.y0, q.y), std::max(box.x1, q.x), std::max(box.y1, q.y)};
  }
  const float pad = std::max(width0, width1);
  box = {box.x0 - pad, box.y0 - pad, box.x1 + pad, box.y1 + pad};
  const float pixel = std::max(canvas.PixelWidth(), canvas.PixelHeight());
  canvas.Layer(box, 1, [&](float x, float y) {
    float best = 1e9f, bestT = 0, side = 1;
    for (int i = 0; i < kSegments; ++i) {
      const TPoint a = line[size_t(i)], b = line[size_t(i) + 1];
      const float ex = b.x - a.x, ey = b.y - a.y;
      // Projects the pixel onto the segment, clamped to its ends, and guards against zero-length
      // segments.
      const float k = std::clamp(((x - a.x) * ex + (y - a.y) * ey) / std::max(ex * ex + ey * ey, 1e-12f), 0.0f, 1.0f);
      const float dx = x - (a.x + k * ex), dy = y - (a.y + k * ey);
      const float d = std::hypot(dx, dy);
      if (d < best) {
        best = d;
        // Turns the segment index into a curve parameter: i = 32 with k = 0.5 gives 32.5 / 64 ≈
        // 0.508.
        bestT = (float(i) + k) / kSegments;
        // The sign of the cross product tells which side of the stem the pixel is on, and drives
        // the off-centre highlight.
        side = ex * dy - ey * dx >= 0 ? 1.0f : -1.0f;
      }
    }
    // Tapers linearly, so for a spray stem (0.022 to 0.009) at bestT 0.5 the half-width is
    // 0.00775.
    const float half = 0.5f * (width0 + (width1 - width0) * bestT);
    // The edge fades over one pixel, with coverage 0.5 exactly at the stem's edge.
    const float coverage = Clamp01((half - best) / pixel + 0.5f);
    if (coverage <= 0) return TColor{};
    const float v = std::clamp(side * best / std::max(half, 1e-6f), -1.0f, 1.0f);
    const float light = 0.5f + 0.45f * std::sqrt(1 - v * v) + 0.25f * std::exp(-std::pow((v - 0.45f) * 4, 2.0f));
    return Scaled(Shade(color, light), coverage);
  });
}

void PaintLeaf(TCanvas& canvas, TPoint base, float length, float width, float angle, float bend) {
  const float r = length * 1.1f;
  const TColor dark = Paint(0.05f, 0.22f, 0.10f), light = Paint(0.25f, 0.50f, 0.20f);
  canvas.Layer({base.x - r, base.y - r, base.x + r, base.y + r}, 3, [&](float x, float y) {
    const float dx = x - base.x, dy = y - base.y;
    const float along = (dx * std::cos(angle) + dy * std::sin(angle)) / length;
    float across = (-dx * std::sin(angle) + dy * std::cos(angle)) / width;
    // Shifts the midline by bend times along squared, so the tip arches most.
    across -= bend * along * along;  // the leaf arches to one side
    if (along <= 0 || along >= 1) return TColor{};
    // The half-width is zero at both ends and widest where along^0.8 = 0.5, at about along = 0.42.
    const float half = 0.5f * std::pow(std::sin(3.14159f * std::pow(along, 0.8f)), 0.8f);
    if (std::abs(across) >= half) return TColor{};
    const float v = across / half;
    TColor c = Mix(dark, light, 0.5f + 0.5f * v);  // lit on one half
    // A narrow Gaussian across the leaf lightens the midrib.
    const float midrib = std::exp(-std::pow(v * 14, 2.0f));
    c = Mix(c, Paint(0.45f, 0.62f, 0.30f), 0.6f * midrib);
    const float gloss = std::exp(-std::pow((v - 0.35f) * 3.5f, 2.0f)) * 0.35f * (1 - along);
    c = {c.r + gloss, c.g + gloss, c.b + gloss * 0.8f, c.a};
    return Shade(c, 0.75f + 0.25f * (1 - std::abs(v)));
  });
}

}  // namespace nt::pictures
