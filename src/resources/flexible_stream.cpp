/*
 * Opens named data as a stream, either from a file or from a member of a shared archive, as
 * class-wide settings choose. Configure or the individual setters change those settings and the
 * statistics list, which records mode and archive changes and each stream's first read. A
 * TFlexibleStream opens its inner stream in the constructor: a file is opened directly, while an
 * archive member is extracted whole into memory and rewound. Read, Write and Seek forward to that
 * inner stream and throw a descriptive error when the member was not found.
 */
#include "resources/flexible_stream.h"

#include "base/exception.h"
#include "resources/archive.h"
#include "resources/file_name.h"

namespace nt {

std::string_view LoadModeName(TLoadMode mode) {
  switch (mode) {
    case TLoadMode::File: return "File";
    case TLoadMode::Package: return "Package";
    case TLoadMode::Resource: return "Resource";
    case TLoadMode::PackedResource: return "PackedResource";
  }
  // Reached only for a value outside the four named modes.
  return "";
}

// A function-local static: one settings object shared by all streams.
TFlexibleStream::TSettings& TFlexibleStream::ClassSettings() {
  static TSettings settings;
  return settings;
}

std::shared_ptr<TFlexibleStream::TStatistics>& TFlexibleStream::ClassStatistics() {
  static std::shared_ptr<TStatistics> statistics;
  return statistics;
}

namespace {

void AddLine(const std::shared_ptr<std::vector<std::string>>& statistics, std::string line) {
  // With statistics off, the line is dropped.
  if (statistics) statistics->push_back(std::move(line));
}

}  // namespace

void TFlexibleStream::Configure(const TClassSettings& settings) {
  // Statistics are set first so the mode and archive lines that follow are logged into the new
  // list.
  SetStatistics(settings.statistics);
  SetLoadMode(settings.mode);
  if (!settings.archive.empty()) SetArchive(settings.archive);
}

void TFlexibleStream::SetStatistics(bool on) {
  // Switching on starts an empty list and switching off drops the old one with its lines; the
  // settings keep only a weak reference.
  ClassStatistics() = on ? std::make_shared<TStatistics>() : nullptr;
  ClassSettings().Statistics = ClassStatistics();
}

void TFlexibleStream::SetLoadMode(TLoadMode mode) {
  ClassSettings().Mode = mode;
  AddLine(ClassStatistics(), "Mode : " + std::string(LoadModeName(mode)));
}

void TFlexibleStream::SetArchive(std::string_view fileName) {
  // The new archive replaces the old one even when opening fails: it then
  // answers lookups in the state the failure left it in.
  ClassSettings().Archive = std::make_shared<TZLBArchive>();
  // If Open throws, no "Archive" line is logged.
  ClassSettings().Archive->Open(fileName);
  AddLine(ClassStatistics(), "Archive : " + std::string(fileName));
}

void TFlexibleStream::SaveStatistics(std::string_view fileName) {
  TFileStream file(std::string(fileName), TFileMode::Create);
  if (!ClassStatistics()) return;  // statistics off: an empty file
  for (const std::string& line : *ClassStatistics()) {
    file.WriteBuffer(line.data(), line.size());
    // Each line ends with CR LF.
    file.WriteBuffer("\r\n", 2);
  }
}

std::vector<std::string> TFlexibleStream::StatisticsLines() {
  return ClassStatistics() ? *ClassStatistics() : std::vector<std::string>{};
}

// Every failure to open, a missing archive included, becomes one message naming the file.
TFlexibleStream::TFlexibleStream(std::string_view name) : settings_(ClassSettings()), name_(name) {
  try {
    OpenInner();
  } catch (const std::exception&) {
    throw Exception(Format("Couldn't open the file named %s", name_.c_str()));
  }
}

TFlexibleStream::~TFlexibleStream() = default;

void TFlexibleStream::OpenInner() {
  switch (settings_.Mode) {
    case TLoadMode::File:
      inner_ = std::make_unique<TFileStream>(name_, TFileMode::Read);
      break;
    case TLoadMode::Package:
    case TLoadMode::PackedResource: {
      if (!settings_.Archive) throw Exception("No archive is currently open");
      // Only the file-name part is passed, so with the archive's SavePaths set only members with
      // an empty path can match.
      const int32_t index = settings_.Archive->Find(ExtractFileName(name_));
      if (index < 0) return;  // reported by the first access
      auto member = std::make_unique<TMemoryStream>();
      // The whole member is extracted into memory and then rewound, since Extract leaves the
      // position at its end.
      settings_.Archive->Extract(index, *member);
      member->SetPosition(0);
      inner_ = std::move(member);
      break;
    }
    case TLoadMode::Resource:
      // Linux executables carry no resources of type "flx": nothing is ever found.
      throw Exception("Resource not found");
  }
}

std::string TFlexibleStream::Origin() const {
  // Archive-backed modes name the archive too, as in "a.bmp from data.dat".
  const bool packaged = settings_.Mode == TLoadMode::Package || settings_.Mode == TLoadMode::PackedResource;
  return packaged && settings_.Archive ? name_ + " from " + settings_.Archive->FileName() : name_;
}

TStream& TFlexibleStream::Inner() {
  if (!inner_) {
    Exception missing("Must open a stream");
    missing.NameFile(Origin());
    // Only the not-found case of an archive member leaves inner_ empty, since every other failure
    // throws in the constructor.
    if (settings_.Archive) missing.SetNote(settings_.Archive->FileName() + " holds no " + std::string(ExtractFileName(name_)));
    throw missing;
  }
  return *inner_;
}

size_t TFlexibleStream::Read(void* buffer, size_t count) {
  const size_t n = Inner().Read(buffer, count);
  // Logs only a stream's first read, and only after that read succeeds.
  if (!readLogged_) {
    readLogged_ = true;
    // Locking the weak reference gives null once SetStatistics has dropped that list, and AddLine
    // then does nothing.
    AddLine(settings_.Statistics.lock(), "Read : " + name_);
  }
  return n;
}

// Writes and seeks go to the inner stream; for an archive member they change only the in-memory
// copy.
size_t TFlexibleStream::Write(const void* buffer, size_t count) {
  return Inner().Write(buffer, count);
}

int64_t TFlexibleStream::Seek(int64_t offset, TSeekOrigin origin) {
  return Inner().Seek(offset, origin);
}

}  // namespace nt
