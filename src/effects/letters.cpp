#include "effects/letters.h"

#include <algorithm>
#include <string_view>

#include "effects/outline_text.h"
#include "math/color.h"
#include "platform/net/net_debug.h"
#include "render/opengl/gl_table.h"

namespace nt {

uint32_t ExtrudedFontBase = 0;
TGlyphMetricsSet ExtrudedFontMetrics{};

namespace {

constexpr std::string_view kWord = "DIZUVOD";
constexpr float kExtrusion = 0.1f;
constexpr float kLineHues[TLetters::LineCount] = {60, 70, 60, 50, 40, 30, 20, 10};

struct TLineText {
  std::string_view text;
  TVec3f position;
};
constexpr TLineText kLines[] = {
    {"we are here", {-15, 8, -10}}, {"with a new", {-13, -10, -10}}, {"qz-demo", {-10, 8, -10}},
    {"filled with", {-14, -10, -10}}, {"colors", {-9, 8, -10}},     {"and love", {-11, -10, -10}},
};

// Fade-in of character i of a line s seconds after the line started: the
// characters come in 1/12 second apart and are fully there 5/6 second later.
float FadeIn(int i, float s) { return std::clamp(s * 1.2f - 0.1f * float(i), 0.0f, 1.0f); }

// Opacity of character i: its fade-in, then, once that is complete, its
// fade-out (the first character starts fading at s = 2.5).
float CharacterAlpha(int i, float s) {
  const float in = FadeIn(i, s);
  if (in < 1) return in;
  return std::clamp(5 - 0.1f * float(10 - i) - s * 1.2f, 0.0f, 1.0f);
}

}  // namespace

void TLetters::Init(I3dDevice*, I3dContext* context, I3dRender*) {
  Debug().Print("Init Letters");
  StartDelay = 6;
  CurrentLine = 0;
  Material = {.Face = mfFrontAndBack,
              .Ambient = {0, 0, 0, 0},
              .Diffuse = {},
              .Specular = {1, 1, 1, 0},
              .Emission = {0, 0, 0, 0},
              .Shininess = 0.5f};

  ReseedFromClock();
  for (TVec4f& c : LetterColors) c = TColors::HSVAToRGBA(float(NextRandom() * 360), 1, 1, 0);
  for (int k = 0; k < LineCount; ++k) LineColors[size_t(k)].fill(TColors::HSVAToRGBA(kLineHues[k], 1, 1, 0));

  TOutlineFontSet sets[] = {{&ExtrudedFontMetrics, kExtrusion}, {&Metrics, 0}};
  CreateOutlineFontSets("sea7.ttf", "Sea-Dog", context, sets);
  ExtrudedFontBase = sets[0].ListBase;
  ListBase = sets[1].ListBase;

  for (size_t l = 0; l < std::size(kLines); ++l) {
    Lines[l] = kLines[l].text;
    LinePositions[l] = kLines[l].position;
  }
}

void TLetters::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  if (StartDelay > 0) {
    StartDelay -= dt;
    return;
  }
  // What the last delayed frame overshot counts towards the show.
  Clock += dt - StartDelay;
  StartDelay = 0;
  DrawWord(context);
  DrawLine(context, render);
}

void TLetters::DrawWord(I3dContext* context) {
  gl.glListBase(ExtrudedFontBase);
  context->SetLighting(true);
  context->SetLightEnabled(0, true);
  context->PushMatrix(mkModelView);
  context->Translate(10 - 1.8f * Clock, 0, 0);
  for (size_t t = 0; t < kWord.size(); ++t) {
    const char letter = kWord[t];
    const TGlyphMetricsFloat& m = ExtrudedFontMetrics[uint8_t(letter)];
    Material.Diffuse = LetterColors[t];
    Material.Specular = {1, 1, 1, 0};
    context->SetMaterial(Material);
    context->PushMatrix(mkModelView);
    const float angle = float(Clock * -360 * 0.20833333333333334 + 10.0 * double(t));
    context->Rotate(angle, 0, 0, 1);
    context->Rotate(angle, 0, 1, 0);
    context->Scale(4, 4, 4);
    // Spins about the letter's middle, halfway through its depth.
    context->Translate(-m.OriginX / 2, -m.OriginY / 2, kExtrusion / 2);
    CallOutlineText({&letter, 1});
    context->PopMatrix(mkModelView);
    context->Translate(6 * m.CellIncX, 0, 0);
  }
  context->SetLighting(false);
  context->PopMatrix(mkModelView);
}

void TLetters::DrawLine(I3dContext* context, I3dRender* render) {
  context->SetBlendFunc(bfSrcAlpha, bfInvSrcAlpha);
  gl.glListBase(ListBase);
  context->PushMatrix(mkModelView);
  const TVec3f& p = LinePositions[size_t(CurrentLine)];
  context->Translate(p.x, p.y, p.z);
  context->Scale(2, 2, 2);

  // Each line owns six seconds of the clock.
  const std::string& line = Lines[size_t(CurrentLine)];
  auto& colors = LineColors[size_t(CurrentLine)];
  const float s = Clock - 6 * float(CurrentLine);
  for (size_t i = 0; i < line.size(); ++i) {
    TVec4f& c = colors[i];
    c.w = CharacterAlpha(int(i), s);
    render->Color4f(c.x, c.y, c.z, c.w);
    CallOutlineText({&line[i], 1});
  }
  // Once its last character has come and gone the next line takes over (a
  // character that has not come in yet is transparent too, but that does not
  // count). The empty lines at the end never finish, so the count stops there.
  const int last = int(line.size()) - 1;
  if (last >= 0 && FadeIn(last, s) >= 1 && colors[size_t(last)].w <= 0.00001f) ++CurrentLine;

  context->PopMatrix(mkModelView);
  context->SetBlendFunc(bfZero, bfZero);
}

}  // namespace nt
