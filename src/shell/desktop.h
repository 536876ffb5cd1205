// What the show changes on the desktop around its window, and puts back when
// it closes: the display mode, the screen cursor and the window's state.
#pragma once

#include <memory>

#include "platform/res_change.h"
#include "platform/window.h"

namespace nt {

class TDesktop {
 public:
  virtual ~TDesktop() = default;
  virtual void SwitchDisplayMode(int width, int height, int bitsPerPixel) = 0;
  // Releases the switch, which brings the desktop's own mode back.
  virtual void RestoreDisplayMode() = 0;
  // -1 hides the cursor, 0 shows the default arrow.
  virtual void SetScreenCursor(int cursor) = 0;
  virtual void MaximizeWindow() = 0;
  virtual void HideWindow() = 0;
};

// The desktop of a platform window; a switched display mode goes back at the latest with it.
class TWindowDesktop final : public TDesktop {
 public:
  explicit TWindowDesktop(platform::TWindow& window) : window_(window) {}

  void SwitchDisplayMode(int width, int height, int bitsPerPixel) override;
  void RestoreDisplayMode() override { resChange_.reset(); }
  void SetScreenCursor(int cursor) override { platform::SetScreenCursor(cursor); }
  void MaximizeWindow() override { window_.Maximize(); }
  void HideWindow() override { window_.Hide(); }

 private:
  platform::TWindow& window_;
  std::unique_ptr<TResChange> resChange_;
};

}  // namespace nt
