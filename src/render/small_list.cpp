/*
 * Keeps untyped pointers in a vector whose size is the capacity. The first count_ slots are in use
 * and every slot past them is null. Add, Delete, Put and a shrinking SetCount report each non-null
 * pointer that enters or leaves through Notify, called only once the slot has changed.
 */
#include "render/small_list.h"

#include <algorithm>

namespace nt {

TList::~TList() { Clear(); }

void TList::Grow() {
  const int32_t capacity = Capacity();
  // Steps are 4 up to 8 slots, then 16, then a quarter above 64, giving 0, 4, 8, 12, 28, 44, 60,
  // 76, 95.
  const int32_t delta = capacity > 64 ? capacity / 4 : capacity > 8 ? 16 : 4;
  SetCapacity(capacity + delta);
}

int32_t TList::Add(void* item) {
  if (count_ == Capacity()) Grow();
  if (count_ == Capacity()) return -1;  // at MaxCapacity
  const int32_t index = count_++;
  items_[size_t(index)] = item;
  if (item) Notify(item, lnAdded);
  return index;
}

void TList::Delete(int32_t index) {
  if (index < 0 || index >= count_) return;
  void* removed = items_[size_t(index)];
  std::copy(items_.begin() + index + 1, items_.begin() + count_, items_.begin() + index);
  items_[size_t(--count_)] = nullptr;
  if (removed) Notify(removed, lnDeleted);
}

void* TList::Get(int32_t index) const {
  return index >= 0 && index < count_ ? items_[size_t(index)] : nullptr;
}

void TList::Put(int32_t index, void* item) {
  if (index < 0 || index >= count_) return;
  void* replaced = items_[size_t(index)];
  // Putting an item over itself must not tell an owning list to free it.
  if (item == replaced) return;
  items_[size_t(index)] = item;
  if (replaced) Notify(replaced, lnDeleted);
  if (item) Notify(item, lnAdded);
}

void TList::SetCapacity(int32_t n) {
  if (n < count_ || n > MaxCapacity || n == Capacity()) return;
  items_.resize(size_t(n), nullptr);
}

void TList::SetCount(int32_t n) {
  if (n < 0 || n > MaxCapacity) return;
  if (n > Capacity()) SetCapacity(n);
  if (n > count_) {
    std::fill(items_.begin() + count_, items_.begin() + n, nullptr);
    count_ = n;
  }
  while (count_ > n) Delete(count_ - 1);
}

void TList::Clear() {
  // The count must reach 0 first, as SetCapacity refuses a size below it.
  SetCount(0);
  SetCapacity(0);
}

}  // namespace nt
