// Two classes are called `Counter`; data says `Counters.Counter` or `FPS.Counter`.
#pragma once

#include <climits>

#include "kit/events/TypedEvents.h"
#include "kit/filters/Filters.h"

namespace VezodOdod::CoreFramework::inline CommonBehaviourModule {

// ResetToDefault comes from the base, so a holder of this interface can also start the count over.
struct ICountable : IResettableBehaviour {
  virtual void SetMaxValue(int maxValue) = 0;
  virtual void AddValue(int value) = 0;
};

struct ICounterBehaviour {
  virtual ~ICounterBehaviour() = default;
  virtual void Begin() = 0;
  virtual void End() = 0;
  virtual int GetCurrent() const = 0;
  virtual int GetMin() const = 0;
  virtual int GetMax() const = 0;
  virtual float GetAverage() const = 0;
};

class CastIntToFloat : public Component, public IValueSetter<int> {
 public:
  // The int turns into a float on its way into the event.
  void SetValue(int value) override { _floatValueDispatch(value); }

 private:
  OrrinFloatEvent _floatValueDispatch;

  ENGINE_COMPONENT(CastIntToFloat, Component, Fields(_floatValueDispatch), Operations(SetValue));
};

namespace Counters {

// Raises `valueChanged` below its limit, and `counted` at every addition from the limit on.
class Counter : public Component, public ICountable {
 public:
  // Raises no event and keeps the count. A new limit shows its effect at the next permitted
  // addition, even if the count is already past it.
  void SetMaxValue(int maxValue) override { _maxValue = maxValue; }
  void AddValue(int value) override;
  // Skips the filter, raises nothing and leaves the limit as it is.
  void ResetToDefault() override { _currentValue = 0; }

 private:
  // Asked before each addition. A refused value is dropped, not kept for later.
  Ref<IFilterBehaviour> _changerFilter;
  OrrinIntEvent _valueChanged, _counted;
  // With the default limit of 0, the first addition of a positive value already raises counted.
  int _maxValue = 0, _currentValue = 0;

  ENGINE_COMPONENT(Counter, Component, Fields(_changerFilter, _valueChanged, _counted, _maxValue),
                   Operations(SetMaxValue, AddValue, ResetToDefault));
};

// Keeps a limit in an asset, so that several counters can share it.
class CounterData : public ConfigAsset {
 public:
  int GetMaxValue() const { return _maxValue; }

 private:
  int _maxValue = 0;

  ENGINE_TYPE(CounterData, ConfigAsset, Fields(_maxValue));
};

class CounterDataSetter : public Component {
 public:
  // Copies the limit at the moment of the call. The counter does not follow the asset, so a later
  // change there needs another call.
  void SetValue() { _counter->SetMaxValue(_counterData->GetMaxValue()); }

 private:
  Ref<ICountable> _counter;
  Config<CounterData> _counterData;

  ENGINE_COMPONENT(CounterDataSetter, Component, Fields(_counter, _counterData),
                   Operations(SetValue));
};

}  // namespace Counters

namespace FPS {

// Measures frames per real second, once in every `updateTime`.
class Counter : public Component, public ICounterBehaviour, public IResettableBehaviour {
 public:
  void Begin() override;
  // Stops the measuring but keeps the figures, which can still be read afterwards.
  void End() override { StopRoutines(); }
  // Replaces the whole struct, the number of samples included, so the average starts afresh too.
  void ResetToDefault() override { _rates = {}; }

  int GetCurrent() const override { return _rates.current; }
  int GetMin() const override { return _rates.min; }
  int GetMax() const override { return _rates.max; }
  float GetAverage() const override { return _rates.average; }

 private:
  Task<> Measure();

  float _updateTime = 0.5f;
  struct {
    // The extremes start at the opposite ends of int, so the first measurement replaces both.
    // Until then GetMin and GetMax return these bounds.
    int count = 0, current = 0, min = INT_MAX, max = INT_MIN;
    float average = 0;
  } _rates;

  ENGINE_COMPONENT(Counter, Component, Fields(_updateTime), Operations(Begin, End, ResetToDefault));
};

// Raises a counter's figures as text.
class Visualizer : public Component {
 public:
  // Reads the counter only when called, so it has to be wired to something that repeats if the
  // text is to keep up.
  void UpdateValues();

 private:
  Ref<ICounterBehaviour> _counter;
  OrrinStringEvent _currentUpdated, _averageUpdated, _minUpdated, _maxUpdated;

  ENGINE_COMPONENT(Visualizer, Component,
                   Fields(_counter, _currentUpdated, _averageUpdated, _minUpdated, _maxUpdated),
                   Operations(UpdateValues));
};

}  // namespace FPS
}  // namespace VezodOdod::CoreFramework::inline CommonBehaviourModule
