/*
 * Tests TFlexibleStream, which opens a named data file either from disk or from a member of an
 * archive, depending on a load mode set for the whole process. The fixture builds a two-member
 * archive for each test, and TearDown resets the statistics, the mode and the archive so the tests
 * do not affect each other. The tests cover lookup, when failures appear, error messages for files
 * that are not regular files, the extra lines ReadDataFile adds to a failure, and the per-stream
 * read statistics with their saved form.
 */
#include "resources/flexible_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "raw_archive.h"
#include "base/exception.h"
#include "resources/archive.h"
#include "support/exception_message.h"
#include "support/temp_files.h"

namespace nt {
namespace {

using Lines = std::vector<std::string>;

std::string ReadAll(TStream& stream) {
  // Reads Size bytes from the current position, so callers rewind the stream first if they have
  // moved it.
  std::string bytes(size_t(stream.Size()), '\0');
  stream.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

// The class-level settings are process-wide: every test starts from and
// returns to the initial state (file mode, no archive, statistics off).
class FlexibleStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    archivePath_ = dir_.Write("data.dat", test::BuildRawArchive({
                                              {"texture.tga", "TGA bytes"},
                                              {"tv.z3u", "scene", true},
                                          }));
  }
  void TearDown() override {
    TFlexibleStream::SetStatistics(false);
    TFlexibleStream::SetLoadMode(TLoadMode::File);
    TFlexibleStream::SetArchive("");
  }

  void UseArchive() {
    // The mode is set before the archive, in the same order Configure uses.
    TFlexibleStream::SetLoadMode(TLoadMode::Package);
    TFlexibleStream::SetArchive(archivePath_);
  }

  test::TTempDir dir_;
  std::string archivePath_;
};

TEST_F(FlexibleStreamTest, ArchiveModesFindMembersByFileNameIgnoringCase) {
  UseArchive();
  // Both archive modes resolve names the same way: by the file name part, ignoring case.
  for (TLoadMode mode : {TLoadMode::Package, TLoadMode::PackedResource}) {
    TFlexibleStream::SetLoadMode(mode);
    for (const char* name : {"resource\\texture.tga", "resources\\texture.tga", "texture.tga",
                             "RESOURCES\\Texture.TGA"}) {
      TFlexibleStream stream(name);
      EXPECT_EQ(ReadAll(stream), "TGA bytes") << name;
    }
  }
}

TEST_F(FlexibleStreamTest, FileModeReadsThePathAsGiven) {
  const std::string path = dir_.Write("plain.txt", "on disk");
  TFlexibleStream stream(path);
  EXPECT_EQ(ReadAll(stream), "on disk");
  // In file mode the stream is read-only, so Write reports 0 bytes instead of throwing.
  EXPECT_EQ(stream.Write("x", 1), 0u);  // opened for reading only
}

TEST_F(FlexibleStreamTest, ExtractedMemberStartsAtZeroAndAcceptsWrites) {
  UseArchive();
  TFlexibleStream stream("tv.z3u");
  EXPECT_EQ(stream.Position(), 0);
  // The member is served from a writable in-memory copy. Writing at 5, the end of scene, extends
  // it to six bytes.
  stream.SetPosition(5);
  stream.WriteBuffer("!", 1);
  stream.SetPosition(0);
  EXPECT_EQ(ReadAll(stream), "scene!");
}

TEST_F(FlexibleStreamTest, MissingMemberFailsOnFirstAccessNotAtCreation) {
  UseArchive();
  // Creating a stream for a missing member does not throw. The stream is simply not open.
  TFlexibleStream stream("resources\\absent.tga");
  EXPECT_FALSE(stream.IsOpen());
  char byte;
  // Every access to the unopened stream throws the same message.
  EXPECT_EQ(test::MessageOf([&] { stream.Read(&byte, 1); }), "Must open a stream");
  EXPECT_EQ(test::MessageOf([&] { stream.Write(&byte, 1); }), "Must open a stream");
  EXPECT_EQ(test::MessageOf([&] { stream.Seek(0, TSeekOrigin::Begin); }), "Must open a stream");
  EXPECT_EQ(test::MessageOf([&] { stream.Size(); }), "Must open a stream");
}

TEST_F(FlexibleStreamTest, OpenFailuresNameTheFileAsGiven) {
  const auto expectCannotOpen = [](const std::string& name) {
    EXPECT_EQ(test::MessageOf([&] { TFlexibleStream stream(name); }), "Couldn't open the file named " + name);
  };
  expectCannotOpen(dir_.File("absent.txt"));  // file mode
  TFlexibleStream::SetLoadMode(TLoadMode::Package);
  expectCannotOpen("res\\texture.tga");  // archive mode without an archive
  TFlexibleStream::SetLoadMode(TLoadMode::Resource);
  // In Resource mode no program resources are found, so the open fails.
  expectCannotOpen("font.tga");  // no program resources on this platform

  std::string damaged = test::BuildRawArchive({{"bad.bin", std::string(100, 'a')}});
  // Flips a byte inside the member's data and reseals, so the archive still opens but this member
  // cannot be extracted. The failure then shows as the same open-failure message.
  damaged[3] = char(damaged[3] ^ 0xFF);
  test::Reseal(damaged);
  TFlexibleStream::SetLoadMode(TLoadMode::Package);
  TFlexibleStream::SetArchive(dir_.Write("damaged.dat", damaged));
  expectCannotOpen("res\\bad.bin");
}

// A folder, a device or a FIFO is no data file: refused at once (a FIFO would
// otherwise wait for a writer), with the usual open-failure message.
TEST_F(FlexibleStreamTest, OnlyRegularFilesOpen) {
  const std::string fifo = dir_.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* why;
  } cases[] = {{dir_.Path().string(), "Is a directory"}, {"/dev/zero", "Not a regular file"}, {fifo, "Not a regular file"}};
  for (const auto& c : cases) {
    // TFileStream refuses in both read and create mode with its own reason. TFlexibleStream then
    // replaces that with its usual open-failure message.
    for (TFileMode mode : {TFileMode::Read, TFileMode::Create})
      EXPECT_EQ(test::MessageOf([&] { TFileStream stream(c.path, mode); }),
                "Cannot open file \"" + c.path + "\". " + c.why);
    EXPECT_EQ(test::MessageOf([&] { TFlexibleStream stream(c.path); }), "Couldn't open the file named " + c.path);
  }
}

