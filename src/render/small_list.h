// A list of untyped pointers with change notifications, the base of the
// pixel-format list.
#pragma once

#include <cstdint>
#include <vector>

namespace nt {

enum TListNotification : uint8_t { lnAdded = 0, lnDeleted = 2 };

class TList {
 public:
  TList() = default;
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;
  // Clears the list. A derived class whose Notify must see the removals
  // calls Clear in its own destructor.
  virtual ~TList();

  // Appends and returns the new index; -1 when the list is at MaxCapacity.
  int32_t Add(void* item);
  // Out-of-range indices are ignored.
  void Delete(int32_t index);
  // nullptr for an out-of-range index.
  void* Get(int32_t index) const;
  // Out-of-range indices and putting an item over itself are ignored.
  void Put(int32_t index, void* item);
  // Ignored below Count, above MaxCapacity, or when unchanged.
  void SetCapacity(int32_t n);
  // Growing fills with nullptr; shrinking deletes from the end one by one.
  void SetCount(int32_t n);
  virtual void Clear();

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return int32_t(items_.size()); }

  static constexpr int32_t MaxCapacity = 134217727;

 protected:
  virtual void Grow();
  virtual void Notify(void* /*item*/, TListNotification /*action*/) {}

 private:
  std::vector<void*> items_;  // Capacity() slots
  int32_t count_ = 0;
};

}  // namespace nt
