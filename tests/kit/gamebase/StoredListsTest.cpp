/*
 * Checks that a sorted, owning list survives a trip through its text form, keeps its ids unique
 * and respects who owns an item. One item type is keyed by text and can be saved, disposed of and
 * given a parent; the other is keyed by an integer and knows nothing of parents. The list
 * subclasses supply the policy for a fresh id and for the invalid one, while loading, ordering,
 * lookup and ownership come from the base list.
 */
#include "kit/gamebase/StoredLists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace GameBase;
using testing::ElementsAre;

namespace {

// A counter kept under a text id, as the game's statistics are.
struct Counter : DataBlock, IOwnerId<std::string>, IChild, IResettable {
  // The same text as the list's invalid id, so an item that was made but not read counts as having
  // none.
  std::string id = "null";
  int32_t value = 0;
  const void* parent = nullptr;
  bool disposed = false;

  Counter() = default;
  Counter(std::string id, int32_t value) : id(std::move(id)), value(value) {}
  std::string GetId() const override { return id; }
  void SetId(std::string newId) override { id = std::move(newId); }
  const void* Parent() const override { return parent; }
  void SetParent(const void* owner) override { parent = owner; }
  void Expose() override {}
  void Dispose() override { disposed = true; }
  int CompareTo(const Counter& other) const { return id.compare(other.id); }
  // ReadData must take the fields in this same order, because the text carries no field names.
  void WriteData(BlockWriter& block) override { block.Write(id), block.Write(value); }
  void ReadData(BlockReader& block) override { id = block.ReadString(), value = block.ReadInt(); }
};

struct Counters : SortedStoredList<std::string, Counter> {
  using SortedStoredList::SortedStoredList;
  std::string GetUniqueItemId() override { return NextFreeId(*this, "item{:02}", "null"); }
  std::string GetInvalidItemId() override { return "null"; }
};

struct Numbered : DataBlock, IOwnerId<int32_t> {
  int32_t id = -1;
  Numbered() = default;
  explicit Numbered(int32_t id) : id(id) {}
  int32_t GetId() const override { return id; }
  void SetId(int32_t newId) override { id = newId; }
  int CompareTo(const Numbered& other) const { return (id > other.id) - (id < other.id); }
};

template <class Integer>
struct NumberedList : SortedStoredList<Integer, Numbered> {
  using Start = typename SortedStoredList<Integer, Numbered>::IdStart;
  explicit NumberedList(Start start) : start(start) {}
  Integer GetUniqueItemId() override { return this->NextFreeId(*this, start, GetInvalidItemId()); }
  // For uint16_t the -1 converts to 65535, so there the invalid id is also the largest value of
  // the type.
  Integer GetInvalidItemId() override { return -1; }
  Start start;
};

std::vector<std::string> IdsOf(const Counters& list) {
  std::vector<std::string> ids;
  for (const auto& item : list) ids.push_back(item->id);
  return ids;
}

TEST(StoredListsTest, SavesTheCountAndThenALinePerItemOrAllInOne) {
  Counters list;
  list.Add(std::make_unique<Counter>("Start", 7));
  list.Add(std::make_unique<Counter>("ExtraGameBestScore", 12));
  list.Add(std::make_unique<Counter>("SizesLevel", 4));
  list.Sort();
  EXPECT_EQ(list.GetData(), "3\nExtraGameBestScore\t12\nSizesLevel\t4\nStart\t7\n");

  TextWriter flat;
  list.Save(flat, true);
  EXPECT_EQ(flat.Text(), "3\tExtraGameBestScore\t12\tSizesLevel\t4\tStart\t7\n");
  // A separator is no layout: the list writes its header as any block would.
  TextWriter header;
  list.Save(header, BlockSeparator);
  EXPECT_EQ(header.Text(), "3\n");

  Counters read(true);
  TextReader text(flat.Text());
  read.Load(text);
  EXPECT_THAT(IdsOf(read), ElementsAre("ExtraGameBestScore", "SizesLevel", "Start"));
  EXPECT_EQ(read.Get("SizesLevel")->value, 4);
}

TEST(StoredListsTest, LoadsInIdOrderAndGivesRepeatedIdsFreshOnes) {
  Counters list;
  // The first "item04" keeps its id; the second, with value 2, gets the next number, "item05".
  // Order follows the ids and not the text, so "alpha" moves to the front.
  list.SetData("3\nitem04\t1\nitem04\t2\nalpha\t3\n");
  EXPECT_THAT(IdsOf(list), ElementsAre("alpha", "item04", "item05"));
  EXPECT_EQ(list.Get("item05")->value, 2);
  EXPECT_EQ(list.Get("beta"), nullptr);
  // A missing id gives the complement of the place where it would go: "beta" belongs at index 1,
  // between "alpha" and "item04", so the result is ~1, or -2. Being negative, it cannot be
  // mistaken for a found index.
  EXPECT_EQ(list.FindId("beta"), ~1);
}

TEST(StoredListsTest, ACountPastTheLastLineMakesItemsWithTheirFirstValues) {
  Counters list;
  list.SetData("2\nStart\t1\n");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get("Start")->value, 1);
  // The second kept the invalid id, and so was given a fresh one.
  EXPECT_EQ(list.Get("item00")->value, 0);
}

