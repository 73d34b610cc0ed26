/*
 * Scene helpers that run from engine callbacks. The trigger part turns a stay into a fresh entry:
 * while the passer's flag is up, the stay handler lowers it and calls the virtual OnContactEnter,
 * so a derived trigger handles first and repeated entries in one place.
 */
#include "games/vehicles/track/Reusable.h"

namespace Vehicles::Reusable {

void CenterOfMass::OnCreate() {
  Ref<Body> body = GetComponent<Body>();
  if (!body) return;
  body->SetCenterOfMass(_centerOfMass ? Vec2(_centerOfMass->LocalPosition()) : _offset);
}

void DelayEvent::OnFirstFrame() {
  CallAfter(_delay, [this] { _onStart(); });
}

void InfinityMoving::OnPhysicsStep() {
  Vec3 position = Object().LocalPosition();
  position.x += xSpeed * Time::PhysicsStepSeconds;
  Object().SetLocalPosition(position);
}

}  // namespace Vehicles::Reusable

namespace Vehicles::Reusable::TriggerReenter {

namespace {

Ref<ITriggerReenter> ReenteringOf(Collider& other) {
  Ref<ITriggerReenter> reentering = other.Object().GetComponent<ITriggerReenter>();
  // The collider may sit on a different object from its body, so the body's object is asked
  // second.
  if (!reentering && other.GetBody())
    reentering = other.GetBody()->Object().GetComponent<ITriggerReenter>();
  return reentering;
}

}  // namespace

void RTrigger::OnContactEnter(Collider& other) {
  Ref<ITriggerReenter> reentering = ReenteringOf(other);
  if (reentering && reentering->CanReenterTrigger()) reentering->SetCanReenterTrigger(false);
}

void RTrigger::OnTriggerStay(Collider& other) {
  Ref<ITriggerReenter> reentering = ReenteringOf(other);
  if (!reentering || !reentering->CanReenterTrigger()) return;
  // Lowered before the call, so one raise gives one entry even if an override leaves the flag
  // alone.
  reentering->SetCanReenterTrigger(false);
  OnContactEnter(other);
}

}  // namespace Vehicles::Reusable::TriggerReenter
