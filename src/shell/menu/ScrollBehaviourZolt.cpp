/*
 * Sizes the ring's platforms by their distance from the middle, and turns a release into a coast
 * of two stretches, the second started by the end of the first, before CompleteMove ends the
 * motion.
 */
#include "shell/menu/ScrollBehaviourZolt.h"

void CustomRoundScrollScaler::UpdateScrollObjectsScale() {
  constexpr float SharePerPass = 0.4f;
  for (const auto& platform : _childObjects) {
    SceneObject& shown = *platform->Child(0);
    float loss = std::abs(shown.Position().x) / _distanceBetweenObjects * MinObjectSize;
    // With sizes from 0.5 to 1, a platform half a spacing away loses 0.25 and aims at 0.75.
    float target = Clamp(MaxObjectSize - loss, MinObjectSize, MaxObjectSize);
    // Each pass covers 0.4 of the gap that is left: from 0.5 towards 1 it goes to 0.7, then 0.82.
    shown.SetLocalScale(Vec3(Lerp(shown.LocalScale().x, target, SharePerPass)));
  }
}

void ScrollBehaviourZolt::SetInitialScale(int id, float value) {
  _childObjects[id]->Child(0)->SetLocalScale(Vec3(value));
}

void ScrollBehaviourZolt::OnInertialScroll() {
  // Of the first stretch's speed and length.
  constexpr float TailSpeed = 0.05f, TailLength = 0.3f;

  const auto& settings = *_scrollConfiguration;
  float step = ReleaseStep();
  float speed = step * settings.ClampSpeedValue();
  if (float limit = settings.InertiaRestriction(); std::abs(speed) > limit) {
    speed = std::copysign(limit, speed);
    // Cut along with the speed, so that the duration below fits the limited speed. The sign may
    // go, as only the size of the step is used from here on.
    step = limit / settings.ClampSpeedValue();
  }
  float seconds = settings.ClampInertiaDelayValue() * std::abs(step);
  Coast(speed, speed * TailSpeed, seconds).OnComplete(this, [this, speed, seconds] {
    OnCompleteInertia(speed * TailSpeed, seconds * TailLength);
  });
}

void ScrollBehaviourZolt::OnCompleteInertia(float speed, float delay) {
  Coast(speed, 0, delay).OnComplete(this, [this] { CompleteMove(); });
}
