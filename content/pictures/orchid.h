// Moth orchids (Phalaenopsis) painted from parametric petal outlines: three
// sepals, two broad petals, a three-lobed lip and the column.
#pragma once

#include <cstdint>

#include "canvas.h"

namespace nt::pictures {

struct TOrchidColors {
  TColor petal;   // the open petals' colour
  TColor heart;   // deeper colour towards the centre
  TColor vein;
  TColor lip;
  TColor throat;  // the lip's yellow base
  TColor column;
};

TOrchidColors MagentaOrchid();
TOrchidColors WhiteOrchid();

struct TOrchid {
  float x = 0, y = 0;    // centre, design units
  float size = 0.1f;     // about the length of one petal
  float angle = 0;       // turn of the whole blossom, radians
  float squash = 1;      // < 1: seen from the side (narrower across)
  TOrchidColors colors;
  uint32_t seed = 1;
};

// A soft shadow of the blossom, offset by (dx, dy).
void PaintOrchidShadow(TCanvas& canvas, const TOrchid& orchid, float dx, float dy, float opacity);
void PaintOrchid(TCanvas& canvas, const TOrchid& orchid);
// A closed bud: an oval turning from green at the base to the flower's colour.
void PaintBud(TCanvas& canvas, float x, float y, float length, float angle, const TOrchidColors& colors);

}  // namespace nt::pictures
