/*
 * Runs endless move and turn tweens on an object and pushes its animators out of their default
 * state. Enabling works out the end position, sets the angles back, starts the tweens whose time
 * is above 0 and then goes through the animators. The derived class at the end wraps this with a
 * saved pose, taken before the base changes anything and put back after the base has stopped the
 * move.
 */
#include "games/vehicles/selection/OnSelectionSceneAnimation.h"

#include <algorithm>

#include "engine/animation/StateMachine.h"

namespace Vehicles::SceneSelection {

void OnSelectionSceneAnimation::OnEnable() {
  Vec3 local = Object().LocalPosition();
  // Taken from where the object stands at this moment, so each enabling aims from the current
  // place.
  _endPosition = Vec2(local) + _moveOffset;
  // Begins one whole `_rotation` behind: resting at 0 with a rotation of 10, it starts from -10.
  Object().SetLocalAngles(Object().LocalAngles() - _rotation);
  if (_rotationTime > 0) StartRotation();
  if (_moveTime > 0) StartMove();
  SetAnimatorsState(true);
}

void OnSelectionSceneAnimation::OnDisable() { _moveTween.Kill(); }

void OnSelectionSceneAnimation::StartRotation() {
  // An earlier turn is ended first, so two tweens do not write the same angles.
  _rotateTween.Kill();
  _rotateTween = Tweens::LocalRotate(&Object(), _rotation, _rotationTime)
                     .Ease(_rotationEaseType)
                     .Loops(Forever, _rotationLoopType)
                     .OnComplete(this, &OnSelectionSceneAnimation::StartRotation);
}

void OnSelectionSceneAnimation::StartMove() {
  _moveTween.Kill();
  _moveTween = Tweens::LocalMove(&Object(), {_endPosition, 0}, _moveTime)
                   .Ease(_moveEaseType)
                   .Loops(Forever, _moveLoopType);
}

void OnSelectionSceneAnimation::SetAnimatorsState(bool value) {
  for (const Ref<Animator>& animator : _animators) {
    if (!animator) {
      Log::Warning("Animator not found. Script disabled: {}", Object().Name());
      // One empty entry ends the loop: the animators before it stay started, those after it are
      // not touched.
      SetEnabled(false);
      return;
    }
    animator->SetEnabled(value);
    StartAnimation(animator);
  }
}

void OnSelectionSceneAnimation::StartAnimation(Ref<Animator> animator) {
  if (!animator || !animator->Machine()) return;
  const auto& parameters = animator->Machine()->Parameters();
  for (int i = 0; i < std::ssize(parameters); ++i) {
    // Parameters are matched by name but passed on by index, which SetParameter looks up in the
    // same machine.
    if (std::ranges::find(_parameters, parameters[i].name) != _parameters.end()) {
      SetParameter(animator, i);
    }
  }
}

void OnSelectionSceneAnimation::SetParameter(Ref<Animator> animator, int paramIndex) {
  using Kind = StateMachine::Parameter::Kind;
  const auto& parameters = animator->Machine()->Parameters();
  if (paramIndex < 0 || paramIndex >= std::ssize(parameters)) return;
  const StateMachine::Parameter& parameter = parameters[paramIndex];
  // A default of 0 becomes true, any other default becomes false.
  if (parameter.kind == Kind::Bool) animator->SetBool(parameter.name, parameter.initial == 0);
  if (parameter.kind == Kind::Trigger) animator->SetTrigger(parameter.name);
}

void OnSelectionSceneAnimation::KillAllTweens() {
  _moveTween.Kill();
  _rotateTween.Kill();
}

}  // namespace Vehicles::SceneSelection

namespace Vehicles::Planes::SceneSelection {

void OnSelectionSceneAnimation::OnEnable() {
  // Must come before the base call, which already shifts the angles.
  _initialPosition = Vec2(Object().LocalPosition());
  _initialRotation = Vec2(Object().LocalAngles());
  Vehicles::SceneSelection::OnSelectionSceneAnimation::OnEnable();
}

void OnSelectionSceneAnimation::OnDisable() {
  Vehicles::SceneSelection::OnSelectionSceneAnimation::OnDisable();
  // Restored after the base has killed the move tween, which could otherwise write over it.
  Object().SetLocalPosition({_initialPosition, 0});
  Object().SetLocalAngles({_initialRotation, 0});
}

}  // namespace Vehicles::Planes::SceneSelection
