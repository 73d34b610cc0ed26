#include "games/boats/boat/BoatFloat.h"

#include "games/boats/boat/BoatDrag.h"
#include "games/boats/boat/BoatSounds.h"

namespace Boats {

void BoatFloat::OnEnable() {
  if (TouchTargetDispatcher::Instance)
    TouchTargetDispatcher::Instance->AddTargetedDelegate(Ref<ITouchTarget>(this), 1, false);
}

void BoatFloat::OnDisable() {
  // The push is this sea's: a finger that has not lifted when the sea goes (the finish loads the
  // garage under it) must not go on pushing, nor keep the next voyage's sea from taking a finger.
  EndPush();
  if (TouchTargetDispatcher::Instance)
    TouchTargetDispatcher::Instance->RemoveDelegate(Ref<ITouchTarget>(this));
}

void BoatFloat::OnDestroy() { OnDisable(); }

bool BoatFloat::BoatFree() const {
  BoatDrag* boat = BoatDrag::Current();
  return boat && boat->isTouchable() && !boat->isDraging();
}

bool BoatFloat::TouchBegan(Vec2 position, int fingerId) {
  // At an open island the boat stays moored: the fingers there play the island's games.
  if (Floating || _waiting || IslandShared::opened) return false;
  BoatDrag* boat = BoatDrag::Current();
  if (!boat || boat->isDraging()) return false;
  _fingerId = fingerId;
  _waitingAt = position;
  // Held while the boat is not the child's to push (a bubble carries it, it runs out of its
  // garage), the finger pushes as soon as it is: a child who holds on never finds the sea dead.
  if (!boat->isTouchable()) {
    _waiting = true;
    return true;
  }
  StartPush(position);
  return true;
}

void BoatFloat::StartPush(Vec2 position) {
  _waiting = false;
  UseCalcForce(position);
  Floating = true;
  if (const auto& body = BoatDrag::Current()->Rigid()) body->SetFreezeRotation(true);
  _beganTime = Time::Now();
}

void BoatFloat::TouchMoved(Vec2 position, int fingerId) {
  if (fingerId == _fingerId) _waitingAt = position;
  if (fingerId == _fingerId || BoatFree()) UseCalcForce(position);
}

void BoatFloat::TouchEnded(Vec2 position, int fingerId) {
  if (fingerId == _fingerId) _waiting = false;
  if (fingerId != _fingerId && !BoatFree()) {
    Floating = false;
    return;
  }
  EndPush();
  BoatDrag* boat = BoatDrag::Current();
  if (boat && !boat->isDraging() && boat->Rigid()) boat->Rigid()->SetFreezeRotation(false);
}

void BoatFloat::EndPush() {
  _waiting = false;
  _touchLeftOrRight = 0;
  accelerate = breaks = false;
  Floating = false;
}

void BoatFloat::TouchClick(Vec2 position, int fingerId) {
  if (!BoatFree()) return;
  if (const auto& body = BoatDrag::Current()->Rigid()) {
    body->SetVelocity({body->Velocity().x * TapBrake, body->Velocity().y});
  }
}

void BoatFloat::CalcForce(Vec2 touchPoint) {
  BoatDrag* boat = BoatDrag::Current();
  Ref<Camera> camera = Camera::Main();
  if (!boat || !camera) return;
  const float x = camera->ScreenToWorld({touchPoint, 0}).x;
  force = std::clamp((x - boat->Object().Position().x) / FullForceDistance, -1.f, 1.f);
  if (boat->HasMotor()) {
    currentTouchPosition = std::min(std::abs(force), 1.f);
    _touchLeftOrRight = force >= 0 ? 1 : -1;
  }
}

void BoatFloat::UseCalcForce(Vec2 position) {
  BoatDrag* boat = BoatDrag::Current();
  if (!boat) return;
  if (!boat->HasMotor() || (boat->Sounds() && boat->Sounds()->EngineStarted())) {
    CalcForce(position);
  }
}

void BoatFloat::OnPhysicsStep() {
  if (!BoatFree()) return;
  if (_waiting && !IslandShared::opened) StartPush(_waitingAt);
  BoatDrag* boat = BoatDrag::Current();
  const auto& body = boat->Rigid();
  if (!body) return;
  const Vec2 v = body->Velocity();
  if (Floating && body->Type() != BodyType::Kinematic && std::abs(v.x) < maxVelocity) {
    const float ramp =
        std::clamp(static_cast<float>(Time::Now() - _beganTime) / accDuration, 0.f, 1.f);
    // The push's upward part is the body's own vertical speed, as the boat was tuned with.
    body->AddForce({force * forceFactor * ramp, v.y});
  }
  if (!boat->HasMotor()) return;
  if (v.x > MovingSpeed) _movingDirection = 1;
  if (v.x < -MovingSpeed) _movingDirection = -1;
  if (_touchLeftOrRight == 0) return;
  if (_touchLeftOrRight == _movingDirection) {
    accelerate = true, breaks = false;
  } else {
    breaks = true, accelerate = false;
  }
}

}  // namespace Boats
