// libFuzzer entry: open an archive and extract every member with CRC checks.
// The input's trailer CRC is recomputed first, so mutations reach the
// directory and the members instead of stopping at the whole-file check.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/exception.h"
#include "resources/archive.h"
#include "resources/crc32.h"
#include "base/little_endian.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/nt-fuzz-archive-" + std::to_string(getpid()) + ".dat";
  std::vector<uint8_t> bytes(data, data + size);
  if (size >= 36) {
    nt::StoreU32(bytes, size - 36, nt::Crc32(0, std::span(bytes).first(size - 36)));
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);

  nt::TZLBArchive archive;
  archive.CheckCRC = true;
  try {
    archive.Open(path);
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
