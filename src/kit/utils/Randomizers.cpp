/*
 * Picks indexes by turn, by shuffled turn or at random without an immediate repeat.
 */
#include "kit/utils/Randomizers.h"

#include <numeric>

namespace VezodOdod::CoreFramework {

void SequencedValueRandomizer::SetMax(int max) {
  if (max > 0) _maxValue = max;
}

void SequencedValueWithShuffleRandomizer::SetMax(int max) {
  if (max <= std::ssize(_objectsIndex)) return;
  // Growing starts a new shuffle of all indexes, but the place in the turn is kept.
  _objectsIndex.resize(max);
  std::iota(_objectsIndex.begin(), _objectsIndex.end(), 0);
  Random::Shuffle(_objectsIndex);
}

int SequencedValueWithShuffleRandomizer::GetIndex() {
  _currentObjectIndex = NextInTurn(_currentObjectIndex, _objectsIndex.size());
  return _objectsIndex.at(_currentObjectIndex);
}

int UniqueValueRandomizer::GetIndex() {
  if (_max < 1) throw std::out_of_range("There is no index to pick");
  if (_max == 1 || _currentId >= _max) return _currentId = Random::Range(0, _max);
  // A step of 1 to `_max - 1` cannot come full circle: from 3 of 5, a step of 4 gives 7 % 5 = 2.
  return _currentId = (_currentId + Random::Range(1, _max)) % _max;
}

}  // namespace VezodOdod::CoreFramework
