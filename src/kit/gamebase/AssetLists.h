// Configuration assets that hold a fixed list, set in the data and only read by code:
// `AssetList` keeps the items in their order, `AssetSortedList` finds them by id as well.
//
//   class FormSettings : public AssetList<Ref<SceneObject>> {
//     ENGINE_TYPE(FormSettings, ConfigAsset, Fields(_items));
//   };
//
// Code cannot add or remove items: the list offers no way to.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "kit/gamebase/StoredLists.h"

namespace GameBase {

template <class Item>
class AssetList : public ConfigAsset {
 public:
  AssetList() = default;
  explicit AssetList(std::vector<Item> items) : _items(std::move(items)) {}

  // Null outside the list.
  const Item* operator[](int index) const { return GetByIndex(index); }
  const Item* GetByIndex(int index) const {
    return index >= 0 && index < Count() ? &_items[index] : nullptr;
  }
  // Replaces an item; throws `std::out_of_range` outside the list.
  void Set(int index, Item item) { _items.at(index) = std::move(item); }
  int Count() const { return static_cast<int>(_items.size()); }
  int IndexOf(const Item& item) const {
    auto found = std::ranges::find(_items, item);
    return found != _items.end() ? static_cast<int>(found - _items.begin()) : -1;
  }
  bool Contains(const Item& item) const { return IndexOf(item) >= 0; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  // Items that belong to a parent and have none yet belong to this list from now on.
  void OnLoaded() override {
    if constexpr (std::is_base_of_v<IChild, Item>) {
      for (Item& item : _items) {
        if (!item.Parent()) item.SetParent(this);
      }
    }
  }

 protected:
  std::vector<Item> _items;
};

// Items are `IOwnerId<Id>` and order themselves by id through `CompareTo`. Lookups assume that
// order: the data keeps it, or the user calls `Sort` once before the first.
template <class Id, class Item>
class AssetSortedList : public AssetList<Item> {
 public:
  using AssetList<Item>::AssetList;

  // Null when absent.
  const Item* Get(const Id& id) const {
    int index = FindId(id);
    return index >= 0 ? &this->_items[index] : nullptr;
  }
  bool ContainsId(const Id& id) const { return FindId(id) >= 0; }
  // The index, or the complement of where the item would go.
  int FindId(const Id& id) const {
    // One probe serves every lookup, so that none allocates.
    _etalon.SetId(id);
    return FindInOrder(this->Count(),
                       [&](int index) { return this->_items[index].CompareTo(_etalon); });
  }
  void Sort() {
    std::ranges::sort(this->_items,
                      [](const Item& a, const Item& b) { return a.CompareTo(b) < 0; });
  }

 private:
  mutable Item _etalon;
};

}  // namespace GameBase
