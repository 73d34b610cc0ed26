// Walks a stretch of an array: the positions from `start` up to, not including, `end`. The end is a
// bound, not a number of steps.
#pragma once

#include <span>

namespace GameBase {

template <class Value>
class ArrayEnumerator {
 public:
  ArrayEnumerator(std::span<const Value> array, int start, int end)
      : _index(start - 1), _start(start), _end(end), _array(array), _hasArray(true) {}

  bool MoveNext() { return _hasArray && ++_index < _end; }
  // The default value outside the stretch, or once the array is let go.
  Value Current() const {
    bool inside =
        _hasArray && _index >= 0 && _index < _end && _index < static_cast<int>(_array.size());
    return inside ? _array[_index] : Value{};
  }
  int Index() const { return _index; }
  void Reset() { _index = _start - 1; }
  void Dispose() {
    _array = {};
    _hasArray = false;
  }

 private:
  int _index, _start, _end;
  std::span<const Value> _array;
  bool _hasArray;
};

}  // namespace GameBase
