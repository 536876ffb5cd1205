#include "shell/output_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <regex>
#include <vector>

#include "base/exception.h"

namespace nt {
namespace {

namespace fs = std::filesystem;

// Writing is tried, not inferred from permission bits: a read-only file
// system, or permissions that do not bind the superuser, answer only then.
void CheckWritable(const fs::path& folder) {
  const fs::path probe = folder / (".novatundra-write-test-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw Exception(Format("cannot write into %s: %s", folder.c_str(), std::strerror(errno)));
  ::close(fd);
  ::unlink(probe.c_str());
}

// What an earlier capture leaves: its frames, its soundtrack, and either one
// cut short under its temporary name.
bool FromEarlierCapture(const std::string& name) {
  static const std::regex pattern(R"((frame_[0-9]{5,}\.png|soundtrack\.wav)(\.partial)?)");
  return std::regex_match(name, pattern);
}

// The folder that `path` is made in; "a/b/" names b, as "a/b" does.
fs::path ParentOf(const fs::path& path) {
  const fs::path named = path.has_filename() ? path : path.parent_path();
  return named.has_parent_path() ? named.parent_path() : fs::path(".");
}

// Only what `path` names is ever made: a missing parent is more likely a typing
// mistake than a wish for a new tree. `failure` leads the message.
fs::path RequireParent(const fs::path& path, const std::string& failure) {
  const fs::path parent = ParentOf(path);
  std::error_code error;
  if (!fs::is_directory(parent, error))
    throw Exception(Format("%s: %s %s", failure.c_str(), parent.c_str(),
                           fs::exists(parent, error) ? "is not a folder" : "does not exist"));
  return parent;
}

}  // namespace

std::string CaptureFrameName(int64_t frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05lld.png", static_cast<long long>(frame));
  return name;
}

void PrepareCaptureFolder(const fs::path& folder, bool overwrite) {
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (fs::exists(status) && !fs::is_directory(status))
    throw Exception(Format("cannot capture into %s: it is a file, not a folder", folder.c_str()));
  if (!fs::exists(status)) {
    RequireParent(folder, "cannot create the folder " + folder.string());
    if (!fs::create_directory(folder, error))
      throw Exception(Format("cannot create the folder %s: %s", folder.c_str(), error.message().c_str()));
  }
  CheckWritable(folder);

  std::vector<fs::path> earlier;
  int64_t frames = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !FromEarlierCapture(name)) continue;
    earlier.push_back(entry.path());
    if (name.ends_with(".png")) ++frames;
  }
  if (error) throw Exception(Format("cannot read the folder %s: %s", folder.c_str(), error.message().c_str()));
  if (earlier.empty()) return;
  if (!overwrite)
    throw Exception(Format("%s already holds an earlier capture (%lld frames%s); add --overwrite to replace it",
                           folder.c_str(), static_cast<long long>(frames),
                           fs::exists(folder / CaptureSoundtrackName) ? " and its soundtrack" : ""));
  for (const fs::path& file : earlier) {
    if (!fs::remove(file, error))
      throw Exception(Format("cannot remove %s: %s", file.c_str(), error.message().c_str()));
  }
}

void CheckOutputFile(const fs::path& file, bool replace) {
  const fs::path folder = RequireParent(file, "cannot write " + file.string());
  std::error_code error;
  if (fs::is_directory(file, error)) throw Exception(Format("cannot write %s: it is a folder", file.c_str()));
  if (fs::exists(file, error) && !replace)
    throw Exception(Format("%s already exists; add --overwrite to replace it", file.c_str()));
  CheckWritable(folder);
}

}  // namespace nt
