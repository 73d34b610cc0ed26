#include "ui/widgets/URandom.h"

#include <numeric>

#include "engine/Engine.h"

URandom::URandom(int min, int max, std::optional<int> lastBeforeDraw)
    : _min(std::min(min, max)), _count(max - _min + 1), _lastBeforeDraw(lastBeforeDraw) {}

int URandom::Next() {
  _lastId = _nextId;
  _drawn = true;
  if (_list.empty()) {
    _list.resize(_count);
    std::iota(_list.begin(), _list.end(), 0);
  }
  // In a fresh round places are ids, so this keeps it from starting as the last one ended.
  int remaining = static_cast<int>(_list.size()), place = 0;
  if (remaining > 1) {
    do place = Random::Range(0, remaining);
    while (place == _lastId);
  }
  _nextId = _list[place];
  _list.erase(_list.begin() + place);
  return next();
}
