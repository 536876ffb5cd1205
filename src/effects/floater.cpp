/*
 * Builds and draws the closing scene's lit meshes in front of a layered backdrop. Init loads five
 * meshes from one scene file, five textures and five materials, builds the camera tracks and
 * places two columns of words above the view. Draw advances Clock, evaluates both tracks at the
 * time past StartDelay, and draws meshes, planes and words in one fixed order in the same flown
 * frame. The word positions are state that each Draw moves and nothing resets, so every word
 * crosses the view once. Extruded text uses ExtrudedFontBase, so the letters effect's Init must
 * run before the first Draw.
 */
#include "effects/floater.h"

#include <cmath>

#include "effects/letters.h"
#include "effects/outline_text.h"
#include "effects/primitives.h"
#include "effects/scene_mesh.h"
#include "math/small_math.h"

namespace nt {
namespace {

constexpr const char* kSceneFile = "resources\\tv.z3u";
// Half the height of the background planes, which fill the view at distance d.
constexpr float kPlaneHalfHeight = 15.4f;
// A 4:3 plane like the view: 15.4 * 4 / 3 ≈ 20.53.
constexpr float kPlaneHalfWidth = kPlaneHalfHeight * 4 / 3;

// Double-sided, no emission, shininess 100; the scene's materials differ only in their three
// colours.
TMaterial MakeMaterial(const TVec4f& ambient, const TVec4f& diffuse, const TVec4f& specular) {
  TMaterial m;
  m.Face = mfFrontAndBack;
  m.Ambient = ambient;
  m.Diffuse = diffuse;
  m.Specular = specular;
  m.Emission = {0, 0, 0, 0};
  m.Shininess = 100;
  return m;
}

// Every texture gets the same clamped, mipmapped 2D settings and is uploaded at once, so Draw only
// binds it.
TRef<I3dTexture> LoadTexture(I3dDevice* device, const char* name, TTextureFormat format) {
  TRef<I3dTexture> texture =
      device->CreateTextureFromFile(name, 0, 0, 0, mmMipmaps, true, twClamp, format, tk2D, false);
  texture->Upload();
  return texture;
}

// Generates unit 0's s and t from the given mode; gmOff must follow each sphere-mapped draw, or
// the generated coordinates would override the planes' own TexCoord2f values.
void SetSphereMapping(I3dContext* context, TGenMode mode) {
  context->SetCoordGeneration(0, gcS, mode, nullptr);
  context->SetCoordGeneration(0, gcT, mode, nullptr);
}

// The 4:3 plane at z = 0 with the texture replacing its colour.
void DrawPlane(I3dContext* context, I3dRender* render, I3dTexture* texture) {
  context->SetTexture(0, texture);
  SetTextureFunction(context, cfReplace);
  TexturedRect(render, {0, 1, 1, 0}, kPlaneHalfWidth, kPlaneHalfHeight);
}

// Each key carries one (x, y, z) row at its time.
void AddKeys(TAnim& track, const float (&times)[7], const float (&values)[7][3]) {
  for (int k = 0; k < 7; ++k) track.Keys().Append(TAnimKey(values[k], times[k]));
}

}  // namespace

void MakeFloaterTracks(TAnim& position, TAnim& rotation) {
  static constexpr float times[7] = {0, 5, 20, 30, 40, 50, 60};
  static constexpr float positions[7][3] = {{0, 0, 0},   {0, 0, 0},    {0, 0, 10},       {0, 0, 20},
                                            {0, 0, 30},  {40, 30, 60}, {-800, 600, 90}};
  static constexpr float rotations[7][3] = {{0, 0, 0},    {0, 0, 0},       {0, 5, 10},      {40, 30, 20},
                                            {60, 60, 90}, {100, -10, -90}, {320, 400, -180}};
  // Both tracks interpolate three components with TCB splines.
  for (TAnim* track : {&position, &rotation}) {
    track->SetComponents(3);
    track->Mode = amTcb;
  }
  AddKeys(position, times, positions);
  AddKeys(rotation, times, rotations);
  position.Scale(-1, 0.5, 1);
  rotation.Scale(-1, 0.5, 1);
  // Only the position track gets this second Scale.
  position.Scale(2, 1, 4);
}

void TFloater::Init(I3dDevice* device, I3dContext*, I3dRender*) {
  // Overwrites the member default on every Init; Draw holds the tracks at u = 0 until Clock passes
  // it.
  StartDelay = 10;
  Box = LoadSceneMesh(device, kSceneFile, "ChamferBox01");
  Screen = LoadSceneMesh(device, kSceneFile, "Sk\xE4rm01");  // Latin-1, as the file stores it
  Tank = LoadSceneMesh(device, kSceneFile, "OilTank01");
  Speaker = LoadSceneMesh(device, kSceneFile, "Speaker1");
  Sphere = LoadSceneMesh(device, kSceneFile, "Sphere01");

  // Alpha is 0 everywhere but in Materials[1], whose 0.7 feeds the screen's blend in Draw.
  const TVec4f white = {1, 1, 1, 0};
  Materials[0] = MakeMaterial({0, 0, 0, 0}, {1, 0, 1, 0}, white);
  Materials[1] = MakeMaterial({0, 0, 0, 0.7f}, {0, 0, 1, 0.7f}, {1, 1, 1, 0.7f});
  Materials[2] = MakeMaterial({0, 0, 0, 0}, {0, 1, 1, 0}, white);
  Materials[3] = MakeMaterial({0, 0, 0, 0}, {1, 0.5f, 0.2f, 0}, white);
  Materials[4] = MakeMaterial({0, 0, 0, 0}, {1, 1, 1, 0}, white);

  FrameTex = LoadTexture(device, "resources\\Dizuvod orchidsFrames3_2.tga", tfRGBA8);
  FlowerTex = LoadTexture(device, "resources\\Plastic_orchids-flowers.tga", tfRGBA8);
  BackgroundTex = LoadTexture(device, "resources\\Plastic_orchids-background.tga", tfRGB8);
  SphereTex = LoadTexture(device, "resources\\sphere.tga", tfRGB8);
  ScreenTex = LoadTexture(device, "resources\\sphere1.tga", tfRGB8);

  MakeFloaterTracks(PositionTrack, RotationTrack);

  Names = {"tamsk", "MarbleFern", "flint", "sundrift", "velamora", "vek", "me", ""};
  Verbs = {"kiss", "hug", "sleep with", "greet", "love", "lick", "do", ""};
  for (int i = 0; i < 8; ++i) {
    static constexpr float nameX[8] = {3, -4, 1, 0, 0, 1, 0, 1};
    static constexpr float verbX[8] = {-4, -2, -6, -3, -1, -3, -2, -1};
    // Each word starts 10 units above the previous one, so with the visible band |y| < 7 name 0 (y
    // = 8) appears after about a second and name 7 (y = 78) only after roughly 55 seconds at 1.3
    // units per second.
    NamePositions[size_t(i)] = {nameX[i], 8.0f + 10 * i, 0};
    VerbPositions[size_t(i)] = {verbX[i], 9.0f + 10 * i, 0};
  }
}

void TFloater::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  Clock += dt;
  const double fov = DegToRad(context->GetFov());
  // Distance at which a plane 2 * kPlaneHalfHeight = 30.8 high fills the vertical field of view:
  // at 60 degrees, 30.8 / (2 tan 30°) ≈ 26.7. GetFov is read before the SetPerspective below.
  const float d = float(30.8 / (2 * std::tan(fov / 2)));

