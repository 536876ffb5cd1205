// The show in a window: as designed with no options, or full screen, in a
// window of a chosen size, from a later moment, looping.
#include <string>

#include "platform/close_signals.h"
#include "platform/window.h"
#include "base/exception.h"
#include "shell/desktop.h"
#include "shell/form.h"
#include "shell/live_show.h"

namespace nt {
namespace {

constexpr const char* kOffline = "; render the show offline instead with --video FILE, --capture DIR or --sheet FILE.png";

// The video subsystem on SDL's choice of driver, for the object's lifetime.
class TDisplayVideo {
 public:
  TDisplayVideo() {
    if (!platform::DisplayAvailable())
      throw Exception(std::string("no display to show the show on: neither DISPLAY nor WAYLAND_DISPLAY is set") + kOffline);
    std::string why;
    if (!platform::InitVideo(nullptr, &why)) throw Exception("no display could be opened (" + why + ")" + kOffline);
    if (!platform::VideoDriverShowsWindows()) {
      const std::string driver = platform::VideoDriverName();
      platform::QuitVideo();
      throw Exception("no display could be opened: SDL's " + driver + " video driver shows nothing" + kOffline);
    }
  }
  ~TDisplayVideo() { platform::QuitVideo(); }
  TDisplayVideo(const TDisplayVideo&) = delete;
  TDisplayVideo& operator=(const TDisplayVideo&) = delete;
};

// Refuses a display that is not there and a window that would not fit on it.
void CheckDisplay(const TOptions& options) {
  if (!options.fullscreen && !options.windowed) return;
  int width = 0, height = 0;
  if (options.display >= platform::DisplayCount() || !platform::DisplaySize(options.display, &width, &height))
    throw Exception(Format("there is no display %d (this machine has %d)", options.display, platform::DisplayCount()));
  if (options.windowed && (options.windowWidth > width || options.windowHeight > height))
    throw Exception(Format("--window %dx%d is larger than display %d (%dx%d)", options.windowWidth,
                           options.windowHeight, options.display, width, height));
}

platform::TWindowOptions WindowOptions(const TOptions& options) {
  platform::TWindowOptions window;
  if (options.windowed) {
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.borderless = false;
    window.title = "nova tundra";
    window.display = options.display;
  }
  if (options.fullscreen) window.fullscreenDisplay = options.display;
  // Every scene is framed for 4:3; other shapes get black bars. The show as
  // designed switches the display to 800x600 and is drawn as the window is.
  window.fourThreePicture = options.windowed || options.fullscreen;
  return window;
}

TShowSettings ShowSettings(const TOptions& options) {
  TShowSettings settings;
  if (options.windowed || options.fullscreen) settings.maximize = settings.switchDisplayMode = false;
  settings.debugLog = options.debugLog;
  settings.startSeconds = options.start;
  settings.loop = options.loop;
  settings.swapInterval = options.swapInterval;
  return settings;
}

}  // namespace

int RunShow(const TOptions& options) {
  TDisplayVideo video;
  CheckDisplay(options);
  platform::TWindow window(WindowOptions(options));
  int status = 0;
  {
    TForm1 form(window, ShowSettings(options), std::make_unique<TWindowDesktop>(window));
    try {
      form.FormCreate();
      while (!form.Closed()) {
        platform::PollEvents(window);
        if (platform::CloseSignalled()) form.Close();
        if (!form.Closed()) form.AppIdle();
      }
    } catch (const std::exception& e) {
      // The form's destructor puts the display mode and the cursor back.
      PrintFailure("novatundra", e);
      status = 1;
    }
  }
  return status;
}

}  // namespace nt
