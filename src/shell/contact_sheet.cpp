// --sheet: the show rendered offline like --capture, the frames at the chosen
// show seconds laid out in one labelled grid; the frames between them run
// without pixels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "resources/png_file.h"
#include "shell/label_font.h"
#include "shell/offline_modes.h"
#include "shell/offline_run.h"
#include "shell/output_paths.h"
#include "shell/timeline.h"

namespace nt {
namespace {

// The grid is five cells wide at most. Fewer moments give fewer columns.
constexpr int Columns = 5;
constexpr int Margin = 12;
constexpr int LabelScale = 3;
constexpr int LabelHeight = LabelGlyphHeight * LabelScale + 12;
constexpr uint8_t SheetColor[3] = {24, 24, 28};
constexpr uint8_t LabelColor[3] = {235, 235, 235};

// Half size, each output pixel the mean of a 2 x 2 block.
std::vector<uint8_t> HalfSize(const std::vector<uint8_t>& rgb, int w, int h) {
  // An odd width or height drops the last column or row, so 801x600 becomes 400x300.
  const int tw = w / 2, th = h / 2;
  std::vector<uint8_t> out(size_t(tw) * size_t(th) * 3);
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x)
      for (int c = 0; c < 3; ++c) {
        const auto at = [&](int sx, int sy) { return int(rgb[(size_t(sy) * size_t(w) + size_t(sx)) * 3 + size_t(c)]); };
        const int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
        // Adding 2 before dividing by 4 rounds to the nearest value: a sum of 6 gives 2 rather
        // than 1.
        out[(size_t(y) * size_t(tw) + size_t(x)) * 3 + size_t(c)] = uint8_t((sum + 2) / 4);
      }
  return out;
}

}  // namespace

int RunSheet(const TOptions& options) {
  CheckOutputFile(options.outputPath, true);
  // Frame number of each requested moment; several moments may share a frame.
  std::map<int64_t, std::vector<uint8_t>> thumbnails;
  std::vector<int64_t> frames;
  // At 30 fps, 12 s is frame 360. 12.01 s also rounds to 360, so both moments share one thumbnail.
  for (double s : options.sheetTimes) frames.push_back(std::llround(s * options.fps));
  // operator[] inserts an empty entry for each distinct frame, so the map's size counts distinct
  // frames.
  for (int64_t f : frames) thumbnails[f];
  // sheetTimes is never empty here, since ParseTimes rejects an empty list and the default holds
  // ten moments.
  const int64_t last = *std::max_element(frames.begin(), frames.end());

  TOfflineRun run(OfflineSettingsOf(options), "sheet",
                  {last, int64_t(thumbnails.size()), [&](int64_t frame) { return thumbnails.contains(frame); }});
  const int tw = options.width / 2, th = options.height / 2;
  run.Run([&](TOfflineShow& show) { thumbnails[show.Frame()] = HalfSize(show.ReadFrame(), show.Width(), show.Height()); });
  // A sheet with cells missing is no sheet.
  if (run.Interrupted()) return run.Finish("", nullptr);

  const int n = int(frames.size());
  // Ten moments give 5 columns and 2 rows, and three moments give 3 columns and 1 row.
  const int cols = std::min(Columns, n), rows = (n + cols - 1) / cols;
  const int cellW = tw + Margin, cellH = th + LabelHeight + Margin;
  const int width = cols * cellW + Margin, height = rows * cellH + Margin;
  std::vector<uint8_t> sheet(size_t(width) * size_t(height) * 3);
  // Fills each pixel's three channels with the background colour in turn.
  for (size_t i = 0; i < sheet.size(); ++i) sheet[i] = SheetColor[i % 3];
  for (int i = 0; i < n; ++i) {
    const int x0 = Margin + (i % cols) * cellW, y0 = Margin + (i / cols) * cellH;
    // Cells follow the requested order, and moments that share a frame show the same thumbnail.
    const auto& thumb = thumbnails[frames[size_t(i)]];
    for (int y = 0; y < th; ++y)
      std::copy_n(thumb.data() + size_t(y) * size_t(tw) * 3, size_t(tw) * 3,
                  sheet.data() + (size_t(y0 + y) * size_t(width) + size_t(x0)) * 3);
    char label[32];
    // The label gives the moment in seconds and in timeline units.
    std::snprintf(label, sizeof label, "%.1f s  t=%.1f", options.sheetTimes[size_t(i)], options.sheetTimes[size_t(i)] * TimelineUnitsPerSecond);
    DrawLabel(sheet, width, height, x0, y0 + th + 6, LabelScale, label, LabelColor);
  }
  WritePng(options.outputPath, width, height, 3, sheet);
  const int status = run.Finish("drew the contact sheet's", nullptr);
  std::printf("contact sheet of %d frames written to %s\n", n, options.outputPath.c_str());
  return status;
}

}  // namespace nt