// The failure's own message stays the first line; the second names the file,
// and a member the archive lacks gets a third.
TEST_F(FlexibleStreamTest, FailuresWhileReadingNameTheFile) {
  UseArchive();
  const auto linesOf = [](const std::function<void()>& read) {
    try {
      read();
    } catch (const Exception& e) {
      return FailureLines(e);
    }
    return std::vector<std::string>{};
  };
  // A missing member gives three lines: the access failure, the file and the archive, and the name
  // the archive lacks.
  EXPECT_EQ(linesOf([] { ReadDataFile("resources\\absent.tga", [](TStream& s) { return s.Size(); }); }),
            (Lines{"Must open a stream", "while reading resources\\absent.tga from " + archivePath_,
                   archivePath_ + " holds no absent.tga"}));
  EXPECT_EQ(linesOf([] {
              ReadDataFile("res\\texture.tga", [](TStream&) -> int { throw Exception("Stream read error"); });
            }),
            (Lines{"Stream read error", "while reading res\\texture.tga from " + archivePath_}));
  // A message that names its file already needs no second line.
  EXPECT_EQ(linesOf([] { ReadDataFile("absent.tga", [](TStream&) { return 0; }); }), Lines{});
  TFlexibleStream::SetLoadMode(TLoadMode::File);
  // In file mode the open itself fails. Its message already names the file, so there is only one
  // line.
  EXPECT_EQ(linesOf([] { ReadDataFile("absent.tga", [](TStream&) { return 0; }); }),
            Lines{"Couldn't open the file named absent.tga"});
}

TEST_F(FlexibleStreamTest, StreamKeepsTheModeItWasCreatedWith) {
  const std::string path = dir_.Write("texture.tga", "disk copy");
  UseArchive();
  // Created in Package mode, so it reads the member named texture.tga even though the path is a
  // file on disk.
  TFlexibleStream fromArchive(path);
  TFlexibleStream::SetLoadMode(TLoadMode::File);
  TFlexibleStream fromDisk(path);
  EXPECT_EQ(ReadAll(fromArchive), "TGA bytes");
  EXPECT_EQ(ReadAll(fromDisk), "disk copy");
}

