// The opening titles: the extruded, lit word "DIZUVOD" spinning across the
// screen while six short lines fade in and out letter by letter.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "effects/demo_eff.h"
#include "platform/outline_font/glyph_metrics.h"

namespace nt {

// The extruded "Sea-Dog" font, made by TLetters::Init and used by the closing scene.
extern uint32_t ExtrudedFontBase;
extern TGlyphMetricsSet ExtrudedFontMetrics;

class TLetters : public TDemoEff {
 public:
  static constexpr int LineCount = 8;
  static constexpr int LineLength = 51;  // colour slots per line

  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  TGlyphMetricsSet Metrics{};
  uint32_t ListBase = 0;  // the flat "Sea-Dog" font
  float Clock = 0;
  TMaterial Material;
  int32_t CurrentLine = 0;
  std::array<TVec4f, 151> LetterColors{};
  std::array<std::string, LineCount> Lines{};
  std::array<std::array<TVec4f, LineLength>, LineCount> LineColors{};
  std::array<TVec3f, LineCount> LinePositions{};
  float StartDelay = 6;

 private:
  void DrawWord(I3dContext* context);
  void DrawLine(I3dContext* context, I3dRender* render);
};

}  // namespace nt
