// libFuzzer entry: open an archive and extract every member with CRC checks.
// The input's trailer CRC is recomputed first, so mutations reach the
// directory and the members instead of stopping at the whole-file check.
#include <utility>
#include <vector>

#include "base/exception.h"
#include "base/little_endian.h"
#include "resources/archive.h"
#include "resources/crc32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  if (size >= nt::TZLBTrailer::Size) {
    const size_t dataEnd = size - nt::TZLBTrailer::Size;
    nt::StoreU32(bytes, dataEnd, nt::Crc32(0, std::span(bytes).first(dataEnd)));
  }

  nt::TZLBArchive archive;
  archive.CheckCRC = true;
  try {
    archive.OpenFromMemory(std::move(bytes));
    archive.Find("resources\\the end.tga");
  } catch (const nt::Exception&) {
    return 0;
  }
  for (int32_t i = 0; i < archive.EntryCount(); ++i) {
    nt::TMemoryStream member;
    try {
      archive.Extract(i, member);
    } catch (const nt::Exception&) {
    }
  }
  return 0;
}
