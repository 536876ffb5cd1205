// The still life's objects as smooth triangle meshes, each centred on its own
// origin with z up; the front faces -y.
#pragma once

#include <vector>

#include "mesh_builder.h"

namespace nt::scene {

// A box of half sizes `half` whose edges and corners are rounded with radius
// `radius`, in `segments` steps for every 45 degrees of the rounding.
TMeshBuilder ChamferBox(const TVec3f& half, float radius, int segments);

// The same with a rectangular opening in its flat front (-y): x0..x1 by z0..z1.
// Through it one sees the inside of the walls.
struct TOpening {
  float x0, x1, z0, z1;
};
TMeshBuilder ChamferBox(const TVec3f& half, float radius, int segments, const TOpening& front);

// A television screen: a rounded rectangle of half sizes (halfWidth,
// halfHeight) in the x-z plane, bulging towards -y by `bulge`. The screen is
// drawn with a reflection-mapped picture, so its normals decide what it shows:
// they fan out evenly, tilting by atan(fan) at the edges, around -y turned
// by `facing` degrees about z.
TMeshBuilder CurvedScreen(float halfWidth, float halfHeight, float bulge, TVec2f fan, float facing);

// One run of a profile turned about the z axis: points (radius, height) with
// their normals (radial, vertical). Consecutive runs meet at a crease.
struct TProfilePoint {
  float radius, height, normalRadial, normalUp;
};
using TProfile = std::vector<TProfilePoint>;
TMeshBuilder Lathe(const std::vector<TProfile>& runs, int segments);

TMeshBuilder Sphere(float radius, int segments, int rings);
// An upright tank: a cylinder with domed ends, two hoops and a filler cap.
TMeshBuilder OilTank(float radius, float height, float domeHeight);
// A loudspeaker cabinet with a woofer and a tweeter on its front.
TMeshBuilder Loudspeaker();
// A ribbed control knob standing out of a front (-y) at the origin.
TMeshBuilder Knob(float radius, float height);

}  // namespace nt::scene
