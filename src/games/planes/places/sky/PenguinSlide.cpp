/*
 * Throws a penguin off its slide by physics and then puts it back by hand. PenguinJump frees it
 * from its animator, pushes it and turns it over; touching the assigned snow collider leads to
 * Land, which stops it, leaves a copy and resets the original. `_penguins` keeps the copies until
 * DisableAllPenguins destroys them, and `_jumping` lets a switch-off mid-jump take the same reset.
 */
#include "games/planes/places/sky/PenguinSlide.h"

#include <algorithm>

namespace Planes::PenguinSlide {

void PenguinSlideJump::OnCreate() {
  _body = GetComponent<Body>();
  _collider = GetComponent<Collider>();
  _animator = GetComponent<Animator>();
  _startPosition = Object().LocalPosition();
  _startRotation = Object().LocalRotation();
}

void PenguinSlideJump::OnDestroy() { _rotate.Kill(); }

void PenguinSlideJump::OnDisable() {
  // Switched off mid-jump: it is back on its slide when its place comes round again.
  if (_jumping) ResetJumper();
}

float PenguinSlideJump::GetRandomForce() const {
  // A maximum below the minimum is raised to it: 20 and 5 give just 20.
  return Random::Range(minForce, std::max(minForce, maxForce));
}

void PenguinSlideJump::SwitchBodyType(bool dynamic) {
  if (_body) _body->SetType(dynamic ? BodyType::Dynamic : BodyType::Kinematic);
}

void PenguinSlideJump::PenguinJump() {
  _jumping = true;
  if (_collider) _collider->SetEnabled(true);
  if (_animator) _animator->SetEnabled(false);
  // The body's type is not changed here: SwitchBodyType is an operation of its own, and StandStill
  // makes the body kinematic again afterwards.
  if (_body) {
    Vec3 up = Object().Rotation() * Vec3(0, 1, 0);
    _body->AddImpulse(Vec2(up) * GetRandomForce());
  }
  Ref<SceneObject> self = &Object();
  _rotate.Kill();
  // The turn is done 0.6 seconds after the push, unless a landing cuts it short.
  _rotate = Tweens::Sequence()
                .AppendInterval(RotateDelay)
                .Append(Tweens::LocalRotate(self, {0, 0, LandedAngle}, RotateSeconds));
}

void PenguinSlideJump::OnTriggerEnter(Collider& other) {
  // The copies lying in the snow keep this component, switched off.
  if (!IsEnabled()) return;
  if (_snowCollider && &other == _snowCollider.Get()) Land();
}

void PenguinSlideJump::StandStill() {
  _rotate.Kill();
  SwitchBodyType(false);
  if (_body) {
    _body->SetVelocity({0, 0});
    _body->SetAngularVelocity(0);
  }
  if (_collider) _collider->SetEnabled(false);
}

void PenguinSlideJump::ResetJumper() {
  _jumping = false;
  StandStill();
  if (_animator) _animator->Rebind();
  // Its animation moves it from where it rests.
  Object().SetLocalPosition(_startPosition);
  Object().SetLocalRotation(_startRotation);
  if (_animator) {
    // A Hit still pending could otherwise act as soon as the animator runs again.
    _animator->ResetTrigger(Hit);
    _animator->SetEnabled(true);
  }
}

void PenguinSlideJump::Land() {
  StandStill();
  SceneObject& self = Object();
  Ref<SceneObject> fallen = Instantiate(
      &self, {.parent = self.Parent(), .position = self.Position(), .rotation = self.Rotation()});
  if (fallen) {
    // The copy only lies there.
    if (auto copy = fallen->GetComponent<PenguinSlideJump>()) copy->SetEnabled(false);
    if (auto animator = fallen->GetComponent<Animator>()) {
      animator->SetEnabled(true);
      animator->Play(FellDown);
    }
    _penguins.push(fallen);
  }
  ResetJumper();
}

void PenguinSlideJump::DisableAllPenguins() {
  while (!_penguins.empty()) {
    if (Ref<SceneObject> fallen = _penguins.top()) fallen->Destroy();
    _penguins.pop();
  }
}

}  // namespace Planes::PenguinSlide
