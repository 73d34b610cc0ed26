// The idle life of an item in the row of vehicles: it bobs by `_moveOffset` and rocks by
// `_rotation`, back and forth for as long as it is enabled, and sets its animators going.
//
// A move or rotation time of 0 leaves that motion out. The planes' copy also puts the item back
// where it was when it is disabled, so that a row that is hidden and shown again does not drift.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Ease.h"

namespace Vehicles::SceneSelection {

class OnSelectionSceneAnimation : public Component {
 public:
  void StartAnimation(Ref<Animator> animator);
  // A bool parameter is set against its default; a trigger is fired.
  void SetParameter(Ref<Animator> animator, int paramIndex);
  void KillAllTweens();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartRotation();
  void StartMove();
  void SetAnimatorsState(bool value);

  std::vector<Ref<Animator>> _animators;
  std::vector<std::string> _parameters;
  Vec2 _moveOffset;
  float _moveTime = 0;
  engine::Ease _moveEaseType = engine::Ease::Linear;
  LoopType _moveLoopType = LoopType::BackAndForth;
  Vec3 _rotation;
  float _rotationTime = 0;
  engine::Ease _rotationEaseType = engine::Ease::OutQuad;
  LoopType _rotationLoopType = LoopType::BackAndForth;
  Vec2 _endPosition;
  Tween _moveTween, _rotateTween;

  ENGINE_COMPONENT(OnSelectionSceneAnimation, Component,
                   Fields(_animators, _parameters, _moveOffset, (_moveTime, AtLeast(0)),
                          _moveEaseType, _moveLoopType, _rotation, (_rotationTime, AtLeast(0)),
                          _rotationEaseType, _rotationLoopType),
                   Operations(KillAllTweens));
};

}  // namespace Vehicles::SceneSelection

namespace Vehicles::Planes::SceneSelection {

class OnSelectionSceneAnimation : public Vehicles::SceneSelection::OnSelectionSceneAnimation {
  void OnEnable() override;
  void OnDisable() override;

  Vec2 _initialPosition, _initialRotation;

  ENGINE_COMPONENT(OnSelectionSceneAnimation, Vehicles::SceneSelection::OnSelectionSceneAnimation);
};

}  // namespace Vehicles::Planes::SceneSelection
