// Reference-counted interfaces: the base interface, the counted pointer and the
// implementation mix-in that answers interface queries.
//
// Every interface derives from IUnknownBase and names its identity (IID) and its
// parent interface (Parent). A query for an interface, or for any interface it
// derives from, succeeds on an object that implements it.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "render/guid.h"

namespace nt {

struct IUnknownBase {
  static constexpr TGuid IID = MakeGuid("{00000000-0000-0000-C000-000000000046}");
  using Parent = void;

  // True and *out set (with a counted reference) when the object has the interface.
  virtual bool QueryInterface(const TGuid& iid, void** out) = 0;
  virtual int32_t AddRef() = 0;
  virtual int32_t Release() = 0;

 protected:
  ~IUnknownBase() = default;
};

// Counted interface pointer.
template <class T>
class TRef {
 public:
  TRef() = default;
  TRef(std::nullptr_t) {}
  // Takes a new reference on p.
  explicit TRef(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  TRef(const TRef& o) : TRef(o.p_) {}
  TRef(TRef&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  TRef(const TRef<U>& o) : TRef(static_cast<T*>(o.get())) {}
  ~TRef() { reset(); }

  TRef& operator=(TRef o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  void reset() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }
  // Adopts a pointer that already carries a reference (from QueryInterface).
  static TRef Adopt(T* p) {
    TRef r;
    r.p_ = p;
    return r;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  friend bool operator==(const TRef& a, const TRef& b) { return a.p_ == b.p_; }

 private:
  T* p_ = nullptr;
};

// Interface query: the object's `To` view, or null when it has none.
template <class To, class From>
TRef<To> QueryAs(From* from) {
  void* out = nullptr;
  if (from && from->QueryInterface(To::IID, &out)) return TRef<To>::Adopt(static_cast<To*>(out));
  return nullptr;
}
template <class To, class From>
TRef<To> QueryAs(const TRef<From>& from) {
  return QueryAs<To>(from.get());
}

template <class T>
TRef<T> MakeRef(T* fresh) {
  return TRef<T>(fresh);
}

// Implements the base interface for a class that implements Interfaces...
// The object is deleted when its last reference goes.
template <class... Interfaces>
class TInterfacedObject : public Interfaces... {
 public:
  TInterfacedObject() = default;
  TInterfacedObject(const TInterfacedObject&) = delete;
  TInterfacedObject& operator=(const TInterfacedObject&) = delete;

  bool QueryInterface(const TGuid& iid, void** out) override {
    *out = nullptr;
    (Find<Interfaces, Interfaces>(iid, out) || ...);
    if (!*out) return false;
    AddRef();
    return true;
  }
  int32_t AddRef() override { return ++refCount_; }
  int32_t Release() override {
    const int32_t left = --refCount_;
    if (left == 0) delete this;
    return left;
  }
  int32_t RefCount() const { return refCount_; }

 protected:
  virtual ~TInterfacedObject() = default;

 private:
  // Walks I's ancestry; the pointer handed out is always the Leaf view.
  template <class Leaf, class I>
  bool Find(const TGuid& iid, void** out) {
    if (iid == I::IID) {
      *out = static_cast<Leaf*>(this);
      return true;
    }
    if constexpr (!std::is_void_v<typename I::Parent>) return Find<Leaf, typename I::Parent>(iid, out);
    return false;
  }

  int32_t refCount_ = 0;
};

}  // namespace nt
