/*
 * Forwards one-argument calls to an animator, taking whatever else a call needs from the
 * component's fields.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace VelmoCore::Utils {

// Lets events and clips, which pass one argument, set an animator's parameters.
class AnimatorEventsMediator : public Component {
  // The single argument is spent on the name, so the value is fixed at true. Nothing here sets it
  // back to false.
  void SetBool(const std::string& var) { _animator->SetBool(var, true); }
  void SetInteger(int value) { _animator->SetInt(_integerParameterName, value); }
  // Takes a whole number, which becomes a float: 3 is set as 3.0.
  void SetFloat(int value) { _animator->SetFloat(_floatParameterName, value); }
  void SetTrigger(const std::string& parameter) { _animator->SetTrigger(parameter); }

  std::string _integerParameterName, _floatParameterName;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(AnimatorEventsMediator, Component,
                   Fields(_integerParameterName, _floatParameterName, _animator),
                   Operations(SetBool, SetInteger, SetFloat, SetTrigger));
};

}  // namespace VelmoCore::Utils
