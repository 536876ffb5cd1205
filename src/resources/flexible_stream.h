// The one read stream through which every data file is opened by name: from
// disk, from the open archive, or from the program's resources, as the
// process-wide load mode says. Also keeps the load statistics ("stat.txt").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "resources/stream.h"

namespace nt {

class TZLBArchive;

enum class TLoadMode : uint8_t { File, Package, Resource, PackedResource };

// The word for the mode in the statistics ("File", "Package", ...).
std::string_view LoadModeName(TLoadMode mode);

class TFlexibleStream : public TStream {
 public:
  // Never throws for a name missing from the archive: such a stream has no
  // inner stream and every access raises "Must open a stream".
  explicit TFlexibleStream(std::string_view name);
  ~TFlexibleStream() override;

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

  const std::string& Name() const { return name_; }
  bool IsOpen() const { return inner_ != nullptr; }
  // The name and where it was looked for, for messages ("a.tga from data.dat").
  std::string Origin() const;

  // Class-level settings, one set per process. Start-up sets all three with
  // Configure; each line of the statistics (the mode, the archive) is only
  // kept when statistics were switched on before it.
  struct TClassSettings {
    bool statistics = false;
    TLoadMode mode = TLoadMode::File;
    std::string archive;  // opened when not empty; its failure propagates
  };
  // Statistics, then the mode, then the archive: the order that keeps every line.
  static void Configure(const TClassSettings& settings);
  static void SetStatistics(bool on);
  static void SetLoadMode(TLoadMode mode);
  static void SetArchive(std::string_view fileName);
  static void SaveStatistics(std::string_view fileName);
  static std::vector<std::string> StatisticsLines();

 private:
  using TStatistics = std::vector<std::string>;
  // The settings a stream copies when it is created. The statistics are held
  // weakly: a list discarded by SetStatistics(false) takes no more lines.
  struct TSettings {
    TLoadMode Mode = TLoadMode::File;
    std::shared_ptr<TZLBArchive> Archive;
    std::weak_ptr<TStatistics> Statistics;
  };
  static TSettings& ClassSettings();
  static std::shared_ptr<TStatistics>& ClassStatistics();

  void OpenInner();
  TStream& Inner();

  std::unique_ptr<TStream> inner_;
  TSettings settings_;
  std::string name_;
  bool readLogged_ = false;
};

// Opens `name` and runs read(stream); an nt::Exception it raises names the file.
template <class Read>
decltype(auto) ReadDataFile(std::string_view name, Read&& read) {
  TFlexibleStream stream(name);
  return NamingFile(stream.Origin(), [&]() -> decltype(auto) { return read(stream); });
}

}  // namespace nt
