/*
 * Switches the display mode through a TResChange that stays held until RestoreDisplayMode or the
 * desktop object's end releases it.
 */
#include "shell/desktop.h"

namespace nt {

void TWindowDesktop::SwitchDisplayMode(int width, int height, int bitsPerPixel) {
  resChange_ = std::make_unique<TResChange>(window_);
  resChange_->SetWidth(width);
  resChange_->SetHeight(height);
  resChange_->SetBitsPerPixel(bitsPerPixel);
  resChange_->Apply();
}

}  // namespace nt
