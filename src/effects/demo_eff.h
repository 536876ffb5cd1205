// The contract between the timeline and an effect, and the helpers effects share.
#pragma once

#include <array>
#include <cstdint>

#include "render/interfaces.h"

namespace nt {

// Every picture of the show is drawn by one of these. Init runs once at start-up
// (with only the arguments start-up passes; the others are null), Draw once per
// frame while the effect's time window is open, inside BeginScene/EndScene, with
// the frame's projection and camera set. dt is the last frame's duration in seconds.
// An effect leaves depth mode dmTestAndWrite, blending off and the matrix stacks as it found them.
class TDemoEff {
 public:
  virtual ~TDemoEff() = default;
  virtual void Init(I3dDevice* device, I3dContext* context, I3dRender* render) = 0;
  // Off-screen pass before the frame; empty everywhere but in the render-target effect.
  virtual void PreRender(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) = 0;
  virtual void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) = 0;
};

// SinTab[k] = sin(k*pi/32), CosTab[k] = cos(k*pi/32), k = 0..64 (entry 64 closes the circle).
extern const std::array<float, 65> SinTab;
extern const std::array<float, 65> CosTab;

// The run-time library's generator: s = s*134775813 + 1 (mod 2^32), result s/2^32 in [0, 1).
double NextRandom();
uint32_t RandSeed();
void SetRandSeed(uint32_t s);
// Reseeds from the UTC time of day: ((h*60 + m)*60 + s)*1000 + ms.
void ReseedFromClock();

}  // namespace nt
