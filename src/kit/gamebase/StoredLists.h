// Lists of stored records that save and load as a whole: `StoredList` keeps its items in order,
// `SortedStoredList` keeps them in id order, finds them by id and makes fresh ids.
//
// Two layouts: by default a line with the item count, then one line per item; flat, a single line
// with the count followed by every item's values.
#pragma once

#include <algorithm>
#include <climits>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/gamebase/Blocks.h"
#include "kit/gamebase/Resettable.h"
#include "kit/gamebase/Utils.h"

namespace GameBase {

// An item that belongs to at most one list: the list sets the parent when it takes the item.
class IChild {
 public:
  virtual ~IChild() = default;
  virtual const void* Parent() const = 0;
  virtual void SetParent(const void* parent) = 0;
};

template <class Id>
class IOwnerId {
 public:
  virtual ~IOwnerId() = default;
  virtual Id GetId() const = 0;
  virtual void SetId(Id id) = 0;
};

// Bisects items kept in order: `compareAt(index)` tells how the item there stands to the one
// sought. The index, or the complement of where the item would go.
template <class CompareAt>
int FindInOrder(int count, CompareAt compareAt) {
  int low = 0, high = count - 1;
  while (low <= high) {
    int middle = low + (high - low) / 2;
    int order = compareAt(middle);
    if (order == 0) return middle;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return ~low;
}

template <class Item>
class StoredList : public DataBlock, public IResettable {
 public:
  explicit StoredList(bool flatFormat = false) : _flatFormat(flatFormat) { Expose(); }
  ~StoredList() override { StoredList::Dispose(); }

  // Null outside the list.
  Item* operator[](int index) const { return GetByIndex(index); }
  Item* GetByIndex(int index) const {
    return index >= 0 && index < Count() ? _items[index].get() : nullptr;
  }
  // Puts the item in the place of the one there, which goes; neither's parent changes. Throws
  // `std::out_of_range` outside the list.
  void Set(int index, std::unique_ptr<Item> item) { _items.at(index) = std::move(item); }
  int Count() const { return static_cast<int>(_items.size()); }
  int IndexOf(const Item* item) const {
    for (int i = 0; i < Count(); ++i) {
      if (_items[i].get() == item) return i;
    }
    return -1;
  }
  bool Contains(const Item* item) const { return IndexOf(item) >= 0; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  // Refuses an item that another list holds.
  virtual bool Add(std::unique_ptr<Item> item) {
    if (HasParent(*item)) return false;
    Adopt(*item);
    _items.push_back(std::move(item));
    return true;
  }
  // Throws `std::out_of_range` for an index past the end.
  virtual void Insert(int index, std::unique_ptr<Item> item) {
    if (HasParent(*item)) return;
    if (index < 0 || index > Count()) throw std::out_of_range("no such place in the list");
    Adopt(*item);
    _items.insert(_items.begin() + index, std::move(item));
  }
  // Hands the item back, undisposed; null when it is not this list's.
  virtual std::unique_ptr<Item> Remove(const Item* item) {
    int index = IndexOf(item);
    if (index < 0 || !IsOwn(*_items[index])) return nullptr;
    auto removed = std::move(_items[index]);
    _items.erase(_items.begin() + index);
    Release(*removed);
    return removed;
  }
  virtual void RemoveAt(int index) {
    if (index < 0 || index >= Count()) return;
    if (!IsOwn(*_items[index])) {
      Log::Warning("List item have incorrect parent!");
      return;
    }
    auto removed = std::move(_items[index]);
    _items.erase(_items.begin() + index);
    Release(*removed);
    DisposeItem(*removed);
  }
  virtual void Clear() {
    DisposeAll();
    _itemCount = 0;
  }
  void Dispose() override { DisposeAll(); }
  void Expose() override { _itemCount = 0; }

  void Save(TextWriter& writer) override {
    DataBlock::Save(writer);
    if (!_flatFormat) {
      for (auto& item : _items) item->Save(writer);
    }
  }
  void Load(TextReader& reader) override {
    Clear();
    DataBlock::Load(reader);
    if (!_flatFormat) LoadItems(reader);
  }
  // With a separator, as any block: the header line alone.
  using DataBlock::Load;
  using DataBlock::Save;
  // In the layout given, for this call only.
  void Save(TextWriter& writer, bool flatFormat) {
    bool own = std::exchange(_flatFormat, flatFormat);
    Save(writer);
    _flatFormat = own;
  }
  void Load(TextReader& reader, bool flatFormat) {
    bool own = std::exchange(_flatFormat, flatFormat);
    Load(reader);
    _flatFormat = own;
  }

  void WriteData(BlockWriter& block) override {
    block.Write(static_cast<int32_t>(_items.size()));
    if (_flatFormat) {
      for (auto& item : _items) item->WriteData(block);
    }
  }
  void ReadData(BlockReader& block) override {
    _items.clear();
    _itemCount = block.ReadInt();
    if (!_flatFormat) return;
    // Each item takes at least one value, so a count past what the line holds cannot run on.
    int items = std::min(_itemCount, block.BufferLength());
    for (int i = 0; i < items; ++i) {
      auto item = std::make_unique<Item>();
      BeforeLoadItem(*item);
      item->ReadData(block);
      Add(std::move(item));
    }
  }

 protected:
  virtual void DisposeItem(Item& item) {
    if constexpr (std::is_base_of_v<IResettable, Item>) item.Dispose();
  }
  virtual void BeforeLoadItem(Item&) {}

  std::vector<std::unique_ptr<Item>> _items;
  int32_t _itemCount = 0;
  bool _flatFormat;

 private:
  // Items missing at the end of the text keep their constructor's values; but no line is shorter
  // than a byte, so a damaged count makes no more items than there are bytes left.
  void LoadItems(TextReader& reader) {
    int64_t items = std::min<int64_t>(_itemCount, static_cast<int64_t>(reader.BytesLeft()));
    for (int64_t i = 0; i < items; ++i) {
      auto item = std::make_unique<Item>();
      BeforeLoadItem(*item);
      item->Load(reader);
      Add(std::move(item));
    }
  }
  void DisposeAll() {
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) {
      Release(*item);
      DisposeItem(*item);
    }
  }
  static bool HasParent(const Item& item) {
    if constexpr (std::is_base_of_v<IChild, Item>) return item.Parent() != nullptr;
    return false;
  }
  bool IsOwn(const Item& item) const {
    if constexpr (std::is_base_of_v<IChild, Item>) return item.Parent() == this;
    return true;
  }
  void Adopt(Item& item) {
    if constexpr (std::is_base_of_v<IChild, Item>) item.SetParent(this);
  }
  static void Release(Item& item) {
    if constexpr (std::is_base_of_v<IChild, Item>) item.SetParent(nullptr);
  }
};

// Items are `IOwnerId<Id>` and order themselves by id through `CompareTo`. `Add` appends without
// sorting; lookups assume id order, which `Sort` and `Load` restore.
template <class Id, class Item>
class SortedStoredList : public StoredList<Item> {
 public:
  using StoredList<Item>::StoredList;

  virtual Id GetUniqueItemId() = 0;
  virtual Id GetInvalidItemId() = 0;

  Item* Get(const Id& id) {
    int index = FindId(id);
    return index >= 0 ? this->_items[index].get() : nullptr;
  }
  bool ContainsId(const Id& id) { return FindId(id) >= 0; }
  // The index, or the complement of where the item would go.
  int FindId(const Id& id) {
    _etalon.SetId(id);
    return FindInOrder(this->Count(),
                       [&](int index) { return this->_items[index]->CompareTo(_etalon); });
  }
  bool RemoveId(const Id& id) {
    int index = FindId(id);
    if (index < 0) return false;
    this->RemoveAt(index);
    return true;
  }
  void Sort() {
    std::ranges::sort(this->_items,
                      [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  }

  bool Add(std::unique_ptr<Item> item) override {
    if constexpr (std::is_base_of_v<IChild, Item>) {
      if (item->Parent()) return false;
    }
    if (!CorrectId(*item)) return false;
    return StoredList<Item>::Add(std::move(item));
  }
  void Load(TextReader& reader) override {
    StoredList<Item>::Load(reader);
    Sort();
  }
  using StoredList<Item>::Load;

  // Gives an item with the invalid id, or one that is taken, a fresh id; false when none is left.
  virtual bool CorrectId(Item& item) {
    Id id = item.GetId();
    if (id != GetInvalidItemId() && !ContainsId(id)) return true;
    item.SetId(GetUniqueItemId());
    return item.GetId() != GetInvalidItemId();
  }

  // Where a list of integer ids begins its search for a free one.
  enum class IdStart {
    // After the last item in list order.
    AfterLast,
    // After the item whose id is the count less one, when there is one; else at 0.
    AfterCountLessOne,
  };

  // The first free integer id at or past the start; `Invalid` when the ids have run out.
  template <class Integer>
  static Integer NextFreeId(SortedStoredList& list, IdStart start, Integer invalid) {
    Integer limit = std::numeric_limits<Integer>::max();
    Integer candidate = 0;
    if (list.Count() > 0) {
      const Item* previous = start == IdStart::AfterLast
                                 ? list[list.Count() - 1]
                                 : list.Get(static_cast<Integer>(list.Count() - 1));
      if (previous) {
        if (previous->GetId() >= limit - 1) return invalid;
        candidate = previous->GetId() + 1;
      }
    }
    while (list.ContainsId(candidate)) {
      if (++candidate >= limit) return invalid;
    }
    return candidate;
  }

  // The first of format(n), format(n + 1) ... that no item has, where n ends the last item's id.
  static std::string NextFreeId(SortedStoredList& list, std::string_view format,
                                const std::string& invalid) {
    int32_t start = 0;
    if (list.Count() > 0) Utils::TryParseEnd(list[list.Count() - 1]->GetId(), start);
    for (int64_t n = start; n < int64_t{start} + UINT32_MAX; ++n) {
      std::string candidate = fmt::format(fmt::runtime(format), n);
      if (!list.ContainsId(candidate)) return candidate;
    }
    return invalid;
  }

 private:
  Item _etalon;
};

}  // namespace GameBase
