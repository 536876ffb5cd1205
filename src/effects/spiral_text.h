// Seven columns of characters falling down the left of the screen, each fed
// from its own sentence with the spaces left out.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "effects/demo_eff.h"
#include "platform/outline_font/glyph_metrics.h"

namespace nt {

class TSpiralText : public TDemoEff {
 public:
  static constexpr int Columns = 7;
  static constexpr int Cells = 41;  // per column; cell 0 is the top

  void Init(I3dDevice* device, I3dContext* context, I3dRender* render) override;
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice* device, I3dContext* context, I3dRender* render, float dt) override;

  char& Cell(int cell, int column) { return Grid[size_t(cell * Columns + column)]; }

  TGlyphMetricsSet Metrics{};
  uint32_t ListBase = 0;
  std::array<char, Cells * Columns> Grid{};         // cell-major
  std::array<int32_t, Columns> CharIndex{};         // 1-based, of the character last fetched
  std::array<float, Columns> Offset{};              // fractional scroll, in cells
  std::array<float, Columns> Speed{};               // cells per second
  std::array<std::string_view, Columns> Sentences{};

 private:
  // Moves a column down one cell and puts its sentence's next non-space on top.
  void Advance(int column);
};

}  // namespace nt
