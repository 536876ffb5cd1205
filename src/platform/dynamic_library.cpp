/*
 * Wraps dlopen, dlsym and dlclose in a movable owner, and keeps libraries loaded for the whole
 * process in one map keyed by file name.
 */
#include "platform/dynamic_library.h"

#include <dlfcn.h>

#include <map>
#include <utility>

#include "base/exception.h"

namespace nt::platform {

TDynamicLibrary::~TDynamicLibrary() { Release(); }

TDynamicLibrary::TDynamicLibrary(TDynamicLibrary&& o) noexcept
    : handle_(std::exchange(o.handle_, nullptr)), error_(std::move(o.error_)) {}

TDynamicLibrary& TDynamicLibrary::operator=(TDynamicLibrary&& o) noexcept {
  if (this != &o) {
    Release();
    handle_ = std::exchange(o.handle_, nullptr);
    error_ = std::move(o.error_);
  }
  return *this;
}

bool TDynamicLibrary::Load(const std::string& file) {
  Release();
  // RTLD_NOW resolves every symbol at load time, so a missing one fails here, and RTLD_LOCAL keeps
  // the library's symbols out of later lookups by other libraries.
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = why ? why : ("cannot load " + file);
    return false;
  }
  error_.clear();
  return true;
}

void TDynamicLibrary::Release() {
  if (handle_) dlclose(std::exchange(handle_, nullptr));
}

void* TDynamicLibrary::Symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

std::function<void*(const char* name)> ProcessLibrary(const std::string& file) {
  static std::map<std::string, TDynamicLibrary> kept;
  // A new name creates an empty entry; map nodes never move, so the reference captured below stays
  // valid while the entry is kept.
  TDynamicLibrary& library = kept[file];
  if (!library.Loaded() && !library.Load(file)) {
    const std::string why = library.LastError();
    // A failed load is not kept, so a later call tries again.
    kept.erase(file);
    throw Exception(Format("Library %s could not be loaded: %s", file.c_str(), why.c_str()));
  }
  return [&library](const char* name) { return library.Symbol(name); };
}

}  // namespace nt::platform
