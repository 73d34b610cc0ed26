#pragma once

#include <optional>
#include <vector>

// Hands out the integers from `min` to `max`, both included, in rounds of random order. No value
// comes twice in a row.
class URandom {
 public:
  // A `min` above `max` counts as `max`. Before the first draw `last` reads `lastBeforeDraw`, or
  // `min` without one.
  URandom(int min, int max, std::optional<int> lastBeforeDraw = std::nullopt);

  int Next();
  // The value drawn latest, and the one before it; `min` until there is one.
  int next() const { return _min + _nextId; }
  int last() const { return _drawn || !_lastBeforeDraw ? _min + _lastId : *_lastBeforeDraw; }

 private:
  int _min, _count;
  // Ids count from `_min`. These have yet to be drawn in this round.
  std::vector<int> _list;
  int _lastId = 0, _nextId = 0;
  std::optional<int> _lastBeforeDraw;
  bool _drawn = false;
};
