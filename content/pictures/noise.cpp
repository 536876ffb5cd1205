/*
 * Deterministic noise for painting. Hash2 scrambles a lattice point and seed into [0, 1).
 * ValueNoise eases between the four hashes round a point. Fbm sums octaves of it at rising
 * frequency and halving weight. TRandom::Next steps an xorshift state to give its own sequence.
 */
#include "noise.h"

#include <cmath>

namespace nt::pictures {

float Hash2(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps 24 bits, which a float holds exactly, so the result is below 1.
  return float(h & 0xFFFFFF) / float(0x1000000);
}

float ValueNoise(float x, float y, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const float tx = x - fx, ty = y - fy;
  // Smoothstep weights make the slope zero at each lattice point, which hides the grid.
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = Hash2(ix, iy, seed), b = Hash2(ix + 1, iy, seed);
  const float c = Hash2(ix, iy + 1, seed), d = Hash2(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float Fbm(float x, float y, int octaves, uint32_t seed) {
  float sum = 0, amplitude = 0.5f, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amplitude * ValueNoise(x, y, seed + uint32_t(o) * 101u);
    total += amplitude;
    // Turned a little per octave, so no grid lines line up.
    const float nx = x * 1.62f - y * 1.18f + 17.1f;
    y = x * 1.18f + y * 1.62f - 9.3f;
    x = nx;
    amplitude *= 0.5f;
  }
  // Divides by the summed weights to bring the result back to [0, 1].
  return sum / total;
}

float TRandom::Next() {
  // Xorshift with shifts 13, 17 and 5.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits over 2^24 give [0, 1).
  return float(state_ >> 8) / float(1 << 24);
}

}  // namespace nt::pictures
