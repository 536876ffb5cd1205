// Switches the display to a requested mode for the life of the object and puts
// the desktop mode back when it goes. Where the video driver cannot change
// modes, Apply and Restore do nothing and report success.
#pragma once

#include <cstdint>

namespace nt {

namespace platform {
class TWindow;
}

class TResChange {
 public:
  static constexpr uint32_t DM_BITSPERPEL = 0x40000;
  static constexpr uint32_t DM_PELSWIDTH = 0x80000;
  static constexpr uint32_t DM_PELSHEIGHT = 0x100000;
  static constexpr uint32_t DM_DISPLAYFREQUENCY = 0x400000;
  static constexpr int32_t DISP_CHANGE_SUCCESSFUL = 0;
  static constexpr int32_t DISP_CHANGE_FAILED = -1;

  // The mode belongs to this window's display; the window must outlive the switch.
  explicit TResChange(platform::TWindow& window) : window_(window) {}
  ~TResChange();
  TResChange(const TResChange&) = delete;
  TResChange& operator=(const TResChange&) = delete;

  void SetBitsPerPixel(int32_t v);
  void SetWidth(int32_t v);
  void SetHeight(int32_t v);
  void SetRefreshRate(int32_t v);
  int32_t Apply();
  int32_t Restore();

  uint32_t Fields() const { return fields_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

 private:
  void Store(int32_t& field, uint32_t bit, int32_t v);

  platform::TWindow& window_;
  uint32_t fields_ = 0;
  int32_t width_ = 0, height_ = 0, bits_ = 0, rate_ = 0;
};

}  // namespace nt
