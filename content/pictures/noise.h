// Deterministic noise for procedural painting.
#pragma once

#include <cstdint>

namespace nt::pictures {

// A value in [0, 1) for integer coordinates and a seed.
float Hash2(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1], one feature per unit.
float ValueNoise(float x, float y, uint32_t seed);
// Sum of `octaves` value noises, each twice as fine and half as strong; in [0, 1].
float Fbm(float x, float y, int octaves, uint32_t seed);

// The generator's own random sequence, for placing things.
class TRandom {
 public:
  explicit TRandom(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next();  // [0, 1)
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t state_;
};

}  // namespace nt::pictures