TEST_F(FlexibleStreamTest, StatisticsLogModeArchiveAndOneLinePerStreamRead) {
  TFlexibleStream::SetStatistics(true);
  UseArchive();
  TFlexibleStream first("resource\\texture.tga");
  TFlexibleStream second("resource\\texture.tga");
  TFlexibleStream unread("tv.z3u");
  char byte;
  first.Read(&byte, 1);
  first.Read(&byte, 1);
  second.Read(&byte, 0);  // a zero-byte read counts as the first read
  // The lines are the mode, the archive, then one Read line for each stream on its first read
  // only. The second read of first and the unread stream add nothing.
  EXPECT_EQ(TFlexibleStream::StatisticsLines(),
            (Lines{"Mode : Package", "Archive : " + archivePath_, "Read : resource\\texture.tga",
                   "Read : resource\\texture.tga"}));
}

// Start-up's one call keeps every line whatever order the settings were
// thought of in: statistics first, then the mode, then the archive.
TEST_F(FlexibleStreamTest, ConfigureKeepsTheModeAndArchiveLines) {
  TFlexibleStream::SetLoadMode(TLoadMode::Resource);
  // An earlier mode setting does not come before the lines that Configure writes.
  TFlexibleStream::Configure({true, TLoadMode::Package, archivePath_});
  TFlexibleStream stream("texture.tga");
  EXPECT_EQ(ReadAll(stream), "TGA bytes");
  EXPECT_EQ(TFlexibleStream::StatisticsLines(),
            (Lines{"Mode : Package", "Archive : " + archivePath_, "Read : texture.tga"}));
  // A missing archive propagates and adds no archive line.
  EXPECT_EQ(test::MessageOf([&] { TFlexibleStream::Configure({true, TLoadMode::Package, dir_.File("none.dat")}); }),
            "Archive file not found");
  // The failed Configure still starts a new list and logs the mode, but it adds no archive line.
  EXPECT_EQ(TFlexibleStream::StatisticsLines(), Lines{"Mode : Package"});
}

TEST_F(FlexibleStreamTest, OnlyStreamsCreatedUnderTheCurrentListAddLines) {
  UseArchive();
  TFlexibleStream before("texture.tga");
  TFlexibleStream::SetStatistics(true);
  TFlexibleStream during("tv.z3u");
  TFlexibleStream::SetStatistics(false);
  TFlexibleStream::SetStatistics(true);
  TFlexibleStream after("texture.tga");
  char byte;
  before.Read(&byte, 1);
  // during was created under the list that was discarded when statistics were switched off and on
  // again, so its read adds nothing to the current list.
  during.Read(&byte, 1);  // its list was discarded
  after.Read(&byte, 1);
  EXPECT_EQ(TFlexibleStream::StatisticsLines(), (Lines{"Read : texture.tga"}));
}

TEST_F(FlexibleStreamTest, FailedArchiveOpenPropagatesAndAddsNoLine) {
  TFlexibleStream::SetStatistics(true);
  TFlexibleStream::SetLoadMode(TLoadMode::Package);
  EXPECT_EQ(test::MessageOf([&] { TFlexibleStream::SetArchive(dir_.File("none.dat")); }), "Archive file not found");
  EXPECT_EQ(TFlexibleStream::StatisticsLines(), (Lines{"Mode : Package"}));
  // The failed archive keeps its name, so names are simply not found.
  TFlexibleStream stream("texture.tga");
  EXPECT_FALSE(stream.IsOpen());
}

TEST_F(FlexibleStreamTest, SavedStatisticsEndEveryLineWithCrLf) {
  TFlexibleStream::SetStatistics(true);
  UseArchive();
  TFlexibleStream stream("resource\\tv.z3u");
  char byte;
  stream.Read(&byte, 1);
  const std::string statFile = dir_.File("stat.txt");
  TFlexibleStream::SaveStatistics(statFile);
  EXPECT_EQ(test::ReadFile(statFile),
            "Mode : Package\r\nArchive : " + archivePath_ + "\r\nRead : resource\\tv.z3u\r\n");

  // Turning statistics on again starts an empty list, so the saved file is empty.
  TFlexibleStream::SetStatistics(true);  // a new, empty list
  TFlexibleStream::SaveStatistics(statFile);
  EXPECT_EQ(test::ReadFile(statFile), "");
  TFlexibleStream::SetStatistics(false);
  dir_.Write("stat.txt", "old");
  // With statistics off, saving still overwrites the file with nothing.
  TFlexibleStream::SaveStatistics(statFile);
  EXPECT_EQ(test::ReadFile(statFile), "");
}

}  // namespace
}  // namespace nt
