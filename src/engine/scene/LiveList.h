#pragma once

#include <iterator>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A view of an object's children or components. It goes by index, so changing the list inside a
// loop over it is safe, though the loop may then skip an item; use `Snapshot` for such loops.
template <class T>
class LiveList {
 public:
  explicit LiveList(const std::vector<T*>& items) : _items(&items) {}

  struct Iterator {
    const std::vector<T*>* items;
    size_t index;

    T& operator*() const { return *(*items)[index]; }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= items->size(); }
  };

  Iterator begin() const { return {_items, 0}; }
  std::default_sentinel_t end() const { return {}; }
  int size() const { return static_cast<int>(_items->size()); }
  bool empty() const { return _items->empty(); }
  T& operator[](int index) const { return *_items->at(index); }

  std::vector<Ref<T>> Snapshot() const { return {_items->begin(), _items->end()}; }

 private:
  const std::vector<T*>* _items;
};

}  // namespace engine
