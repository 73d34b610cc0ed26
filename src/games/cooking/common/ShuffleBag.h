// Draws its items in a random order, each once a round before any comes again.
#pragma once

#include <vector>

#include "kit/Kit.h"

namespace Cooking {

template <class T>
class ShuffleBag {
 public:
  ShuffleBag() = default;
  explicit ShuffleBag(std::vector<T> items) : _data(std::move(items)), _cursor(Last()) {}

  void Add(T item) {
    _data.push_back(std::move(item));
    _cursor = Last();
  }
  void ResetBag() { _cursor = Last(); }
  int Count() const { return static_cast<int>(_data.size()); }

  // The empty T from an empty bag. Two items alternate, the second added first.
  T Next() {
    if (_data.empty()) {
      _cursor = -1;
      return T{};
    }
    if (_data.size() == 2) {
      if (_cursor < 0) _cursor = 1;
      return _data[_cursor--];
    }
    if (_cursor < 1) {
      // The one item left of the round, and a new round.
      _cursor = Last();
      return _data[0];
    }
    int i = static_cast<int>(Random::Value() * (_cursor + 1));
    std::swap(_data[i], _data[_cursor]);
    return _data[_cursor--];
  }

 private:
  int Last() const { return static_cast<int>(_data.size()) - 1; }

  std::vector<T> _data;
  int _cursor = -1;
};

}  // namespace Cooking
