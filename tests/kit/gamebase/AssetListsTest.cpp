/*
 * Checks a list that finds its items by id, and a helper that gathers the classes derived from a
 * given one. Swatch supplies what the list works with: an id, a parent and a comparison. Lookups
 * by id rely on the items being in ascending order, so a list filled out of order has to be sorted
 * first.
 */
#include "kit/gamebase/AssetLists.h"

#include <gtest/gtest.h>

#include "kit/gamebase/Resettable.h"
#include "kit/gamebase/Utils.h"

using namespace GameBase;

namespace {

// A colour of a table, found by its number.
struct Swatch : IOwnerId<int>, IChild {
  int id = 0;
  const void* parent = nullptr;

  Swatch() = default;
  explicit Swatch(int id, const void* parent = nullptr) : id(id), parent(parent) {}
  int GetId() const override { return id; }
  void SetId(int newId) override { id = newId; }
  const void* Parent() const override { return parent; }
  void SetParent(const void* owner) override { parent = owner; }
  // Negative, zero or positive as this id is smaller, equal or larger. The ids must be near enough
  // for their difference to fit an int.
  int CompareTo(const Swatch& other) const { return id - other.id; }
  // Only the id counts, so IndexOf and Contains can be given a fresh Swatch that has another
  // parent.
  bool operator==(const Swatch& other) const { return id == other.id; }
};

using Swatches = AssetSortedList<int, Swatch>;

TEST(AssetListsTest, ReadsOutsideTheListGiveNothing) {
  Swatches list({Swatch(1), Swatch(2)});
  EXPECT_EQ(list[-1], nullptr);
  EXPECT_EQ(list[2], nullptr);
  EXPECT_EQ(list[1]->id, 2);
  // Unlike a read, a write outside the list throws, and the count stays 2.
  EXPECT_THROW(list.Set(2, Swatch(9)), std::out_of_range);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.IndexOf(Swatch(2)), 1);
  EXPECT_FALSE(list.Contains(Swatch(3)));
}

TEST(AssetListsTest, ASortedListFindsByIdOrTellsWhereTheIdWouldGo) {
  Swatches list({Swatch(2), Swatch(4), Swatch(8)});
  for (int id : {2, 4, 8}) EXPECT_EQ(list.Get(id)->id, id);
  EXPECT_EQ(list.Get(5), nullptr);
  // A missing id gives the complement of the index where it would go. 5 belongs before 8, at index
  // 2, which gives ~2 = -3. The complement is negative even for index 0, so it cannot be taken for
  // a hit.
  EXPECT_EQ(list.FindId(5), ~2);
  EXPECT_EQ(list.FindId(1), ~0);
  EXPECT_FALSE(list.ContainsId(9));

  // Stored out of order, an item can be missed until the list is sorted.
  Swatches unsorted({Swatch(8), Swatch(2), Swatch(4), Swatch(1)});
  // A search by halves meets 2 or 4 first, turns right and never sees the 8 at index 0.
  EXPECT_EQ(unsorted.Get(8), nullptr);
  unsorted.Sort();
  EXPECT_EQ(unsorted.Get(8)->id, 8);
  EXPECT_EQ(unsorted[0]->id, 1);
}

TEST(AssetListsTest, ItemsWithoutAParentBelongToTheListOnceLoaded) {
  int elsewhere = 0;
  Swatches list({Swatch(1), Swatch(2, &elsewhere)});
  list.OnLoaded();
  EXPECT_EQ(list[0]->parent, &list);
  EXPECT_EQ(list[1]->parent, &elsewhere);
}

TEST(AssetListsTest, DerivedClassesComeEachFollowedByItsOwn) {
  std::vector<const engine::TypeInfo*> found;
  Utils::FillDerivedTypeList(typeid(ResettableComponent), found);
  // An absent name gives the size of the list, which is greater than any index in it. That is why
  // the assertion below compares with the size.
  auto at = [&](std::string_view name) {
    auto place = std::ranges::find_if(found, [&](auto* type) { return type->fullName == name; });
    return place - found.begin();
  };
  ASSERT_LT(at("GameBase.StateComponent"), std::ssize(found));
  for (const engine::TypeInfo* type : found) {
    // Each comes after the class it derives from, when that is in the list.
    const std::string& base = type->ancestors.back();
    if (base != "GameBase.ResettableComponent") EXPECT_LT(at(base), at(type->fullName));
  }

  std::vector<const engine::TypeInfo*> direct;
  // With these limits, only classes directly below the given one are listed.
  Utils::FillDerivedTypeList(typeid(ResettableComponent), direct, 0, 0);
  for (const engine::TypeInfo* type : direct) {
    EXPECT_EQ(type->ancestors.back(), "GameBase.ResettableComponent");
  }
  std::vector<const engine::TypeInfo*> none;
  Utils::FillDerivedTypeList(typeid(ResettableComponent), none, 6);
  EXPECT_TRUE(none.empty());
}

}  // namespace
