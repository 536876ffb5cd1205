#include <cstdio>
#include <string>

#include "commands.h"
#include "progress_bar.h"
#include "resources/archive.h"

namespace nt::datpack {

namespace {

// Takes the extracted bytes and keeps none: verifying needs only their CRC.
class TDiscardStream : public TStream {
 public:
  size_t Read(void*, size_t) override { return 0; }
  size_t Write(const void*, size_t count) override {
    size_ += int64_t(count);
    return count;
  }
  // Only ever appended to, so always at its end.
  int64_t Seek(int64_t, TSeekOrigin) override { return size_; }

 private:
  int64_t size_ = 0;
};

// Opening checks the whole-file CRC, extracting each member its own.
int32_t VerifyMembers(const std::string& path) {
  TProgressBar bar;
  TZLBArchive archive;
  archive.CheckCRC = true;
  archive.OnProgress = [&bar](const std::string& status, int percent) { bar.Show(status, percent); };
  archive.Open(path);
  for (int32_t i = 0; i < archive.EntryCount(); ++i) {
    TDiscardStream sink;
    archive.Extract(i, sink);
  }
  return archive.EntryCount();
}

int Verify(const cli::TCommandLine& line) {
  const std::string& path = line.Arguments().operands.front();
  if (path.empty()) return line.UsageError(kEmptyArchiveName);
  const int32_t members = VerifyMembers(path);
  std::printf("%s: %d members verified\n", path.c_str(), members);
  return 0;
}

}  // namespace

const TCommand kVerifyCommand{"verify",
                              {.name = "datpack verify",
                               .synopsis = {"ARCHIVE"},
                               .description = "Checks the archive's CRC and every member's.",
                               .minOperands = 1,
                               .maxOperands = 1},
                              Verify};

}  // namespace nt::datpack
