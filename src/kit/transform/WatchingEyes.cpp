/*
 * Moves the points that pupils follow, and separately controls how strongly the constraints pull.
 * The eye list and the constraint list are walked independently, so a null entry in one does not
 * disturb the other. Weight changes run over time in tween slots matched to constraints by index,
 * while the points advance by one step a call.
 */
#include "kit/transform/WatchingEyes.h"

#include "engine/tween/Tweens.h"

namespace VezodOdod::CoreFramework::inline TransformModule {

void WatchingEyesCore::ToggleConstraints(bool newState) {
  for (const Ref<PositionConstraint>& constraint : _positionConstraints)
    if (constraint) constraint->SetEnabled(newState);
}

void WatchingEyesCore::ChangeConstraintsWeight(float newValue, float duration,
                                               Callback<> onComplete) {
  _weightTweeners.resize(_positionConstraints.size());
  for (size_t i = 0; i < _positionConstraints.size(); ++i) {
    Ref<PositionConstraint> constraint = _positionConstraints[i];
    // Killed before the null check, so that an empty slot keeps no old tween and a new one does
    // not compete with it for the weight.
    _weightTweeners[i].Kill();
    if (!constraint) continue;
    _weightTweeners[i] =
        Tweens::To(constraint, &Constraint::Weight, &Constraint::SetWeight, newValue, duration)
            .Ease(Ease::InOutSine);
    if (onComplete) _weightTweeners[i].OnComplete(onComplete);
  }
}

void WatchingEyesCore::InitializeConstraints() {
  for (const Ref<PositionConstraint>& constraint : _positionConstraints)
    if (constraint) constraint->SetWeight(0);
  _weightTweeners.assign(_positionConstraints.size(), Tween());
  ToggleConstraints(false);
}

void WatchingEyesCore::WatchTarget(const SceneObject& target, const Gaze& gaze) {
  // With speed 2, a 0.1 s frame gives a share of 0.2. A 0.8 s frame gives 1.6, cut to 1 so that
  // the point lands on its goal instead of passing it.
  WatchPosition(target.Position(), gaze, Clamp(Time::Delta() * _speed, 0.f, 1.f));
}

void WatchingEyesCore::WatchPosition(Vec3 target, const Gaze& gaze, float share) {
  for (const WatchingObject& eye : _watchingObjects) {
    if (!eye.pointParent || !eye.point) continue;
    Vec3 centre = eye.pointParent->Position();
    _angleInRadians = Gaze::Angle(centre, target);
    eye.point->SetPosition(
        Gaze::Step(eye.point->Position(), gaze.Goal(centre, _angleInRadians), share));
  }
}

void WatchingEyesCore::OnDestroy() {
  for (Tween& tween : _weightTweeners) tween.Kill();
}

}  // namespace VezodOdod::CoreFramework::inline TransformModule
