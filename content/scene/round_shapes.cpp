/*
 * Turns profiles of (radius, height, normal) points about the z axis into meshes and builds the
 * still life's round objects from them. Dome, Straight, Hoop and Roll each yield one run. Lathe
 * sweeps every run into its own grid, so neighbouring runs share no normals and meet at a crease.
 * Loudspeaker and Knob then turn lathed parts off the z axis and move them onto a front face.
 */
#include <cmath>
#include <numbers>

#include "math/geometry.h"
#include "shapes.h"

namespace nt::scene {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Quarter ellipse from angle a0 to a1 (radians; 0 at the equator) around
// (0, centre), radii (radius, height).
TProfile Dome(float radius, float height, float centre, float a0, float a1, int steps) {
  TProfile run;
  for (int k = 0; k <= steps; ++k) {
    const float a = a0 + (a1 - a0) * float(k) / float(steps);
    // On an ellipse with radii (radius, height) the normal at angle a is proportional to (cos a /
    // radius, sin a / height). Dividing by n makes it unit. When radius equals height this is
    // simply (cos a, sin a).
    const float nr = std::cos(a) / radius, nu = std::sin(a) / height;
    const float n = std::hypot(nr, nu);
    run.push_back({radius * std::cos(a), centre + height * std::sin(a), nr / n, nu / n});
  }
  return run;
}

// A vertical wall: two points with horizontal outward normals.
TProfile Straight(float radius, float z0, float z1) { return {{radius, z0, 1, 0}, {radius, z1, 1, 0}}; }

// A half-round hoop standing out of a wall of the given radius.
TProfile Hoop(float radius, float z, float thickness) {
  TProfile run;
  for (int k = 0; k <= 3; ++k) {
    // Angles from -90 to +90 degrees in three steps trace the outer half circle, so the hoop
    // bulges out from the wall by `thickness`.
    const float a = -kPi / 2 + kPi * float(k) / 3;
    run.push_back({radius + thickness * std::cos(a), z + thickness * std::sin(a), std::cos(a), std::sin(a)});
  }
  return run;
}

// A half-round roll lying on a face that looks up the axis.
TProfile Roll(float radius, float z, float thickness) {
  TProfile run;
  for (int k = 0; k <= 3; ++k) {
    // Angles from 0 to 180 degrees trace the upper half circle, so the roll bulges up from a face
    // that looks along +z.
    const float a = kPi * float(k) / 3;
    run.push_back({radius + thickness * std::cos(a), z + thickness * std::sin(a), std::cos(a), std::sin(a)});
  }
  return run;
}

}  // namespace

TMeshBuilder Lathe(const std::vector<TProfile>& runs, int segments) {
  TMeshBuilder mesh;
  for (const TProfile& run : runs) {
    // A run of n points gives n - 1 rows of cells. Column `segments` lands at 2π, back where
    // column 0 started, which closes the ring. A one-point run adds nothing.
    mesh.AddGrid(segments, int(run.size()) - 1, [&](int i, int j) {
      const TProfilePoint& p = run[size_t(j)];
      const float a = 2 * kPi * float(i) / float(segments);
      const float c = std::cos(a), s = std::sin(a);
      // The profile normal turns with its point; it stays unit because c² + s² = 1.
      return TSurfacePoint{{p.radius * c, p.radius * s, p.height}, {p.normalRadial * c, p.normalRadial * s, p.normalUp}};
    });
  }
  return mesh;
}

TMeshBuilder Sphere(float radius, int segments, int rings) {
  // One run from pole to pole in `rings` steps. At the poles the radius is about zero, so one
  // triangle of each pole cell has almost no area and AddTriangle's area test drops it.
  return Lathe({Dome(radius, radius, 0, -kPi / 2, kPi / 2, rings)}, segments);
}

TMeshBuilder OilTank(float radius, float height, float domeHeight) {
  const float h = height / 2;
  const float capRadius = radius * 0.2f;
  // The cap starts inside the upper dome, at 0.9 of its height. For the tank in MakeStillLife
  // (height 8.5, dome 1.2), h = 4.25 and the cap runs from 5.33 to 5.776.
  const float capTop = h + domeHeight * 0.98f + 0.35f;
  // Runs go from bottom to top. Each hoop is centred 0.16 past a gap's edge with thickness 0.16,
  // so it spans exactly the 0.32 left between the straight runs. The last run is a flat disc that
  // closes the cap, facing up.
  return Lathe({Dome(radius, domeHeight, -h, -kPi / 2, 0, 4),
                Straight(radius, -h, -h * 0.55f),
                Hoop(radius, -h * 0.55f + 0.16f, 0.16f),
                Straight(radius, -h * 0.55f + 0.32f, h * 0.55f - 0.32f),
                Hoop(radius, h * 0.55f - 0.16f, 0.16f),
                Straight(radius, h * 0.55f, h),
                Dome(radius, domeHeight, h, 0, kPi / 2, 4),
                Straight(capRadius, h + domeHeight * 0.9f, capTop),
                {{capRadius, capTop, 0, 1}, {0, capTop, 0, 1}}},
               18);
}

TMeshBuilder Loudspeaker() {
  // The box's front is at y = -2.0, the depth to which `place` moves the drivers.
  TMeshBuilder cabinet = ChamferBox({2.3f, 2.0f, 3.9f}, 0.35f, 2);
  // Drivers are turned out of the z axis, then face the front (-y).
  const auto driver = [](float rim, float cone, float cap, float depth, int segments) {
    return Lathe({{{rim + 0.16f, 0, 0, 1}, {rim, 0, 0, 1}},                       // mounting ring
                  Roll(rim - 0.16f, 0.0f, 0.16f),                                // surround
                  {{rim - 0.32f, 0, -0.25f, 0.97f}, {cone, -depth, -0.6f, 0.8f}},  // cone
                  Dome(cap, 0.35f * cap, -depth, 0, kPi / 2, 3)},                // dust cap
                 segments);
  };
  const auto place = [&](TMeshBuilder part, float z) {
    // A quarter turn about +x takes +z to -y, so a driver built along z faces the front. Its cone,
    // which reaches down to z = -depth, ends up pointing into the cabinet.
    part.Turn(90, {1, 0, 0});
    part.Move({0, -2.0f, z});
    cabinet.Append(part);
  };
  // The woofer sits below the middle; the tweeter at z = 2.35 sits near the top of a cabinet of
  // half height 3.9.
  place(driver(1.75f, 0.55f, 0.55f, 0.55f, 18), -1.0f);
  place(driver(0.62f, 0.25f, 0.28f, 0.12f, 12), 2.35f);
  return cabinet;
}

}  // namespace nt::scene

namespace nt::scene {

TMeshBuilder Knob(float radius, float height) {
  const float cap = radius * 0.8f;
  TMeshBuilder knob = Lathe({{{radius, 0, 1, 0}, {radius, height * 0.7f, 1, 0}},
                             {{radius, height * 0.7f, 0.6f, 0.8f}, {cap, height, 0.2f, 0.98f}},
                             Dome(cap, height * 0.15f, height, 0, kPi / 2, 2)},
                            10);
  // Built along z like the drivers, the knob is turned the same way so it stands out of a -y
  // front.
  knob.Turn(90, {1, 0, 0});
  return knob;
}

}  // namespace nt::scene