  context->SetLighting(true);
  context->SetLightEnabled(0, true);
  context->SetMatrixMode(mkProjection);
  context->LoadIdentity();
  context->SetPerspective(60, AspectRatio(context), 1, 500);
  context->SetMatrixMode(mkModelView);
  context->LoadIdentity();

  // With StartDelay 10, Clock 12 gives u = 2; before the delay u stays 0, where the first key of
  // both tracks is all zeros.
  const float u = Max(Clock - StartDelay, 0.0f);
  PositionTrack.Evaluate(u);
  RotationTrack.Evaluate(u);
  const auto p = [&](int c) { return float(PositionTrack.Value(c)); };
  const auto r = [&](int c) { return float(RotationTrack.Value(c)); };
  // Pushes the scene back by d so the backdrop fills the view; a growing p(2) flies it further
  // away.
  context->Translate(0.5f + p(0), -0.6f + p(1), 1.1f - d - p(2));
  // Meshes are drawn under this extra -90 degrees about x; the +90 below undoes it for the planes
  // and words, and the -90 before the screen brings it back.
  context->Rotate(-90, 1, 0, 0);
  context->Rotate(r(0), 1, 0, 0);
  context->Rotate(r(1), 0, 1, 0);
  context->Rotate(r(2), 0, 0, 1);

