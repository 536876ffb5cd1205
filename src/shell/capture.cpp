// --capture: every frame from show time 0, the ones in [from, to] written as PNG.
#include <cstdio>
#include <filesystem>

#include "platform/close_signals.h"
#include "shell/offline_modes.h"
#include "shell/offline_show.h"
#include "shell/png_file.h"

namespace nt {

int RunCapture(const TOptions& options) {
  std::filesystem::create_directories(options.outputPath);
  TOfflineShow show({options.fps, options.width, options.height, options.clock});
  const auto inSpan = [&](int64_t frame) {
    // Compared as frame counts, so a bound like 1/30 s is not lost to rounding.
    return double(frame) >= options.from * options.fps - 1e-6 && double(frame) <= options.to * options.fps + 1e-6;
  };
  int written = 0;
  show.Form().SetBeforeSwap([&] {
    if (!inSpan(show.Frame())) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05lld.png", static_cast<long long>(show.Frame()));
    WritePng((std::filesystem::path(options.outputPath) / name).string(), show.Width(), show.Height(), 3,
             show.ReadFrame());
    ++written;
  });
  while (double(show.Frame()) <= options.to * options.fps + 1e-6 && !platform::CloseSignalled())
    show.RenderFrame();
  show.Form().Close();
  std::printf("%d frames written to %s\n", written, options.outputPath.c_str());
  return 0;
}

}  // namespace nt
