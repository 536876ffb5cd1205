/*
 * Tests that TZLBArchiveWriter produces exactly the bytes of the test builder, that its output
 * reads back through TZLBArchive, and that it rejects settings the format cannot hold. Write adds
 * each member under a path prefix and then calls Finish, so the tests also show that paths are
 * dropped from the stored names.
 */
#include "resources/archive_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_source.h"
#include "raw_archive.h"
#include "base/exception.h"
#include "resources/archive.h"
#include "support/temp_files.h"

namespace nt {
namespace {

using test::RawEntrySize;
using test::RawTrailerSize;
using test::StreamOf;
using test::TRawMember;

// The some\dir/ prefix has to be removed by the writer, because the builder stores bare names.
std::string Write(const std::vector<TRawMember>& members, TZLBWriteOptions options) {
  TMemoryStream out;
  TZLBArchiveWriter writer(out, options);
  for (const TRawMember& m : members) {
    TMemoryStream source = StreamOf(m.Bytes);
    writer.Add("some\\dir/" + m.Name, source);
  }
  writer.Finish();
  // The memory stream is read only after Finish, because the directory and trailer are written by
  // Finish.
  return std::string(reinterpret_cast<const char*>(out.Data()), size_t(out.Size()));
}

std::string Text(size_t size) {
  std::string text;
  while (text.size() < size) text += "nova tundra " + std::to_string(text.size()) + "\n";
  return text.substr(0, size);
}

struct TWriteCase {
  bool Store;
  bool CompressDirectory;
};

class ArchiveWriterTest : public ::testing::TestWithParam<TWriteCase> {};

// The independent byte-by-byte builder uses zlib level 9 as well, so both
// must agree to the byte: names without paths, unread fields zero.
TEST_P(ArchiveWriterTest, WritesExactlyTheFormat) {
  const std::vector<TRawMember> members = {
      {"a.tga", Text(70000), GetParam().Store},
      {"empty", "", GetParam().Store},
      {"b.z3u", Text(10), GetParam().Store},
  };
  // The options are store, zlib level 9 and directory compression, in that order.
  const std::string written = Write(members, {GetParam().Store, 9, GetParam().CompressDirectory});
  // A byte-for-byte match with the builder also shows that both use the same compression output.
  EXPECT_EQ(written, test::BuildRawArchive(members, GetParam().CompressDirectory));

  test::TTempDir dir;
  TZLBArchive archive;
  archive.CheckCRC = true;
  // The written archive is then opened with CRC checking on, and each member is found by name.
  ASSERT_TRUE(archive.Open(dir.Write("w.dat", written)));
  ASSERT_EQ(archive.EntryCount(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    TMemoryStream out;
    archive.Extract(archive.Find(members[size_t(i)].Name), out);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.Data()), size_t(out.Size())),
              members[size_t(i)].Bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Options, ArchiveWriterTest,
                         ::testing::Values(TWriteCase{false, false}, TWriteCase{false, true},
                                           TWriteCase{true, false}, TWriteCase{true, true}));

TEST(ArchiveWriterTest, EmptyArchiveIsJustATrailer) {
  const std::string written = Write({}, {});
  // With no members the output is exactly one trailer and nothing else.
  ASSERT_EQ(written.size(), RawTrailerSize);
  EXPECT_EQ(written, test::BuildRawArchive({}));
}

TEST(ArchiveWriterTest, RefusesNamesTheEntryCannotHold) {
  TMemoryStream out;
  TZLBArchiveWriter writer(out, {});
  TMemoryStream source = StreamOf("x");
  // A 256-character name is too long for an entry and throws. A compression level of 10 is refused
  // when the writer is constructed.
  EXPECT_THROW(writer.Add(std::string(256, 'n'), source), Exception);
  EXPECT_THROW(TZLBArchiveWriter(out, {false, 10, false}), Exception);
}

}  // namespace
}  // namespace nt
