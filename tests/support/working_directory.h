// Makes a directory the working directory for the life of the object, then
// goes back to the previous one.
#pragma once

#include <filesystem>

namespace nt::test {

class TWorkingDirectory {
 public:
  explicit TWorkingDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~TWorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  TWorkingDirectory(const TWorkingDirectory&) = delete;
  TWorkingDirectory& operator=(const TWorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace nt::test
