/*
 * Writes parameters back into an animator when one of its states is entered or left. The base
 * class receives both hooks and forwards the chosen one to UpdateParameter, where each subclass
 * writes fixed values, triggers or a random int. The random setters remember their last value
 * between visits, which is how they avoid or limit repeats.
 */
#include "games/cooking/characters/ParameterSetters.h"

namespace Cooking {

namespace {

// Below `bound`; 0 when only 0 can come.
int Draw(int bound) { return bound > 1 ? Random::Range(0, bound) : 0; }

// A draw other than `previous`, where there is another value to draw.
int DrawOtherThan(int bound, int previous) {
  // With a single possible value, the loop below would never find another.
  if (bound <= 1) return 0;
  // A `previous` of -1, as before the first draw, equals no value, so the first draw stands.
  int value = Draw(bound);
  while (value == previous) value = Draw(bound);
  return value;
}

}  // namespace

void ParameterBaseSetter::OnStateEnter(Animator& animator, const AnimatorStateInfo& state,
                                       int layer) {
  // OnStateExit makes the opposite test, so one visit to a state updates the parameters on entry
  // or on exit, not both.
  if (_stateEvent == StateMachineBehaviorEvent::OnEnter) UpdateParameter(animator, state, layer);
}

void ParameterBaseSetter::OnStateExit(Animator& animator, const AnimatorStateInfo& state,
                                      int layer) {
  if (_stateEvent == StateMachineBehaviorEvent::OnExit) UpdateParameter(animator, state, layer);
}

void BoolParametersSetter::UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) {
  // Entries are written in list order, so the later of two with the same name holds.
  for (const BoolParameter& parameter : _parameters)
    animator.SetBool(parameter.name, parameter.value);
}

void FloatParametersSetter::UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) {
  for (const FloatParameter& parameter : _parameters)
    animator.SetFloat(parameter.name, parameter.value);
}

void IntParametersSetter::UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) {
  for (const IntParameter& parameter : _parameters)
    animator.SetInt(parameter.name, parameter.value);
}

void TriggerParametersSetter::UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) {
  for (const BoolParameter& parameter : _parameters)
    parameter.value ? animator.SetTrigger(parameter.name) : animator.ResetTrigger(parameter.name);
}

void RandomIntParameterSetter::UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) {
  // The bound itself is never drawn: 3 gives 0, 1 or 2, and after a 1 the unique draw leaves 0 or
  // 2.
  int value = _requiresUnique ? DrawOtherThan(_parameter.value, _previousRandomIndex)
                              : Draw(_parameter.value);
  animator.SetInt(_parameter.name, value);
  _randomIndex = _previousRandomIndex = value;
}

void NonRepeatableIntParameterSetter::UpdateParameter(Animator& animator, const AnimatorStateInfo&,
                                                      int) {
  int value = Draw(_parameter.value);
  // The count holds repeats, not appearances. With a maximum of 2 and draws of 1, 1, 1, the first
  // sets it to 0, the second raises it to 1 and stays, and the third reaches 2 and is replaced by
  // another value.
  if (value != _previousRandomIndex) {
    _currentRepeatCount = 0;
  } else if (++_currentRepeatCount >= _maxRepeatCount) {
    value = DrawOtherThan(_parameter.value, _previousRandomIndex);
    _currentRepeatCount = 0;
  }
  animator.SetInt(_parameter.name, value);
  // Keeps the value actually written, so a replacement counts as the first of its own run.
  _previousRandomIndex = value;
}

}  // namespace Cooking
