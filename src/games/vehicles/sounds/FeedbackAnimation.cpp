/*
 * Runs one pulse as a chain of scale tweens held in a single sequence, so that a new call or the
 * object's end can cut it short.
 */
#include "games/vehicles/sounds/FeedbackAnimation.h"

namespace Vehicles {

void FeedbackAnimation::OnCreate() {
  if (!_targetTransform) _targetTransform = &Object();
  _startScale = _targetTransform->LocalScale();
}

void FeedbackAnimation::PlayFeedback(Callback<> callback, Callback<> onStart) {
  onStart();
  _feedbackSequence.Kill();
  if (!_targetTransform) return;
  int steps = static_cast<int>(_scalePoints.size()) + (_endWithStartScale ? 1 : 0);
  if (steps == 0) return callback();
  // The duration is shared out equally: 0.3 s over two points and the return makes three steps of
  // 0.1 s. The check above keeps the divisor from being zero.
  float step = _feedbackDuration / steps;
  engine::Sequence pulse = Tweens::Sequence();
  for (Vec3 scale : _scalePoints) pulse.Append(Tweens::Scale(_targetTransform, scale, step));
  if (_endWithStartScale) pulse.Append(Tweens::Scale(_targetTransform, _startScale, step));
  if (_feedbackEaseCurve.keys.empty()) {
    pulse.Ease(engine::Ease::Linear);
  } else {
    pulse.Ease([curve = _feedbackEaseCurve](float t) { return curve.Evaluate(t); });
  }
  _feedbackSequence = pulse.OnComplete(std::move(callback));
}

}  // namespace Vehicles
