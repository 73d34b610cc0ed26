// A list of plain values for what a frame writes anew each time, such as vertices.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <type_traits>

namespace engine {

// Keeps its memory when cleared, and grows without first writing the new values, which the caller
// writes at once.
template <class T>
  requires std::is_trivially_destructible_v<T>
class PlainList {
 public:
  size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  T* data() { return _values; }
  const T* data() const { return _values; }
  T* begin() { return data(); }
  T* end() { return data() + _size; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + _size; }
  T& operator[](size_t i) { return _values[i]; }
  const T& operator[](size_t i) const { return _values[i]; }
  const T& back() const { return _values[_size - 1]; }

  // Also goes back from lent memory to the list's own.
  void clear() {
    _size = 0;
    _values = _own.get();
    _capacity = _ownCapacity;
  }
  // Empties the list, which then writes into `memory` until it needs more room than that, and then
  // into its own again. The memory must outlive the lending, which lasts until the next `clear`.
  void WriteInto(std::span<T> memory) {
    clear();
    if (memory.empty()) return;
    _values = memory.data();
    _capacity = memory.size();
  }
  // Drops all from `size` on.
  void Truncate(size_t size) { _size = std::min(_size, size); }
  void push_back(const T& value) { *Grow(1) = value; }

  // Room for so many more at the end, to be written before the list is read.
  T* Grow(size_t count) {
    if (_size + count > _capacity) Reserve(std::max(2 * _capacity, _size + count));
    T* at = _values + _size;
    _size += count;
    return at;
  }

 private:
  [[gnu::noinline]] void Reserve(size_t capacity) {
    if (capacity > _ownCapacity) {
      auto larger = std::make_unique_for_overwrite<T[]>(capacity);
      std::copy_n(_values, _size, larger.get());
      _own = std::move(larger);
      _ownCapacity = capacity;
    } else {
      // Out of lent memory, into the list's own, which is large enough.
      std::copy_n(_values, _size, _own.get());
    }
    _values = _own.get();
    _capacity = _ownCapacity;
  }

  std::unique_ptr<T[]> _own;
  size_t _ownCapacity = 0;
  // In `_own`, or in lent memory.
  T* _values = nullptr;
  size_t _size = 0, _capacity = 0;
};

}  // namespace engine
