// A list of plain values for what a frame writes anew each time, such as vertices.
#pragma once

#include <algorithm>
#include <memory>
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
  T* data() { return _values.get(); }
  const T* data() const { return _values.get(); }
  T* begin() { return data(); }
  T* end() { return data() + _size; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + _size; }
  T& operator[](size_t i) { return _values[i]; }
  const T& operator[](size_t i) const { return _values[i]; }
  const T& back() const { return _values[_size - 1]; }

  void clear() { _size = 0; }
  // Drops all from `size` on.
  void Truncate(size_t size) { _size = std::min(_size, size); }
  void push_back(const T& value) { *Grow(1) = value; }

  // Room for so many more at the end, to be written before the list is read.
  T* Grow(size_t count) {
    if (_size + count > _capacity) Reserve(std::max(2 * _capacity, _size + count));
    T* at = _values.get() + _size;
    _size += count;
    return at;
  }

 private:
  [[gnu::noinline]] void Reserve(size_t capacity) {
    auto larger = std::make_unique_for_overwrite<T[]>(capacity);
    std::copy_n(_values.get(), _size, larger.get());
    _values = std::move(larger);
    _capacity = capacity;
  }

  std::unique_ptr<T[]> _values;
  size_t _size = 0, _capacity = 0;
};

}  // namespace engine
