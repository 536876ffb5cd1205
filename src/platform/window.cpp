/*
 * Runs the program's window on SDL2. InitVideo starts the video subsystem, trying only the X11 or
 * Wayland drivers the environment names unless a driver is given. TOffscreenVideo ties an
 * offscreen start to an object's lifetime. TWindow owns one SDL window built by CreateNative from
 * its stored options, and Recreate rebuilds it while carrying over size, position, visibility and
 * a switched fullscreen mode. PollEvents hands each pending SDL event to the handlers set on the
 * window.
 */
#include "platform/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/exception.h"

namespace nt::platform {

namespace {

// "DISPLAY :0: " for the driver of the display server the environment names.
std::string ServerNamed(const char* driver) {
  const std::string_view name = driver ? driver : "";
  const char* variable = name == "x11" ? "DISPLAY" : name == "wayland" ? "WAYLAND_DISPLAY" : nullptr;
  // For any other driver, or when the variable is unset, the prefix is empty.
  const char* value = variable ? std::getenv(variable) : nullptr;
  return value ? std::string(variable) + " " + value + ": " : "";
}

}  // namespace

bool InitVideo(const char* driver, std::string* why) {
  // Escape must reach the show; a desktop screensaver has no business interrupting it.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  // With no driver given, a single null entry means SDL's own choice, which is kept when
  // SDL_VIDEODRIVER is set.
  std::vector<const char*> drivers{driver};
  const auto set = [](const char* name) { return name && *name; };
  if (!driver && !set(std::getenv("SDL_VIDEODRIVER"))) {
    // Only the display servers the environment names: left to itself SDL would
    // probe Wayland where there is none and fall back to drivers that show nothing.
    drivers.clear();
    // With both variables set, X11 is tried before Wayland; with neither, the list is empty and
    // the loop never runs.
    if (set(std::getenv("DISPLAY"))) drivers.push_back("x11");
    if (set(std::getenv("WAYLAND_DISPLAY"))) drivers.push_back("wayland");
  }
  for (const char* name : drivers) {
    if (name) SDL_SetHint(SDL_HINT_VIDEODRIVER, name);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Each failure overwrites why, so only the last driver's reason is kept.
    if (why) *why = ServerNamed(name) + SDL_GetError();
  }
  // An empty reason here means no attempt produced one, as when neither display variable is set.
  if (why && why->empty()) *why = "no display server is named";
  return false;
}

void QuitVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

TOffscreenVideo::TOffscreenVideo() {
  std::string why;
  if (!InitVideo("offscreen", &why)) throw Exception("Unable to start offscreen rendering: " + why);
}

TOffscreenVideo::~TOffscreenVideo() { QuitVideo(); }

bool DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

std::string VideoDriverName() {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

bool VideoDriverShowsWindows() {
  const std::string driver = VideoDriverName();
  // An empty name means no video driver is running.
  return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

int DisplayCount() { return SDL_GetNumVideoDisplays(); }

bool DisplaySize(int display, int* width, int* height) {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return false;
  *width = mode.w;
  *height = mode.h;
  return true;
}

TWindow::TWindow(const TWindowOptions& options) : options_(options) { CreateNative(); }

TWindow::~TWindow() {
  if (native_) SDL_DestroyWindow(native_);
}

void TWindow::CreateNative() {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options_.borderless) flags |= SDL_WINDOW_BORDERLESS;
  flags |= options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  // maximized_ is set by Maximize, so a recreated window comes back maximized.
  if (maximized_) flags |= SDL_WINDOW_MAXIMIZED;
  int display = options_.display;
  if (options_.fullscreenDisplay >= 0) {
    // The desktop's own resolution: no mode switch, whatever the panel.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    display = options_.fullscreenDisplay;
    // The stored size becomes the display's, so later recreations use the real fullscreen size; if
    // the query fails the earlier size stays.
    DisplaySize(display, &options_.width, &options_.height);
  }
  const int centred = int(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  native_ = SDL_CreateWindow(options_.title.c_str(), centred, centred, options_.width, options_.height, flags);
  if (!native_) throw Exception(Format("Unable to create the window: %s", SDL_GetError()));
}

void TWindow::Recreate() {
  int x = 0, y = 0;
  SDL_GetWindowPosition(native_, &x, &y);
  // Size and visibility are read from the live window so CreateNative rebuilds it as it is now.
  SDL_GetWindowSize(native_, &options_.width, &options_.height);
  const Uint32 flags = SDL_GetWindowFlags(native_);
  options_.hidden = (flags & SDL_WINDOW_HIDDEN) != 0;
  // A switched display mode belongs to the fullscreen window; the new one takes
  // it over. A desktop-fullscreen window is made so again by CreateNative.
  const bool desktopFullscreen = options_.fullscreenDisplay >= 0;
  SDL_DisplayMode mode{};
  // The mode is queried here because it can only be read from the old window before it is
  // destroyed.
  const bool fullscreen =
      !desktopFullscreen && (flags & SDL_WINDOW_FULLSCREEN) && SDL_GetWindowDisplayMode(native_, &mode) == 0;
  SDL_DestroyWindow(native_);
  // Cleared before CreateNative so a throw there leaves no destroyed window for the destructor to
  // free again.
  native_ = nullptr;
  CreateNative();
  if (fullscreen) {
    SDL_SetWindowDisplayMode(native_, &mode);
    SDL_SetWindowFullscreen(native_, SDL_WINDOW_FULLSCREEN);
  } else if (!maximized_ && !desktopFullscreen) {
    SDL_SetWindowPosition(native_, x, y);
  }
}

void TWindow::Maximize() {
  maximized_ = true;
  SDL_MaximizeWindow(native_);
}

void TWindow::Hide() { SDL_HideWindow(native_); }

// The drawable size in pixels, which can differ from the window size on high-DPI displays.
void TWindow::ClientSize(int* width, int* height) const { SDL_GL_GetDrawableSize(native_, width, height); }

TClientArea TWindow::PictureArea() const {
  int width = 0, height = 0;
  ClientSize(&width, &height);
  // A zero-sized drawable skips FourThreeArea and gets the whole, empty area.
  if (options_.fourThreePicture && width > 0 && height > 0) return FourThreeArea(width, height);
  return {0, 0, width, height, width, height};
}

void TWindow::CoverDesktop() {
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(native_), &desktop) != 0) return;
  SDL_SetWindowBordered(native_, SDL_FALSE);
  SDL_SetWindowPosition(native_, 0, 0);
  SDL_SetWindowSize(native_, desktop.w, desktop.h);
  SDL_RaiseWindow(native_);
}

namespace {

void Dispatch(TWindow& window, const SDL_Event& e) {
  const TWindowEvents& on = window.Events();
  switch (e.type) {
    case SDL_QUIT:
      if (on.closeRequest) on.closeRequest();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE && on.closeRequest) on.closeRequest();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && on.resize)
        on.resize(e.window.data1, e.window.data2);
      break;
    case SDL_KEYDOWN:
      // Virtual-key numbering: Escape is 27 there and in SDL's keycodes alike.
      if (on.keyDown) on.keyDown(e.key.keysym.sym == SDLK_ESCAPE ? VK_ESCAPE : int(e.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      if (on.keyPress)
        for (const char* c = e.text.text; *c; ++c) on.keyPress(*c);
      break;
    default:
      break;
  }
}

}  // namespace

void PollEvents(TWindow& window) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Dispatch(window, e);
}

// Any negative value hides the cursor; zero or a positive value shows it.
void SetScreenCursor(int cursor) { SDL_ShowCursor(cursor < 0 ? SDL_DISABLE : SDL_ENABLE); }

bool SetSwapInterval(int interval, std::string* why) {
  if (SDL_GL_SetSwapInterval(interval) == 0) return true;
  if (why) *why = SDL_GetError();
  return false;
}

}  // namespace nt::platform
