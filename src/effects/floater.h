// The closing scene: a lit still life (a television set, an oil tank, a
// loudspeaker and a mirror ball) in front of three textured planes (a
// background, a layer of orchids and an ornamental frame), with two lists of
// extruded words sinking between the planes. The camera holds still for
// StartDelay seconds, then flies and turns along two keyframe tracks.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "effects/demo_eff.h"
#include "render/mesh_object.h"
#include "scene/anim.h"

namespace nt {

// The camera's flight: position (x, y, z) and rotation (degrees about x, y, z)
// over 30 seconds of the clock after the start delay.
void MakeFloaterTracks(TAnim& position, TAnim& rotation);

class TFloater : public TDemoEff {
 public:
  static constexpr int WordSlots = 13;
  using TWords = std::array<std::string, WordSlots>;
  using TWordPositions = std::array<TVec3f, WordSlots>;

  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  std::unique_ptr<Tv3dObject> Box, Screen, Tank, Speaker, Sphere;
  std::array<TMaterial, 5> Materials{};  // box, screen, tank, speaker, sphere
  float Clock = 0;
  TRef<I3dTexture> FrameTex, FlowerTex, BackgroundTex, SphereTex, ScreenTex;
  TAnim PositionTrack, RotationTrack;
  float StartDelay = 10;
  TWords Names{};
  TWordPositions NamePositions{};
  TWords Verbs{};
  TWordPositions VerbPositions{};

 private:
  void DrawNames(I3dContext* context, I3dRender* render, float dt);
  void DrawVerbs(I3dContext* context, I3dRender* render, float dt);
  // Moves every word down and draws the ones inside the view, swayed sideways.
  void DrawWords(I3dContext* context, I3dRender* render, float dt, const TWords& words,
                 TWordPositions& positions, float sinkRate, float sway, const TVec4f& colour);
};

}  // namespace nt
