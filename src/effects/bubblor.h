// The finale's backdrop: drifting glows, wavy stripes, "the end" fading in, a
// banner, a pulsing frame and a stream of bubbles, on a 640 x 480 canvas.
#pragma once

#include <array>
#include <cstdint>

#include "effects/demo_eff.h"

namespace nt {

class TBubblor : public TDemoEff {
 public:
  struct TBubble {
    float X = 0, Y = 0;
    float VX = 0, VY = 0;
    float AX = 0, AY = 0;
    float Radius = 0, Growth = 0;
    float WobblePhase = 0, WobbleSpeed = 0;
    float Brightness = 0;  // <= 0: the record is free
    float FadeRate = 0;
    float WobbleAmount = 0;
    float SwayPhase = 0, SwaySpeed = 0, SwayAmplitude = 0;
  };
  static constexpr int BubbleCount = 100;

  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  TRef<I3dTexture> EndTex;
  float SpawnTimer = 1;
  int32_t NextSlot = 0;
  std::array<TBubble, BubbleCount> Bubbles{};
  float Clock = 0;

 private:
  void DrawBackdrop(I3dContext* context, I3dRender* render);
  void DrawFrame(I3dContext* context, I3dRender* render);
  void DrawBubbles(I3dContext* context, I3dRender* render, float dt);
  void Spawn(float dt);
};

}  // namespace nt
