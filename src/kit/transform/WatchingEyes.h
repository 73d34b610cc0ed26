// Eyes whose pupils follow something: each pupil is pulled by a position constraint after a point
// that slides on an ellipse round its eye's centre, towards the target (`Gaze`). A game's eyes
// derive from it, choose what they look at and when, and keep their own names.
#pragma once

#include "engine/animation/Constraints.h"
#include "engine/tween/Tween.h"
#include "kit/Kit.h"
#include "kit/transform/Gaze.h"

namespace VezodOdod::CoreFramework::inline TransformModule {

struct WatchingObject {
  // The centre of an eye, and the point that its pupil follows.
  Ref<SceneObject> pointParent, point;

  ENGINE_RECORD(WatchingObject, Fields(pointParent, point));
};

class WatchingEyesCore : public Component {
 public:
  static constexpr float WeightSeconds = 0.5f;

  void ToggleConstraints(bool newState);
  // Every constraint's weight glides there; `onComplete` runs once a constraint.
  void ChangeConstraintsWeight(float newValue, float duration, Callback<> onComplete);

 protected:
  // Weights at 0, constraints off.
  void InitializeConstraints();
  // One frame: every eye's point moves `_speed` a second of the way to where the target is seen.
  void WatchTarget(const SceneObject& target, const Gaze& gaze);
  // One step: every eye's point goes `share` of the way to where `target` is seen.
  void WatchPosition(Vec3 target, const Gaze& gaze, float share);
  void OnDestroy() override;

  float _speed = 1;
  float _eccentricity = 1;
  std::vector<Ref<PositionConstraint>> _positionConstraints;
  std::vector<WatchingObject> _watchingObjects;
  float _angleInRadians = 0;
  std::vector<Tween> _weightTweeners;

  ENGINE_COMPONENT(WatchingEyesCore, Component,
                   Fields(_speed, _eccentricity, _positionConstraints, _watchingObjects));
};

}  // namespace VezodOdod::CoreFramework::inline TransformModule
