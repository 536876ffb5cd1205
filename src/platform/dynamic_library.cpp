#include "platform/dynamic_library.h"

#include <dlfcn.h>

#include <utility>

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

}  // namespace nt::platform