  context->SetMaterial(Materials[0]);
  Box->Draw();
  context->SetMaterial(Materials[2]);
  Tank->Draw();
  context->SetMaterial(Materials[3]);
  Speaker->Draw();

  context->SetTexture(0, SphereTex.get());
  SetTextureFunction(context, cfReplace);
  SetSphereMapping(context, gmSphereMap);
  context->SetMaterial(Materials[4]);
  Sphere->Draw();
  context->SetTexture(0, nullptr);
  SetSphereMapping(context, gmOff);

  context->SetLighting(false);
  context->Rotate(90, 1, 0, 0);

  // Layers stack towards the camera 0.1 apart: background at 0, names 0.1, orchids 0.2, verbs 0.3,
  // frame 0.4, so depth testing keeps each in front of the one before.
  DrawPlane(context, render, BackgroundTex.get());

  context->SetTexture(0, nullptr);
  context->Translate(0, 0, 0.1f);
  DrawNames(context, render, dt);
  context->Translate(0, 0, 0.1f);

  // The orchid and frame textures carry alpha, so the words drawn behind them show through their
  // transparent parts.
  context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
  DrawPlane(context, render, FlowerTex.get());
  context->SetBlendFunc(bfZero, bfZero);
  context->SetTexture(0, nullptr);

  context->Translate(0, 0, 0.1f);
  DrawVerbs(context, render, dt);
  context->Translate(0, 0, 0.1f);

  context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
  DrawPlane(context, render, FrameTex.get());

  // The screen comes last so its blend mixes with everything already drawn, and it keeps the frame
  // layer's 0.4 offset.
  context->Rotate(-90, 1, 0, 0);
  context->SetLighting(true);
  // Reversed weights: the screen counts with 1 - alpha and what lies behind with alpha, 0.3 and
  // 0.7 with the alpha of Materials[1].
  context->SetBlendFunc(bfInvSrcAlpha, bfSrcAlpha);
  context->SetTexture(0, ScreenTex.get());
  SetTextureFunction(context, cfDecal);
  SetSphereMapping(context, gmSphereMap);
  context->SetMaterial(Materials[1]);
  Screen->Draw();

  context->SetTexture(0, nullptr);
  SetSphereMapping(context, gmOff);
  context->SetBlendFunc(bfZero, bfZero);
  context->SetLighting(false);
}

void TFloater::DrawNames(I3dContext* context, I3dRender* render, float dt) {
  // Names sway by sin(1.3 * Clock), the same for all of them, and sink 1.3 units per second, in
  // white.
  DrawWords(context, render, dt, Names, NamePositions, 1.3f, std::sin(Clock * 1.3f), {1, 1, 1, 0});
}

void TFloater::DrawVerbs(I3dContext* context, I3dRender* render, float dt) {
  DrawWords(context, render, dt, Verbs, VerbPositions, 1.2f, std::sin(Clock), {0.8f, 0.8f, 1, 0});
}

void TFloater::DrawWords(I3dContext* context, I3dRender* render, float dt, const TWords& words,
                         TWordPositions& positions, float sinkRate, float sway, const TVec4f& colour) {
  context->PushMatrix(mkModelView);
  context->SetLighting(false);
  // Positions and glyphs alike are doubled, so the band |y| < 7 covers about ±14 plane units.
  context->Scale(2, 2, 2);
  for (int i = 0; i < WordSlots; ++i) {
    TVec3f& at = positions[size_t(i)];
    // Per frame: dt * sinkRate plus a drift of 0 to 0.02 that depends on i and dt, not on elapsed
    // time.
    at.y -= (std::sin((float(i) + dt) / 5) + 1) * 0.01f + dt * sinkRate;
    // Words outside the band keep sinking but are not drawn.
    if (at.y >= 7 || at.y <= -7) continue;
    context->PushMatrix(mkModelView);
    context->Translate(sway + at.x, at.y, at.z);
    render->Color4f(colour.x, colour.y, colour.z, colour.w);
    // The glyph lists advance the matrix, which the surrounding Push/Pop discards.
    DrawOutlineText(ExtrudedFontBase, words[size_t(i)]);
    context->PopMatrix(mkModelView);
  }
  context->SetLighting(true);
  context->PopMatrix(mkModelView);
}

}  // namespace nt
