// The main window: one borderless OpenGL window, its events and the screen cursor.
//
// What a back end provides: a video driver (Init), a window with a GL-capable
// surface (TWindow), key/resize/close events (PollEvents), the cursor, and the
// surface functions of gl_surface.h. The window object itself is the window
// handle the rendering layer passes around.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/gl_surface.h"

struct SDL_Window;

namespace nt::platform {

constexpr int VK_ESCAPE = 27;

struct TWindowEvents {
  std::function<void(int virtualKey)> keyDown;
  std::function<void(char character)> keyPress;
  std::function<void(int width, int height)> resize;
  std::function<void()> closeRequest;
};

struct TWindowOptions {
  int width = 640;
  int height = 480;
  bool borderless = true;
  bool hidden = false;
  std::string title = "Form1";
  // Keeps a 4:3 picture, centred, with black bars where the window is wider or taller.
  bool fourThreePicture = false;
  // Covers this display (0 the first) at its current resolution, without a mode
  // switch; -1 for a window of the given size.
  int fullscreenDisplay = -1;
  // The display a window of the given size opens on, centred.
  int display = 0;

  // A window nobody sees, for drawing offscreen.
  static TWindowOptions Hidden(int width, int height) {
    TWindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    return options;
  }
};

// Starts the video subsystem. driver: null for SDL's choice, or e.g. "offscreen".
// False (with a reason) when no display can be reached.
bool InitVideo(const char* driver, std::string* why);
void QuitVideo();
// True when a real display looks reachable (X11 or Wayland environment).
bool DisplayAvailable();
// Name of the video driver in use ("x11", "offscreen", ...).
std::string VideoDriverName();
// True when the driver in use shows windows to a person (not offscreen or dummy).
bool VideoDriverShowsWindows();
// How many displays the video driver has, and the current size of one.
int DisplayCount();
bool DisplaySize(int display, int* width, int* height);

// The video subsystem on SDL's offscreen driver for the object's lifetime.
// Declare it before the windows drawn offscreen, so that they close first.
class TOffscreenVideo {
 public:
  // Throws nt::Exception with the driver's reason when no offscreen video starts.
  TOffscreenVideo();
  ~TOffscreenVideo();
  TOffscreenVideo(const TOffscreenVideo&) = delete;
  TOffscreenVideo& operator=(const TOffscreenVideo&) = delete;
};

class TWindow {
 public:
  // Throws nt::Exception when the window cannot be created.
  explicit TWindow(const TWindowOptions& options);
  ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // The handle the rendering layer stores (this object).
  void* Handle() { return this; }
  static TWindow* FromHandle(void* handle) { return static_cast<TWindow*>(handle); }

  void SetEvents(TWindowEvents events) { events_ = std::move(events); }
  const TWindowEvents& Events() const { return events_; }

  void Maximize();
  void Hide();
  void ClientSize(int* width, int* height) const;
  // Where the picture goes: the whole drawable, or its centred 4:3 part.
  TClientArea PictureArea() const;
  // Borderless, at the desktop origin, covering the whole desktop.
  void CoverDesktop();
  // Creates the native window anew (the pixel format of an X11 window is fixed
  // when it is created), keeping size, position, state and events.
  void Recreate();
  // The pixel format the native window was made for (0 before any).
  int PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(int index) { pixelFormat_ = index; }

  // The SDL window; only platform code uses it.
  SDL_Window* Native() const { return native_; }

 private:
  void CreateNative();

  TWindowOptions options_;
  TWindowEvents events_;
  SDL_Window* native_ = nullptr;
  bool maximized_ = false;
  int pixelFormat_ = 0;
};

// Delivers every pending event to the window's handlers.
void PollEvents(TWindow& window);

// The screen cursor: -1 hidden, 0 the default arrow.
void SetScreenCursor(int cursor);

// Buffer swaps wait for this many vertical blanks (0 none, 1 each, -1 adaptive:
// each unless the frame is late) for the current OpenGL context; false where
// the driver refuses, with its reason.
bool SetSwapInterval(int interval, std::string* why);

}  // namespace nt::platform
