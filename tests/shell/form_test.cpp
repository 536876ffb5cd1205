// The main window's start-up and close as they reach the desktop: the form
// runs on an offscreen window, and a desktop that notes what is done to it.
#include "shell/form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/exception.h"
#include "support/gl_recorder.h"
#include "support/temp_files.h"
#include "support/working_directory.h"

namespace nt {
namespace {

namespace fs = std::filesystem;

// Notes every change, marked when "stat.txt" was already written by then.
class TNotingDesktop final : public TDesktop {
 public:
  explicit TNotingDesktop(std::vector<std::string>& notes) : notes_(notes) {}
  void SwitchDisplayMode(int width, int height, int bitsPerPixel) override {
    Note("display mode " + std::to_string(width) + "x" + std::to_string(height) + "x" +
         std::to_string(bitsPerPixel));
  }
  void RestoreDisplayMode() override { Note("desktop display mode"); }
  void SetScreenCursor(int cursor) override { Note("cursor " + std::to_string(cursor)); }
  void MaximizeWindow() override { Note("maximize"); }
  void HideWindow() override { Note("hide"); }

 private:
  void Note(const std::string& what) {
    notes_.push_back(fs::exists("stat.txt") ? what + " after stat.txt" : what);
  }
  std::vector<std::string>& notes_;
};

class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    settings_.playSoundtrack = false;  // every desktop change as designed, no sound
  }
  // The show's files, as start-up finds them in its working directory.
  void ProvideShowFiles() {
    const fs::path run = fs::path(NT_BUILD_DIR) / "run";
    for (const char* name : {"data.dat", "sea7.ttf", "neuropol.ttf"}) {
      ASSERT_TRUE(fs::exists(run / name)) << "the data build makes " << run / name;
      fs::create_symlink(run / name, dir_.File(name));
    }
  }

  test::TTempDir dir_;
  test::TWorkingDirectory inDir_{dir_.Path()};
  platform::TOffscreenVideo video_;
  platform::TWindow window_{platform::TWindowOptions::Hidden(320, 240)};
  std::vector<std::string> notes_;
  TShowSettings settings_;
  TForm1 form_{window_, settings_, std::make_unique<TNotingDesktop>(notes_)};
};

// Only Escape (virtual key 27) closes; closing puts the desktop back, hides
// the window and only then writes the load statistics.
TEST_F(FormTest, EscapeRestoresTheDesktopHidesTheWindowThenWritesTheStatistics) {
  ProvideShowFiles();
  form_.FormCreate();
  EXPECT_EQ(notes_, (std::vector<std::string>{"cursor -1", "maximize", "display mode 800x600x32"}));
  notes_.clear();

  for (const int key : {13, 28, int('Q'), 0x1B00}) form_.FormKeyDown(key);
  for (const char typed : {'\x1B', 'q', '7'}) form_.FormKeyPress(typed);
  EXPECT_FALSE(form_.Closed());
  EXPECT_TRUE(notes_.empty());
  EXPECT_FALSE(fs::exists("stat.txt"));

  form_.FormKeyDown(27);
  EXPECT_TRUE(form_.Closed());
  EXPECT_EQ(notes_, (std::vector<std::string>{"desktop display mode", "cursor 0", "hide"}));
  const std::string statistics = test::ReadFile("stat.txt");
  EXPECT_NE(statistics.find("data.dat"), std::string::npos) << statistics;
}

// Without "data.dat" start-up stops before it touches the desktop, and a
// resize, before start-up or after the failed one, draws nothing.
TEST_F(FormTest, AMissingArchiveLeavesTheDesktopAloneAndResizingDrawsNothing) {
  test::TGLRecorder rec;
  form_.FormResize();
  try {
    form_.FormCreate();
    ADD_FAILURE() << "started without an archive";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Archive file not found");
  }
  form_.FormResize();
  EXPECT_TRUE(notes_.empty());
  EXPECT_TRUE(rec.Calls().empty());
  EXPECT_EQ(form_.Context(), nullptr);
}

}  // namespace
}  // namespace nt
