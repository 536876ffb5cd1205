/*
 * Tests TList: how its capacity grows, how out-of-range indices are ignored, how SetCount and
 * SetCapacity behave, and which changes call Notify. TRecordingList overrides Notify to log each
 * call, so the order of notifications can be compared as strings.
 */
#include "render/small_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace nt {
namespace {

// Records every notification as "+item" or "-item".
class TRecordingList final : public TList {
 public:
  // Clear runs here because a virtual call made from the base destructor would not reach this
  // Notify override. Without it, the removals at destruction would go unrecorded.
  ~TRecordingList() override { Clear(); }
  std::vector<std::string> log;

 protected:
  // The item is read as a C string, so only the char arrays below are added as non-null items. As
  // the logs show, null items are never notified.
  void Notify(void* item, TListNotification action) override {
    std::string entry(action == lnAdded ? "+" : "-");
    entry += static_cast<const char*>(item);
    log.push_back(std::move(entry));
  }
};

// Separate arrays give three distinct pointers whose text names them in the log.
char a[] = "a", b[] = "b", c[] = "c";

TEST(SmallList, GrowthSteps) {
  TList list;
  std::vector<int32_t> capacities;
  for (int i = 0; i < 100; ++i) {
    const int32_t before = list.Capacity();
    ASSERT_EQ(list.Add(nullptr), i);
    if (list.Capacity() != before) capacities.push_back(list.Capacity());
  }
  // Capacity grows by 4 up to 12, then by 16 up to 76, then by a quarter of itself: 76 + 19 = 95
  // and 95 + 23 = 118.
  EXPECT_EQ(capacities, (std::vector<int32_t>{4, 8, 12, 28, 44, 60, 76, 95, 118}));
}

// A negative index, the index equal to the count, and a far index all leave the list and the log
// untouched, and Get returns null for each.
TEST(SmallList, OutOfRangeIndicesAreIgnored) {
  TRecordingList list;
  list.Add(a);
  list.Add(b);
  list.log.clear();
  for (int32_t index : {-1, 2, 100}) {
    list.Delete(index);
    list.Put(index, c);
    EXPECT_EQ(list.Get(index), nullptr) << index;
  }
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get(0), a);
  EXPECT_EQ(list.Get(1), b);
  EXPECT_TRUE(list.log.empty());
}

// Replacing an item notifies the removal before the addition. Putting an item over itself notifies
// nothing. Adding or replacing a null is not notified. Deleting index 0 moves a down to 0.
TEST(SmallList, NotificationsFollowChanges) {
  TRecordingList list;
  list.Add(a);
  list.Add(nullptr);
  list.Add(b);
  list.Put(0, c);  // replaces a
  list.Put(0, c);  // over itself: nothing
  list.Put(1, a);  // replaces nil
  list.Delete(2);  // removes b
  list.Delete(0);  // removes c, a moves down
  EXPECT_EQ(list.log, (std::vector<std::string>{"+a", "+b", "-a", "+c", "+a", "-b", "-c"}));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Get(0), a);
}

// Growing pads with nulls without notifying. Shrinking removes from the end, last item first. A
// negative count is ignored.
TEST(SmallList, SetCountFillsWithNilAndShrinksFromTheEnd) {
  TRecordingList list;
  list.Add(a);
  list.SetCount(3);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Get(1), nullptr);
  EXPECT_EQ(list.Get(2), nullptr);
  list.Put(1, b);
  list.Put(2, c);
  list.log.clear();
  list.SetCount(1);
  EXPECT_EQ(list.log, (std::vector<std::string>{"-c", "-b"}));
  EXPECT_EQ(list.Get(0), a);
  list.SetCount(-1);
  EXPECT_EQ(list.Count(), 1);
}

// A capacity below the count, or above MaxCapacity, is refused and leaves 20. Clear drops both the
// count and the capacity to 0.
TEST(SmallList, SetCapacityRefusesImpossibleValues) {
  TList list;
  for (int i = 0; i < 5; ++i) list.Add(nullptr);
  list.SetCapacity(20);
  EXPECT_EQ(list.Capacity(), 20);
  list.SetCapacity(4);  // below the count
  list.SetCapacity(TList::MaxCapacity + 1);
  EXPECT_EQ(list.Capacity(), 20);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

}  // namespace
}  // namespace nt
