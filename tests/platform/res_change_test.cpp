#include "platform/res_change.h"

#include <gtest/gtest.h>

#include "platform/window.h"

namespace nt {
namespace {

// A window on the offscreen driver, which has one display mode.
struct TOffscreenWindow {
  platform::TOffscreenVideo video;
  platform::TWindow window{platform::TWindowOptions::Hidden(64, 48)};
};

TEST(ResChange, RequestHoldsOnlyNonZeroSettings) {
  TOffscreenWindow w;
  TResChange r(w.window);
  EXPECT_EQ(r.Fields(), 0u);
  r.SetWidth(800);
  r.SetHeight(600);
  r.SetBitsPerPixel(32);
  EXPECT_EQ(r.Fields(), TResChange::DM_PELSWIDTH | TResChange::DM_PELSHEIGHT | TResChange::DM_BITSPERPEL);
  r.SetRefreshRate(75);
  EXPECT_TRUE(r.Fields() & TResChange::DM_DISPLAYFREQUENCY);
  r.SetWidth(0);
  EXPECT_FALSE(r.Fields() & TResChange::DM_PELSWIDTH);
  EXPECT_EQ(r.Width(), 0);
  EXPECT_EQ(r.Height(), 600);
}

// With a driver that cannot switch modes, switching is a successful no-op.
TEST(ResChange, NothingToSwitchReportsSuccess) {
  TOffscreenWindow w;
  TResChange r(w.window);
  r.SetWidth(800);
  EXPECT_EQ(r.Apply(), TResChange::DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(r.Restore(), TResChange::DISP_CHANGE_SUCCESSFUL);
}

}  // namespace
}  // namespace nt
