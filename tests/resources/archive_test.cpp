/*
 * Tests reading of the zlib archive format from a file and from memory. Archives are built byte by
 * byte with the test builder, and single fields are then patched and resealed to test failure
 * cases. The shared fixture writes each archive to a temporary directory, opens it with one
 * TZLBArchive, and extracts members into memory streams. The tests cover lookup rules, the error
 * message for each kind of damage, when the archive counts as closed, CRC checking, and the order
 * of the event callbacks.
 */
#include "resources/archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "raw_archive.h"
#include "base/exception.h"
#include "support/exception_message.h"
#include "support/temp_files.h"

namespace nt {
namespace {

using test::BuildRawArchive;
using test::RawEntrySize;
using test::RawTrailerSize;
using test::TRawMember;

// Makes bytes that vary with position. The i / 300 term shifts the 256-byte cycle of i * 7 every
// 300 bytes, so the content does not simply repeat.
std::string Patterned(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 300) & 0xFF);
  return bytes;
}

std::vector<uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::string AsString(TMemoryStream& stream) {
  return std::string(reinterpret_cast<const char*>(stream.Data()), size_t(stream.Size()));
}

class ArchiveTest : public ::testing::Test {
 protected:
  std::string Save(const std::string& bytes) { return dir_.Write("test.dat", bytes); }

  // Extracts into a fresh stream, so the result holds only the member's bytes.
  std::string Extracted(int32_t index) {
    TMemoryStream out;
    archive_.Extract(index, out);
    return AsString(out);
  }

  test::TTempDir dir_;
  TZLBArchive archive_;
};

struct TLayout {
  bool StoredMembers;
  bool CompressedDirectory;
};

// Runs once for each combination of member storage (stored or deflated) and directory compression.
class ArchiveLayoutTest : public ArchiveTest, public ::testing::WithParamInterface<TLayout> {};

