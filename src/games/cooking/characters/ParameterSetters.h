// Behaviours that a character's animation states carry to change the machine's own parameters when
// the state is entered or left: fixed values, triggers, and random variants.
#pragma once

#include "engine/animation/Animator.h"
#include "kit/Kit.h"

namespace Cooking {

enum class StateMachineBehaviorEvent { OnEnter = 0, OnExit = 1 };

struct BoolParameter {
  std::string name;
  bool value = false;
  ENGINE_RECORD(BoolParameter, Fields((name, "name"), (value, "value")));
};

struct FloatParameter {
  std::string name;
  float value = 0;
  ENGINE_RECORD(FloatParameter, Fields((name, "name"), (value, "value")));
};

struct IntParameter {
  std::string name;
  int value = 0;
  ENGINE_RECORD(IntParameter, Fields((name, "name"), (value, "value")));
};

class ParameterBaseSetter : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  virtual void UpdateParameter(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;

 private:
  StateMachineBehaviorEvent _stateEvent = StateMachineBehaviorEvent::OnEnter;

  ENGINE_TYPE(ParameterBaseSetter, StateBehaviour, Fields(_stateEvent));
};

class BoolParametersSetter : public ParameterBaseSetter {
 public:
  void UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) override;

 private:
  std::vector<BoolParameter> _parameters;
  ENGINE_TYPE(BoolParametersSetter, ParameterBaseSetter, Fields(_parameters));
};

class FloatParametersSetter : public ParameterBaseSetter {
 public:
  void UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) override;

 private:
  std::vector<FloatParameter> _parameters;
  ENGINE_TYPE(FloatParametersSetter, ParameterBaseSetter, Fields(_parameters));
};

class IntParametersSetter : public ParameterBaseSetter {
 public:
  void UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) override;

 private:
  std::vector<IntParameter> _parameters;
  ENGINE_TYPE(IntParametersSetter, ParameterBaseSetter, Fields(_parameters));
};

// True sets the trigger of that name, false resets it.
class TriggerParametersSetter : public ParameterBaseSetter {
 public:
  void UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) override;

 private:
  std::vector<BoolParameter> _parameters;
  ENGINE_TYPE(TriggerParametersSetter, ParameterBaseSetter, Fields(_parameters));
};

// Sets the int `parameter.name` to a draw below `parameter.value`, with `requiresUnique` never the
// last draw again. A bound of 1 or less always gives 0.
class RandomIntParameterSetter : public ParameterBaseSetter {
 public:
  void UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) override;

 private:
  bool _requiresUnique = true;
  IntParameter _parameter;
  int _previousRandomIndex = -1, _randomIndex = -1;

  ENGINE_TYPE(RandomIntParameterSetter, ParameterBaseSetter, Fields(_requiresUnique, _parameter));
};

// Like the random setter, but one value comes at most `maxRepeatCount` times in a row (once for a
// count of 1 or less). A bound of 1 or less always gives 0.
class NonRepeatableIntParameterSetter : public ParameterBaseSetter {
 public:
  void UpdateParameter(Animator& animator, const AnimatorStateInfo&, int) override;

 private:
  int _maxRepeatCount = 0;
  IntParameter _parameter;
  int _currentRepeatCount = 0, _previousRandomIndex = -1;

  ENGINE_TYPE(NonRepeatableIntParameterSetter, ParameterBaseSetter,
              Fields(_maxRepeatCount, _parameter));
};

}  // namespace Cooking
