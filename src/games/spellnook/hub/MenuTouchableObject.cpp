/*
 * Shows, hides and resets the hub's tappable things, and adds the floating kind that drifts
 * upwards and pops. An object records its place and hides itself on its first frame, `InitObject`
 * brings it back fresh, and `DisableObject` hides it after a delay. Derived classes stop their own
 * tweens through `ScheduleCleanUp`, which waits equally long.
 */
#include "games/spellnook/hub/MenuTouchableObject.h"

namespace Spellnook::Gameplay::Menu {
namespace {

const AnimationName Tap = "Tap";

}  // namespace

void MenuTouchableObject::OnFirstFrame() {
  _initialPosition = Object().Position();
  Object().SetActive(false);
}

void MenuTouchableObject::OnDestroy() {
  _delayedCallTween.Kill();
  Unsubscribe();
}

void MenuTouchableObject::Subscribe() {
  // `DisableObject` is virtual, so the signal reaches the derived class's version, with its extra
  // clean-up.
  Signals::Get<HeroAnimationEndSignal>().AddListener(this, &MenuTouchableObject::DisableObject);
}

void MenuTouchableObject::Unsubscribe() {
  Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &MenuTouchableObject::DisableObject);
}

void MenuTouchableObject::InitObject() {
  // Undoes what the last showing left behind: a moved object, a collider switched off by a tap,
  // and an animator stopped midway.
  Object().SetPosition(_initialPosition);
  Object().SetActive(true);
  if (_collider) _collider->SetEnabled(true);
  if (_animator) {
    _animator->SetEnabled(true);
    _animator->Rebind();
  }
}

void MenuTouchableObject::DisableObject() {
  if (!Object().IsActiveSelf()) return;
  // A repeated call starts the wait again, leaving one pending hide.
  _delayedCallTween.Kill();
  _delayedCallTween = Tweens::DelayedCall(_disableCallDelay, this, [this] {
    Object().SetActive(false);
    if (_collider) _collider->SetEnabled(false);
    if (_animator) _animator->SetEnabled(false);
  });
}

void MenuTouchableObject::OnTapAction() {
  // One tap a showing: the collider stays off until `InitObject` turns it on.
  if (_collider) _collider->SetEnabled(false);
}

void MenuTouchableObject::ScheduleCleanUp(Tween& pending, std::function<void()> cleanUp) {
  // Works when called after the base `DisableObject`, because that merely schedules the hiding and
  // the object is still active here. `pending` is the caller's own tween, so it does not displace
  // the pending hide.
  if (!Object().IsActiveSelf()) return;
  pending.Kill();
  pending = Tweens::DelayedCall(_disableCallDelay, this, std::move(cleanUp));
}

std::vector<Vec3> PickPath(const std::vector<Ref<LineRenderer>>& lines) {
  if (lines.empty()) return {};
  const LineRenderer& line = *Random::Pick(lines);
  std::vector<Vec3> points = line.Points();
  // Points kept relative to the line are turned into world positions: (1, 0, 0) on an unrotated,
  // unscaled line at (10, 2, 0) becomes (11, 2, 0). The list is a copy, so the line keeps its own
  // points.
  if (!line.UsesWorldSpace())
    for (Vec3& point : points) point = line.Object().TransformPoint(point);
  return points;
}

void HideLines(const std::vector<Ref<LineRenderer>>& lines) {
  for (const Ref<LineRenderer>& line : lines)
    if (line) line->Object().SetActive(false);
}

void MenuTouchableObject::ShowParticles(const std::vector<Ref<ParticleSystem>>& particles,
                                        bool shown) {
  for (const Ref<ParticleSystem>& system : particles) {
    if (!system) continue;
    // The object is activated before `Play`, since an inactive one would not show the burst.
    system->Object().SetActive(shown);
    if (shown) system->Play();
  }
}

// --- Balloons and bubbles ---

void MenuTouchableFloatingType::OnFirstFrame() {
  MenuTouchableObject::OnFirstFrame();
  for (const Ref<ParticleSystem>& system : _particles)
    if (system) system->Object().SetActive(false);
  Subscribe();
}

void MenuTouchableFloatingType::OnDestroy() {
  Tweens::Kill(&Object());
  _cleanUpTween.Kill();
  MenuTouchableObject::OnDestroy();
}

void MenuTouchableFloatingType::InitObject() {
  MenuTouchableObject::InitObject();
  // Drawn anew for each showing, so repeated flights differ in sway and speed.
  _distanceX = Random::Range(_minMaxDistanceX.x, _minMaxDistanceX.y);
  _duration.x = Random::Range(_minMaxAnimationDurationX.x, _minMaxAnimationDurationX.y);
  _duration.y = Random::Range(_minMaxAnimationDurationY.x, _minMaxAnimationDurationY.y);
  StartAnimation();
}

void MenuTouchableFloatingType::StartAnimation() {
  // The sideways loop has no end of its own, so an earlier one would otherwise run alongside the
  // new one. From x 3 with a distance of 2, it swings between 3 and 5, to one side of the start.
  Tweens::Kill(&Object());
  Tweens::MoveX(&Object(), _initialPosition.x + _distanceX, _duration.x)
      .Ease(Ease::InOutSine)
      .Loops(Forever, LoopType::BackAndForth);
  // What reaches the top pops by itself, tapped or not.
  Tweens::MoveY(&Object(), _initialPosition.y + _distanceY, _duration.y)
      .Ease(Ease::Linear)
      .OnComplete(this, [this] { OnTapAction(); });
}

void MenuTouchableFloatingType::OnTapAction() {
  MenuTouchableObject::OnTapAction();
  if (_animator) _animator->SetTrigger(Tap);
  ShowParticles(_particles, true);
}

void MenuTouchableFloatingType::DisableObject() {
  MenuTouchableObject::DisableObject();
  ScheduleCleanUp(_cleanUpTween, [this] {
    // Hides the burst and ends the endless sway, so the next showing starts without either.
    ShowParticles(_particles, false);
    Tweens::Kill(&Object());
  });
}

}  // namespace Spellnook::Gameplay::Menu
