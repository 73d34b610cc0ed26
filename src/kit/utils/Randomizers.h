// The rules by which pools and games pick the next of several things.
#pragma once

#include <vector>

#include "kit/Kit.h"

namespace VezodOdod::CoreFramework::inline UtilsModule {

struct IRandomizer {
  virtual ~IRandomizer() = default;
  virtual void SetMax(int max) = 0;
  // Below the maximum.
  virtual int GetIndex() = 0;
};

class MinMaxValueRandomizer : public Component, public IRandomizer {
 public:
  void SetMax(int max) override { _maxValue = max; }
  int GetIndex() override { return Random::Range(_minValue, _maxValue); }

 private:
  int _minValue = 0, _maxValue = 1;

  ENGINE_COMPONENT(MinMaxValueRandomizer, Component, Fields(_minValue, _maxValue),
                   Operations(SetMax));
};

// The index after `index`, or 0 after the last of `count`.
constexpr int NextInTurn(int index, int count) { return index + 1 < count ? index + 1 : 0; }

// Counts up, and starts over.
class SequencedValueRandomizer : public Component, public IRandomizer {
 public:
  void SetMax(int max) override;
  int GetIndex() override {
    return _currentObjectIndex = NextInTurn(_currentObjectIndex, _maxValue);
  }

 private:
  int _maxValue = 0, _currentObjectIndex = -1;

  ENGINE_COMPONENT(SequencedValueRandomizer, Component, Fields(_maxValue, _currentObjectIndex),
                   Operations(SetMax));
};

// Repeats one shuffled order. Its range only grows: after a smaller maximum, the old indexes still
// come.
class SequencedValueWithShuffleRandomizer : public Component, public IRandomizer {
 public:
  void SetMax(int max) override;
  int GetIndex() override;

 private:
  int _currentObjectIndex = -1;
  std::vector<int> _objectsIndex{0};

  ENGINE_COMPONENT(SequencedValueWithShuffleRandomizer, Component,
                   Fields(_currentObjectIndex, _objectsIndex), Operations(SetMax));
};

// Never the same twice in a row, and never 0 first, unless there is no other.
class UniqueValueRandomizer : public Component, public IRandomizer {
 public:
  void SetMax(int max) override { _max = max; }
  int GetIndex() override;

 private:
  int _currentId = 0, _max = 0;

  ENGINE_COMPONENT(UniqueValueRandomizer, Component, Fields(_currentId, _max), Operations(SetMax));
};

}  // namespace VezodOdod::CoreFramework::inline UtilsModule
