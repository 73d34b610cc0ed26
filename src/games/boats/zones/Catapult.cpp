/*
 * Turns a dragged boat's closeness to the root into a bend, and its release into an impulse.
 * Entering the trigger records the boat, its half width and its direction, and sets the animator's
 * Draw bool; OnFrame works only while that bool is set. A throw and leaving the trigger both end
 * in ResetCatapult, which clears the bool and springs the bend back to 0.5.
 */
#include "games/boats/zones/Catapult.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/boat/BoatDrag.h"

namespace Boats {

void Catapult::OnFirstFrame() {
  play = GetComponent<Vehicles::Sound>();
  ResetCatapult();
}

bool Catapult::IsDrawn() const { return anim && anim->GetBool(_draw); }

void Catapult::ResetCatapult() {
  if (!anim) return;
  anim->SetBool(_draw, false);
  _tween.Kill();
  Animator* animator = &*anim;
  _tween = Tweens::Value<float>(this, anim->GetFloat(_bend), 0.5f, 2, [animator](float bend) {
             animator->SetFloat(_bend, bend);
           }).Ease(engine::Ease::OutElastic);
}

void Catapult::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != ConstantsBoat::boatTag || !anim) return;
  BoatDrag* boat = BoatDrag::Current();
  if (!boat || !boat->Rigid()) return;
  _boat = Ref<SceneObject>(&other.Object());
  _boatBody = boat->Rigid();
  const float vx = _boatBody->Velocity().x;
  if (std::abs(vx) > maxSpeed) return;
  directionFromLeftToRight = vx > 0;
  if (!boat->isDraging()) return;
  // A spring-back still running would write the same bend value as OnFrame.
  _tween.Kill();
  anim->SetBool(_draw, true);
  auto collider = _boat->GetComponent<Collider>();
  _boatSize = collider ? collider->WorldBounds().Extents().x * 2 : 0;
  _offset = _boatSize / 2;
}

void Catapult::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() == ConstantsBoat::boatTag) ResetCatapult();
}

// On the approach this equals half width / (distance to root + half width). From the left, with
// half width 1 and the root at x 10, a boat at 7 gives 0.25, at 9 gives 0.5 and at 10 gives 1.
float Catapult::Press() const {
  const float bx = _boat->Position().x, rx = root ? root->Position().x : Object().Position().x;
  const float a = directionFromLeftToRight ? bx - _offset : rx;
  const float b = directionFromLeftToRight ? rx : bx + _offset;
  const float t = a == b ? 0 : std::clamp((bx - a) / (b - a), 0.f, 1.f);
  return directionFromLeftToRight ? t : 1 - t;
}

void Catapult::OnFrame() {
  if (!IsDrawn() || !_boat) return;
  const float p = Press();
  const float s = directionFromLeftToRight ? 1 : -1;
  const float bend = anim->GetFloat(_bend);
  // Closes a tenth of the gap each frame; a full press aims at 0.7 from the left or 0.3 from the
  // right, so 0.5 first becomes 0.52.
  anim->SetFloat(_bend, bend + (0.5f + s * 0.2f * p - bend) * 0.1f);
  BoatDrag* boat = BoatDrag::Current();
  if (!boat || !boat->isDraging()) ApplyForce(p);
}

void Catapult::ApplyForce(float power) {
  const Vec2 impulse = Throw(power, directionFromLeftToRight);
  if (_boatBody) _boatBody->AddImpulse(impulse);
  if (_particleSystem) {
    _particleSystem->force =
        Vec3(Random::Range(1.5f, impulse.x), Random::Range(1.5f, impulse.y), 0);
    _particleSystem->Play();
  }
  if (play) play->PlaySoundClip2(0, 1);
  // Clearing Draw here stops OnFrame, so one release gives one throw.
  ResetCatapult();
}

}  // namespace Boats