TEST_P(ArchiveLayoutTest, FindsAndExtractsEveryMemberByteForByteFromAFileOrMemory) {
  // The empty and one-byte members cover the edge sizes. The 10000-byte member is longer than a
  // single read.
  const std::vector<TRawMember> members = {
      {"the end.tga", Patterned(10000), GetParam().StoredMembers},
      {"tv.z3u", Patterned(4096), GetParam().StoredMembers},
      {"one.txt", "x", GetParam().StoredMembers},
      {"empty.bin", "", GetParam().StoredMembers},
  };
  const std::string bytes = BuildRawArchive(members, GetParam().CompressedDirectory);
  // The same archive object is opened twice, first from a file and then from memory, and each open
  // replaces the previous one.
  const std::function<void()> opens[] = {
      [&] { ASSERT_TRUE(archive_.Open(Save(bytes))); },
      [&] { archive_.OpenFromMemory(BytesOf(bytes)); },
  };
  for (const auto& open : opens) {
    open();
    // CRC checking is enabled after Open, so the setting also applies to an archive that is
    // already open.
    archive_.CheckCRC = true;
    ASSERT_EQ(archive_.EntryCount(), 4);
    for (int32_t i = 0; i < 4; ++i) {
      // Find returns the member's position in the directory.
      EXPECT_EQ(archive_.Find(members[size_t(i)].Name), i);
      EXPECT_EQ(archive_.GetEntry(i).Stored(), GetParam().StoredMembers);
      EXPECT_EQ(Extracted(i), members[size_t(i)].Bytes) << members[size_t(i)].Name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ArchiveLayoutTest,
                         ::testing::Values(TLayout{false, false}, TLayout{false, true},
                                           TLayout{true, false}, TLayout{true, true}));

TEST_F(ArchiveTest, ZeroEntryArchiveOpensAndFindsNothing) {
  ASSERT_TRUE(archive_.Open(Save(BuildRawArchive({}))));
  EXPECT_EQ(archive_.EntryCount(), 0);
  EXPECT_EQ(archive_.Find("anything.tga"), -1);
  // GetEntry checks the index even when there are no entries, and throws instead of returning an
  // entry.
  EXPECT_EQ(test::MessageOf([&] { archive_.GetEntry(0); }), "Index out of bounds");
}

TEST_F(ArchiveTest, LookupUsesTheFileNamePartAndIgnoresCase) {
  ASSERT_TRUE(archive_.Open(Save(BuildRawArchive({{"a.bin", "1"}, {"Texture.TGA", "2"}}))));
  // Only the part after the last backslash or slash is matched, and case is ignored. Drive letters
  // and either separator are discarded.
  for (const char* name : {"texture.tga", "resource\\texture.tga", "resources\\TEXTURE.tga",
                           "c:\\data\\texture.tga", "dir/texture.tga"}) {
    EXPECT_EQ(archive_.Find(name), 1) << name;
  }
  // A name without its extension matches nothing, so matching is on the whole file name, not on a
  // prefix.
  EXPECT_EQ(archive_.Find("texture"), -1);
}

TEST_F(ArchiveTest, FirstOfTwoNamesDifferingOnlyInCaseWins) {
  ASSERT_TRUE(archive_.Open(Save(BuildRawArchive({{"Same.txt", "first"}, {"same.TXT", "second"}}))));
  // When two names differ only in case, the lookup returns the earlier entry.
  EXPECT_EQ(archive_.Find("SAME.txt"), 0);
  EXPECT_EQ(Extracted(archive_.Find("same.txt")), "first");
}

TEST_F(ArchiveTest, SavedPathsJoinTheLookupKeyWithoutTheDrive) {
  // The member was saved with the path res\, and lookup by the bare file name fails.
  ASSERT_TRUE(archive_.Open(Save(BuildRawArchive({{"a.tga", "1", false, "res\\"}}))));
  EXPECT_EQ(archive_.Find("a.tga"), -1);
  archive_.SavePaths = true;
  // With SavePaths on, the drive is dropped and case is ignored, so c:res\A.tga matches the saved
  // res\a.tga. A different directory does not match.
  EXPECT_EQ(archive_.Find("c:res\\A.tga"), 0);
  EXPECT_EQ(archive_.Find("other\\a.tga"), -1);
}

TEST_F(ArchiveTest, ChangingAnySingleByteBeforeTheTrailerIsRefusedAtOpen) {
  const std::string good = BuildRawArchive({{"a.txt", Patterned(300)}, {"b.txt", "bb", true}});
  // A stride that lands in both members, the names, sizes and offsets.
  for (size_t i = 0; i < good.size() - RawTrailerSize; i += 7) {
    std::string bad = good;
    bad[i] = char(bad[i] ^ 0x01);
    EXPECT_EQ(test::MessageOf([&] { archive_.Open(Save(bad)); }), "The archive file appears to be corrupted");
    // A refused open leaves no file name and a zeroed trailer.
    ASSERT_TRUE(archive_.FileName().empty()) << "byte " << i;
    ASSERT_EQ(archive_.Trailer().EntryCount, 0) << "byte " << i;
  }
  // The corrupted state is closed: lookups need an archive again.
  EXPECT_EQ(test::MessageOf([&] { archive_.Find("a.txt"); }), "No archive is currently open");
}

TEST_F(ArchiveTest, FilesTooShortForATrailerAreCorrupted) {
  // Files of 0, 1 and 35 bytes are all refused as corrupted instead of being read past their end.
  for (size_t size : {0, 1, 35}) {
    EXPECT_EQ(test::MessageOf([&] { archive_.Open(Save(std::string(size, '\0'))); }), "The archive file appears to be corrupted");
  }
}

// Trailer fields with a valid CRC but impossible values.
struct TBadTrailer {
  const char* Case;
  int32_t Count;
  int32_t Offset;
  bool Compressed;
};

class ArchiveBadTrailerTest : public ArchiveTest, public ::testing::WithParamInterface<TBadTrailer> {};

TEST_P(ArchiveBadTrailerTest, IsRefusedAndLeavesTheArchiveClosed) {
  std::string bytes = BuildRawArchive({{"a.txt", "abc"}}, GetParam().Compressed);
  const size_t trailer = bytes.size() - RawTrailerSize;
  // Writes the trailer's count field at offset 4 and its offset field at offset 16. Reseal then
  // makes the trailer's check pass, so only the impossible values remain to be refused.
  test::PutU32(bytes, trailer + 4, uint32_t(GetParam().Count));
  test::PutU32(bytes, trailer + 16, uint32_t(GetParam().Offset));
  test::Reseal(bytes);
  EXPECT_EQ(test::MessageOf([&] { archive_.Open(Save(bytes)); }), "Unable to read archive file list");
  // After the refusal the entry count is 0 and lookups throw, so nothing from the bad trailer is
  // kept.
  EXPECT_EQ(archive_.EntryCount(), 0);
  EXPECT_EQ(test::MessageOf([&] { archive_.Find("a.txt"); }), "No archive is currently open");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ArchiveBadTrailerTest,
    ::testing::Values(TBadTrailer{"HugeCount", 0x7FFFFFFF, 11, false},
                      TBadTrailer{"HugeCountCompressed", 0x7FFFFFFF, 11, true},
                      TBadTrailer{"OneTooMany", 2, 11, false},
                      TBadTrailer{"OneTooManyCompressed", 2, 11, true},
                      TBadTrailer{"NegativeCount", -1, 11, false},
                      TBadTrailer{"OffsetPastEnd", 1, 0x7FFFFFF0, false},
                      TBadTrailer{"NegativeOffset", 1, -532, false},
                      TBadTrailer{"OffsetIntoTrailer", 1, 600, false}),
    [](const auto& info) { return std::string(info.param.Case); });

// Entry fields with a valid CRC but impossible values: caught when extracting.
struct TBadEntry {
  const char* Case;
  size_t Field;
  uint32_t Value;
  bool Stored;
};

class ArchiveBadEntryTest : public ArchiveTest, public ::testing::WithParamInterface<TBadEntry> {};

TEST_P(ArchiveBadEntryTest, ExtractionReportsTheMemberAsCorrupt) {
  std::string bytes = BuildRawArchive({{"ok.txt", "fine", true}, {"a.bin", Patterned(5000), GetParam().Stored}});
  // Start of the last directory entry, which belongs to a.bin, member 1.
  const size_t entry = bytes.size() - RawTrailerSize - RawEntrySize;
  // Going by the case names, field offset 512 holds the member size and 520 its data offset.
  test::PutU32(bytes, entry + GetParam().Field, GetParam().Value);
  test::Reseal(bytes);
  ASSERT_TRUE(archive_.Open(Save(bytes)));
  TMemoryStream out;
  EXPECT_EQ(test::MessageOf([&] { archive_.Extract(1, out); }), "File (1) is corrupt");
  // The bad entry breaks only its own member, and member 0 still extracts.
  EXPECT_EQ(Extracted(0), "fine");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ArchiveBadEntryTest,
    ::testing::Values(
        // Far more than 1032 times the compressed bytes: refused before inflating.
        TBadEntry{"SizeBeyondInflateRatio", 512, 0x7FFFFFFF, false},
        // Plausible, but the zlib stream ends first.
        TBadEntry{"SizeLongerThanStream", 512, 6000, false},
        TBadEntry{"StoredSizePastEnd", 512, 100000, true},
        TBadEntry{"NegativeSize", 512, 0x80000000u, false},
        TBadEntry{"OffsetPastEnd", 520, 0x7FFFFFF0, false},
        TBadEntry{"NegativeOffset", 520, 0xFFFFFFFFu, true},
        TBadEntry{"OffsetNotAZlibStream", 520, 1, false}),
    [](const auto& info) { return std::string(info.param.Case); });

TEST_F(ArchiveTest, CrcCheckRunsOnlyWhenAskedAndKeepsTheMember) {
  std::string bytes = BuildRawArchive({{"a.txt", "payload", true}, {"zero.bin", ""}});
  const size_t directory = bytes.size() - RawTrailerSize - 2 * RawEntrySize;
  // Field offset 524 of an entry holds its CRC. Here a.txt gets a wrong value and zero.bin a
  // non-zero one.
  test::PutU32(bytes, directory + 524, 0x12345678);                 // wrong CRC for a.txt
  test::PutU32(bytes, directory + RawEntrySize + 524, 0xDEADBEEF);  // zero.bin claims a CRC
  test::Reseal(bytes);
  ASSERT_TRUE(archive_.Open(Save(bytes)));
  // With CheckCRC off, the wrong CRC is not looked at.
  EXPECT_EQ(Extracted(0), "payload");
  archive_.CheckCRC = true;
  TMemoryStream out;
  EXPECT_EQ(test::MessageOf([&] { archive_.Extract(0, out); }), "File (0) failed CRC check");
  // The failed check still leaves the extracted bytes in the output stream.
  EXPECT_EQ(AsString(out), "payload");
  // An empty member's CRC is 0, so a non-zero entry CRC fails.
  EXPECT_EQ(test::MessageOf([&] { Extracted(1); }), "File (1) failed CRC check");
}

TEST_F(ArchiveTest, ZeroSizeMemberPassesTheCrcCheck) {
  ASSERT_TRUE(archive_.Open(Save(BuildRawArchive({{"zero.bin", ""}, {"zero2.bin", "", true}}))));
  archive_.CheckCRC = true;
  // Both a deflated and a stored zero-byte member extract as empty with the check on.
  EXPECT_EQ(Extracted(0), "");
  EXPECT_EQ(Extracted(1), "");
}

TEST_F(ArchiveTest, ExtractionAppendsAndChecksOnlyTheMembersBytes) {
  ASSERT_TRUE(archive_.Open(Save(BuildRawArchive({{"a.txt", "abc"}}))));
  archive_.CheckCRC = true;
  TMemoryStream out;
  out.WriteBuffer("xy", 2);
  // Extraction writes at the stream's current position, after the existing xy, and the CRC is
  // computed over the member's bytes only, not the whole stream.
  archive_.Extract(0, out);
  EXPECT_EQ(AsString(out), "xyabc");
}

TEST_F(ArchiveTest, MissingFileLeavesTheNameSetAndLookupsFindNothing) {
  // A missing file gives a different state from a corrupt one: the name is kept and Find returns
  // -1 instead of throwing.
  EXPECT_EQ(test::MessageOf([&] { archive_.Open(dir_.File("missing.dat")); }), "Archive file not found");
  EXPECT_EQ(archive_.FileName(), dir_.File("missing.dat"));
  EXPECT_EQ(archive_.Find("a.txt"), -1);
}

TEST_F(ArchiveTest, EmptyNameClosesAndReturnsFalse) {
  ASSERT_TRUE(archive_.Open(Save(BuildRawArchive({{"a.txt", "abc"}}))));
  // Open with an empty name closes the current archive and returns false.
  EXPECT_FALSE(archive_.Open(""));
  EXPECT_EQ(archive_.EntryCount(), 0);
  TMemoryStream out;
  EXPECT_EQ(test::MessageOf([&] { archive_.Extract(0, out); }), "No archive is currently open");
}

TEST_F(ArchiveTest, BadIndexIsOutOfBounds) {
  ASSERT_TRUE(archive_.Open(Save(BuildRawArchive({{"a.txt", "abc"}}))));
  TMemoryStream out;
  // Index -1 and index 1 lie on either side of the only valid index, 0.
  for (int32_t index : {-1, 1}) {
    EXPECT_EQ(test::MessageOf([&] { archive_.Extract(index, out); }), "Index out of bounds");
  }
}

TEST_F(ArchiveTest, ExtractReopensTheFileAndReportsItsAbsence) {
  const std::string path = Save(BuildRawArchive({{"a.txt", "abc"}}));
  ASSERT_TRUE(archive_.Open(path));
  // The file is removed after a successful Open, so this shows that Extract opens it again by
  // name.
  std::filesystem::remove(path);
  TMemoryStream out;
  EXPECT_EQ(test::MessageOf([&] { archive_.Extract(0, out); }), "Unable to open file (" + path + ")");
  // The failed extraction keeps the directory that was already read.
  EXPECT_EQ(archive_.EntryCount(), 1);
}

TEST_F(ArchiveTest, ArchiveInMemoryHasNoFileNameAndClosesLikeAFile) {
  const std::string good = BuildRawArchive({{"a.txt", "abc"}});
  archive_.OpenFromMemory(BytesOf(good));
  EXPECT_TRUE(archive_.FileName().empty());
  EXPECT_EQ(Extracted(archive_.Find("A.TXT")), "abc");
  archive_.Close();
  EXPECT_EQ(test::MessageOf([&] { archive_.Find("a.txt"); }), "No archive is currently open");

  std::string bad = good;
  // The same one-bit flip that a file would be refused for is also refused from memory, and it
  // closes the archive.
  bad[1] = char(bad[1] ^ 0x01);
  EXPECT_EQ(test::MessageOf([&] { archive_.OpenFromMemory(BytesOf(bad)); }),
            "The archive file appears to be corrupted");
  EXPECT_EQ(test::MessageOf([&] { archive_.Find("a.txt"); }), "No archive is currently open");
}

TEST_F(ArchiveTest, EventsReportOpeningProgressExtractionAndIdle) {
  std::vector<std::string> events;
  archive_.OnArchiveOpened = [&](TZLBArchive& sender) {
    events.push_back("opened " + std::to_string(sender.EntryCount()));
  };
  archive_.OnStreamExtracted = [&](const std::string& name) { events.push_back("extracted " + name); };
  archive_.OnProgress = [&](const std::string& status, int percent) {
    events.push_back(status + " " + std::to_string(percent));
  };
  const std::string path = Save(BuildRawArchive({{"m.bin", Patterned(10000), false, "p\\"}}, true));
  ASSERT_TRUE(archive_.Open(path));
  TMemoryStream out;
  archive_.Extract(0, out);
  // Percentages are rounded. The first 4096 of 10000 bytes is 40.96, reported as 41, and 8192
  // bytes is 81.92, reported as 82. The extracted event carries the saved path p\m.bin. The path
  // followed by 0 is reported once before extraction and once after.
  const std::vector<std::string> expected = {
      " 0",  // the close at the start of Open
      "Extracting archive registry 100",
      "opened 1",
      path + " 0",
      "Extracting m.bin 41",  // 4096 of 10000
      "Extracting m.bin 82",
      "Extracting m.bin 100",
      "extracted p\\m.bin",
      path + " 0",
  };
  EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace nt
