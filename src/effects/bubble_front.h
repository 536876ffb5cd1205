// Up to eleven orbiting circles, arriving one by one, drawn only as the outline
// of their union.
#pragma once

#include <array>
#include <cstdint>

#include "effects/demo_eff.h"
#include "scene/anim.h"

namespace nt {

class TBubbleFront : public TDemoEff {
 public:
  struct TBubble {
    float CentreX = 0, CentreY = 0;
    float PeriodX = 0, PeriodY = 0;
    float BaseRadius = 0;
    float PeriodR = 0;
  };
  static constexpr int32_t LastBubble = 10;

  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  // Centre and radius of bubble d at the current clock.
  TVec3f Circle(int32_t d);

  int32_t Visible = -2;  // newest visible bubble; none while negative
  float Clock = 0;
  float SpawnTimer = 0;  // seconds since the last bubble came in
  std::array<TBubble, LastBubble + 1> Bubbles{};
  TAnim Grow;  // how far the newest bubble has grown in, over SpawnTimer / 1.2
};

// Radius of a bubble before its pulse: random (0..1) + 2 / distance of the
// centre from the middle + 1, so bubbles near the middle are larger; a centre
// at the very middle is treated as 0.1 away instead of making it infinite.
float BubbleBaseRadius(double random, float centreX, float centreY);

}  // namespace nt
