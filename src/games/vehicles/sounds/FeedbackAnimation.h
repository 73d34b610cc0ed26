// A short pulse of an object's scale through a few sizes, to answer a tap.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/curves/Curve.h"

namespace Vehicles {

class FeedbackAnimation : public Component {
 public:
  // Calls `onStart` at once and `callback` when the pulse is over; a pulse under way is cut off.
  void PlayFeedback(Callback<> callback = {}, Callback<> onStart = {});
  void Pulse() { PlayFeedback(); }

 private:
  void OnCreate() override;
  void OnDestroy() override { _feedbackSequence.Kill(); }

  // Empty for its own object.
  Ref<SceneObject> _targetTransform;
  std::vector<Vec3> _scalePoints;
  bool _endWithStartScale = true;
  Vec3 _startScale{1};
  // Over the whole pulse; without keys, evenly.
  Curve _feedbackEaseCurve;
  float _feedbackDuration = 0.3f;
  Tween _feedbackSequence;

  ENGINE_COMPONENT(FeedbackAnimation, Component,
                   Fields(_targetTransform, _scalePoints, _endWithStartScale, _feedbackEaseCurve,
                          (_feedbackDuration, AtLeast(0))),
                   Operations(Pulse));
};

}  // namespace Vehicles
