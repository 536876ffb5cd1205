// Temporary files for tests: a fresh directory under the system's temporary
// folder, removed with its contents when the test ends, and readers for what
// the code under test wrote there.
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nt::test {

class TTempDir {
 public:
  TTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nt-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(std::string_view name) const { return (path_ / name).string(); }

  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string file = File(name);
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

// One file name, ending in suffix, in a directory of its own; the file (if
// anything made it) goes when the object does.
class TTempFile {
 public:
  explicit TTempFile(std::string_view suffix) : path_(dir_.Path() / ("file" + std::string(suffix))) {}
  const std::filesystem::path& Path() const { return path_; }

 private:
  TTempDir dir_;
  std::filesystem::path path_;
};

// The whole file; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The whole file as values of T in this machine's byte order; a trailing
// partial value is dropped.
template <class T>
std::vector<T> ReadFileAs(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file);
  std::vector<T> values(bytes.size() / sizeof(T));
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
  return values;
}

}  // namespace nt::test
