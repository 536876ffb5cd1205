// A display-mode switch as the rendering layer asks for one: the mode's fields,
// then Apply; the desktop's own mode comes back when the switch goes. The
// platform has the real one; whoever makes the device hands over a maker.
#pragma once

#include <cstdint>

namespace nt {

class TDisplayModeSwitch {
 public:
  virtual ~TDisplayModeSwitch() = default;
  virtual void SetWidth(int32_t v) = 0;
  virtual void SetHeight(int32_t v) = 0;
  virtual void SetBitsPerPixel(int32_t v) = 0;
  virtual void SetRefreshRate(int32_t v) = 0;
  // 0 when the mode is in force, as display-settings calls report success.
  virtual int32_t Apply() = 0;
};

}  // namespace nt