TEST(StoredListsTest, ADamagedCountMakesNoMoreItemsThanTheTextCouldHold) {
  Counters list;
  std::string text = "1000000000\nStart\t1\n";
  list.SetData(text);
  // The text is 19 characters long, so whatever the count claims, at most 19 items may be made.
  EXPECT_LE(list.Count(), static_cast<int>(text.size()));
  EXPECT_EQ(list.Get("Start")->value, 1);
}

TEST(StoredListsTest, AnItemBelongsToOneListAtATime) {
  Counters first, second;
  first.Add(std::make_unique<Counter>("a", 1));
  Counter* a = first[0];
  auto stray = std::make_unique<Counter>("b", 2);
  stray->parent = &second;
  EXPECT_FALSE(first.Add(std::move(stray)));
  // Remove checks the owner too: the wrong list returns null and leaves the item where it is.
  EXPECT_EQ(second.Remove(a), nullptr);
  EXPECT_EQ(first.Count(), 1);

  std::unique_ptr<Counter> removed = first.Remove(a);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(removed->parent, nullptr);
  // Remove hands the item back undisposed and without a parent, which is what lets the second list
  // take it.
  EXPECT_FALSE(removed->disposed);
  EXPECT_TRUE(second.Add(std::move(removed)));
  EXPECT_EQ(first[0], nullptr);
  EXPECT_EQ(first[-1], nullptr);
}

TEST(StoredListsTest, APlacePastTheEndIsAnError) {
  Counters list;
  list.Add(std::make_unique<Counter>("b", 2));
  // With one item in the list, Insert accepts places 0 and 1, since the place just past the end
  // appends. Set needs an item to replace, so 1 is already too far for it.
  EXPECT_THROW(list.Insert(2, std::make_unique<Counter>("c", 3)), std::out_of_range);
  EXPECT_THROW(list.Insert(-1, std::make_unique<Counter>("c", 3)), std::out_of_range);
  EXPECT_THROW(list.Set(1, std::make_unique<Counter>("c", 3)), std::out_of_range);
  EXPECT_EQ(list.Count(), 1);

  list.Insert(1, std::make_unique<Counter>("c", 3));
  list.Insert(0, std::make_unique<Counter>("a", 1));
  EXPECT_THAT(IdsOf(list), ElementsAre("a", "b", "c"));
  EXPECT_EQ(list[0]->parent, &list);
  list.Set(2, std::make_unique<Counter>("d", 4));
  EXPECT_THAT(IdsOf(list), ElementsAre("a", "b", "d"));
}

TEST(StoredListsTest, ClearAndRemoveAtDisposeTheirItems) {
  Counters list;
  list.Add(std::make_unique<Counter>("a", 1));
  list.Add(std::make_unique<Counter>("b", 2));
  struct Spy : Counter {
    // The flag lives in the test, because the spy itself may be gone once the list has let go of
    // it.
    bool* seen;
    explicit Spy(bool* seen) : Counter("c", 3), seen(seen) {}
    void Dispose() override { *seen = true; }
  };
  bool removedAt = false, cleared = false;
  list.Add(std::make_unique<Spy>(&removedAt));
  list.RemoveAt(7);
  list.RemoveAt(2);
  EXPECT_TRUE(removedAt);
  list.Add(std::make_unique<Spy>(&cleared));
  list.Clear();
  EXPECT_TRUE(cleared);
  EXPECT_EQ(list.Count(), 0);
}

TEST(StoredListsTest, MakesTheFirstFreeIntegerIdFromWhereEachGameStarts) {
  using Start = NumberedList<int32_t>::Start;
  struct Case {
    std::vector<int32_t> ids;
    Start start;
    int32_t expected;
  };
  // AfterLast gives the last id plus one: 9 leads to 10. In the AfterCountLessOne rows the result
  // is the lowest id from 0 that is not in use, so {0, 1, 3} gives 2 and {5, 9} gives 0. After
  // 2147483646 just the int32_t maximum is left; it is not handed out, and the invalid -1 comes
  // back.
  for (const auto& [ids, start, expected] : std::vector<Case>{
           {{0, 1, 2}, Start::AfterLast, 3},
           {{5, 9}, Start::AfterLast, 10},
           {{5, 9}, Start::AfterCountLessOne, 0},
           {{0, 1, 3}, Start::AfterCountLessOne, 2},
           {{0, 1, 2, 3}, Start::AfterCountLessOne, 4},
           {{2147483646}, Start::AfterLast, -1},
       }) {
    NumberedList<int32_t> list(start);
    for (int32_t id : ids) list.Add(std::make_unique<Numbered>(id));
    EXPECT_EQ(list.GetUniqueItemId(), expected) << ids.size() << " ids, last " << ids.back();
  }
  NumberedList<uint16_t> shorts(NumberedList<uint16_t>::Start::AfterLast);
  shorts.Add(std::make_unique<Numbered>(65534));
  EXPECT_EQ(shorts.GetUniqueItemId(), static_cast<uint16_t>(-1));
}

TEST(StoredListsTest, ContinuesTextIdsFromTheNumberOfTheLast) {
  Counters list;
  list.Add(std::make_unique<Counter>("item04", 0));
  list.Add(std::make_unique<Counter>("item05", 0));
  EXPECT_EQ(list.GetUniqueItemId(), "item06");
}

}  // namespace
