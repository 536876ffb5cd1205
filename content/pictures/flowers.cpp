/*
 * Paints the flowers picture: four leaves at the lower corners, then two orchid sprays. Each spray
 * is an arching Bezier stem carrying blossoms on short stalks on alternating sides, with two buds
 * closing the tip. Each spray's TRandom is seeded from the spray, so every blossom's tilt and
 * squash repeat from run to run. Within a spray, the stem and buds are laid down first, then, for
 * each blossom in turn, its shadow, its stalk and the blossom.
 */
#include <cmath>
#include <vector>

#include "noise.h"
#include "orchid.h"
#include "pictures.h"
#include "stem.h"

namespace nt::pictures {
namespace {

const TColor kStemColor = Paint(0.30f, 0.42f, 0.18f);

struct TSpray {
  TCurve stem;
  float first, last;     // stretch of the stem that carries blossoms
  int blossoms;
  float size0, size1;    // blossom sizes from the first to the last
  TOrchidColors colors;
  // Seeds the spray's TRandom, and each blossom gets this plus its index.
  uint32_t seed;
};

// Blossoms hang off alternate sides of the arching stem; buds close the tip.
void PaintSpray(TCanvas& canvas, const TSpray& spray) {
  PaintStem(canvas, spray.stem, 0.022f, 0.009f, kStemColor);
  TRandom random(spray.seed);
  for (int b = 0; b < 2; ++b) {
    // The two buds sit at t = 0.965 and t = 1.0, the second one smaller.
    const float t = 0.965f + 0.035f * float(b);
    const TPoint at = spray.stem.At(t), dir = spray.stem.Direction(t);
    const float side = b == 0 ? 1.0f : -1.0f;
    // Offsets the bud 0.03 along the stem's normal (-dir.y, dir.x) on alternating sides and 0.02
    // forward along the stem.
    const TPoint bud{at.x - dir.y * side * 0.03f + dir.x * 0.02f, at.y + dir.x * side * 0.03f + dir.y * 0.02f};
    PaintBud(canvas, bud.x, bud.y, 0.035f - 0.01f * float(b), std::atan2(dir.y, dir.x) + side * 0.6f,
             spray.colors);
  }
  for (int k = 0; k < spray.blossoms; ++k) {
    // Spreads blossoms evenly from first to last, with f = 0 when there is only one so nothing is
    // divided by zero. For the left spray's 7 blossoms, k = 3 gives f = 0.5, so t = 0.655 and size
    // = 0.1425.
    const float f = spray.blossoms > 1 ? float(k) / float(spray.blossoms - 1) : 0.0f;
    const float t = spray.first + (spray.last - spray.first) * f;
    const TPoint at = spray.stem.At(t), dir = spray.stem.Direction(t);
    const float side = k % 2 == 0 ? 1.0f : -1.0f;
    TOrchid orchid;
    orchid.size = spray.size0 + (spray.size1 - spray.size0) * f;
    // Centres the blossom 0.95 of its size away from the stem, across it, on the side chosen by k.
    const float reach = orchid.size * 0.95f;
    orchid.x = at.x - dir.y * side * reach;
    orchid.y = at.y + dir.x * side * reach;
    orchid.angle = random.Range(-0.3f, 0.3f);
    orchid.squash = random.Range(0.84f, 1.0f);
    orchid.colors = spray.colors;
    orchid.seed = spray.seed + uint32_t(k);
    PaintOrchidShadow(canvas, orchid, 0.014f, -0.02f, 0.38f);
    // The stalk's bend point lies halfway to the blossom, pushed 0.3 of the reach along the stem,
    // so stalks curve towards the tip.
    const TPoint mid{(at.x + orchid.x) / 2 + dir.x * reach * 0.3f, (at.y + orchid.y) / 2 + dir.y * reach * 0.3f};
    PaintStem(canvas, {{at, mid, mid, TPoint{orchid.x, orchid.y}}}, 0.011f, 0.008f, kStemColor);
    PaintOrchid(canvas, orchid);
  }
}

}  // namespace

TCanvas PaintFlowers() {
  TCanvas canvas(512, 512, {-4.0f / 3, -1, 4.0f / 3, 1});
  PaintLeaf(canvas, {-1.36f, -0.98f}, 0.62f, 0.20f, 0.32f, 0.25f);
  PaintLeaf(canvas, {-1.34f, -1.0f}, 0.52f, 0.17f, 0.85f, -0.3f);
  PaintLeaf(canvas, {1.36f, -1.0f}, 0.50f, 0.17f, 2.55f, 0.3f);
  PaintLeaf(canvas, {1.38f, -0.98f}, 0.58f, 0.19f, 2.9f, -0.2f);

  const TSpray left{{{TPoint{-1.22f, -0.95f}, {-1.10f, 0.15f}, {-0.92f, 0.84f}, {-0.12f, 0.66f}}},
                    0.38f, 0.93f, 7, 0.17f, 0.115f, MagentaOrchid(), 11};
  const TSpray right{{{TPoint{1.30f, -0.55f}, {1.22f, 0.30f}, {1.00f, 0.86f}, {0.30f, 0.72f}}},
                     0.34f, 0.91f, 6, 0.16f, 0.11f, WhiteOrchid(), 23};
  PaintSpray(canvas, left);
  PaintSpray(canvas, right);
  canvas.BleedIntoTransparency();
  return canvas;
}

}  // namespace nt::pictures
