// A shared library loaded at run time. Owns the handle; released on destruction.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace nt::platform {

class TDynamicLibrary {
 public:
  TDynamicLibrary() = default;
  ~TDynamicLibrary();
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;
  TDynamicLibrary(TDynamicLibrary&& o) noexcept;
  TDynamicLibrary& operator=(TDynamicLibrary&& o) noexcept;

  // Loads the file (a bare name is searched the usual way). False and LastError() on failure.
  bool Load(const std::string& file);
  void Release();
  bool Loaded() const { return handle_ != nullptr; }
  // Null when the library lacks the symbol.
  void* Symbol(const char* name) const;
  const std::string& LastError() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

// A library loaded for the rest of the process (its symbols must stay valid)
// and a lookup of its symbols; loading the same file again reuses it. Throws
// nt::Exception "Library FILE could not be loaded: WHY".
std::function<void*(const char* name)> ProcessLibrary(const std::string& file);

}  // namespace nt::platform
