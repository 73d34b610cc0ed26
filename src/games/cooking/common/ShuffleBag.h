// Draws its items in a random order, each once a round before any comes again. Otherwise a plain
// list: any change of the number of items starts a new round at the next draw.
#pragma once

#include <algorithm>
#include <vector>

#include "kit/Kit.h"

namespace Cooking {

template <class T>
class ShuffleBag {
 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  ShuffleBag() = default;
  explicit ShuffleBag(std::vector<T> items) : _data(std::move(items)), _cursor(Last()) {}

  void Add(T item) {
    _data.push_back(std::move(item));
    _cursor = Last();
  }
  void AddRange(const std::vector<T>& items) {
    for (const T& item : items) Add(item);
  }
  void Insert(int index, T item) {
    _cursor = Count();
    _data.insert(_data.begin() + index, std::move(item));
  }
  void RemoveAt(int index) {
    _cursor = Count() - 2;
    _data.erase(_data.begin() + index);
  }
  // Whether it was there; the round starts again either way.
  bool Remove(const T& item) {
    _cursor = Count() - 2;
    auto place = std::ranges::find(_data, item);
    if (place == _data.end()) return false;
    _data.erase(place);
    return true;
  }
  void Clear() { _data.clear(); }
  void ResetBag() { _cursor = Last(); }

  T& operator[](int index) { return _data[index]; }
  const T& operator[](int index) const { return _data[index]; }
  int IndexOf(const T& item) const {
    auto place = std::ranges::find(_data, item);
    return place == _data.end() ? -1 : static_cast<int>(place - _data.begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int Count() const { return static_cast<int>(_data.size()); }
  bool IsReadOnly() const { return false; }
  // The items in bag order, from that place of the array on.
  void CopyTo(std::vector<T>& array, int arrayIndex) const {
    if (array.size() < _data.size() + arrayIndex) array.resize(_data.size() + arrayIndex);
    std::ranges::copy(_data, array.begin() + arrayIndex);
  }
  iterator begin() { return _data.begin(); }
  iterator end() { return _data.end(); }
  const_iterator begin() const { return _data.begin(); }
  const_iterator end() const { return _data.end(); }

  // The empty T from an empty bag. Two items alternate, the second added first. With `debug`, a new
  // round is written to the log.
  T Next(bool debug = false) {
    if (_data.empty()) {
      _cursor = -1;
      if (debug) Log::Info("Autoreset");
      return T{};
    }
    if (_data.size() == 2) {
      if (_cursor < 0) _cursor = 1;
      return _data[_cursor--];
    }
    if (_cursor < 1) {
      // The one item left of the round, and a new round.
      _cursor = Last();
      if (debug) Log::Info("Autoreset");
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
