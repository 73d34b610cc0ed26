/*
 * Adds to a limited count, and measures the frame rate in a routine whose figures are raised as
 * text on request.
 */
#include "kit/common/Counters.h"

namespace VezodOdod::CoreFramework {

void Counters::Counter::AddValue(int value) {
  if (!_changerFilter->IsPermitted()) return;
  // The sum is made before the test. With a limit of 3, adding 1 four times raises changed(1),
  // changed(2), counted(3) and counted(4).
  _currentValue += value;
  (_currentValue < _maxValue ? _valueChanged : _counted)(_currentValue);
}

void FPS::Counter::Begin() {
  // Ends a running measurement first, so that two loops never write to the same figures.
  End();
  ResetToDefault();
  StartRoutine(Measure());
}

Task<> FPS::Counter::Measure() {
  while (IsActiveAndEnabled()) {
    int64_t firstFrame = Time::Frame();
    double start = Time::RealNow();
    co_await Seconds(_updateTime);
    _rates.current = RoundToInt((Time::Frame() - firstFrame) / (Time::RealNow() - start));
    // A running mean that needs no history: rates of 60 and then 30 give 60, then 60 + (30 - 60) /
    // 2 = 45.
    _rates.average += (_rates.current - _rates.average) / ++_rates.count;
    _rates.min = std::min(_rates.min, _rates.current);
    _rates.max = std::max(_rates.max, _rates.current);
  }
}

void FPS::Visualizer::UpdateValues() {
  _currentUpdated(std::to_string(_counter->GetCurrent()));
  _averageUpdated(fmt::format("{}", _counter->GetAverage()));
  _minUpdated(std::to_string(_counter->GetMin()));
  _maxUpdated(std::to_string(_counter->GetMax()));
}

}  // namespace VezodOdod::CoreFramework
