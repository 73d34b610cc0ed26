/*
 * Holds the facing ends of two strings at the midpoint of their outer ends on each frame, until
 * the gap reaches the limit and `Break` starts one tween per half. The `Home` callbacks rearm each
 * half when its tween ends. `isBreaked` stops the pinning from the tear until a segment calls back
 * through `resetSignalAction`. The slowdown component below only watches a string's end trigger.
 */
#include "games/cars/goo/GooConnector.h"

#include "games/cars/car/CarWheel.h"
#include "games/cars/goo/GooSegment.h"

namespace Cars {

void GooConnector::OnCreate() {
  if (_SegmentA) _SegmentA->resetSignalAction = {this, &GooConnector::ResetSignal};
  if (_SegmentB) _SegmentB->resetSignalAction = {this, &GooConnector::ResetSignal};
}

void GooConnector::OnFrame() {
  if (isBreaked || !_SegmentA || !_SegmentB) return;
  Vec3 outerA = _SegmentA->StartPoint().Position(), outerB = _SegmentB->EndPoint().Position();
  Vec3 middle = (outerA + outerB) / 2.f;
  Object().SetPosition(middle);
  _SegmentA->EndPoint().SetPosition(middle);
  _SegmentB->StartPoint().SetPosition(middle);
  distance = glm::distance(outerA, outerB);
  if (distance >= _breakDistance) Break();
}

void GooConnector::Break() {
  if (!_SegmentA || !_SegmentB) return;
  isBreaked = true;
  // The tweens below aim at the outer end's local position, which is the right spot only if both
  // ends share a parent.
  _SegmentA->EndPoint().SetParent(_SegmentA->StartPoint().Parent());
  _SegmentB->StartPoint().SetParent(_SegmentB->EndPoint().Parent());
  _SegmentA->ToStartPoint({this, &GooConnector::HalfAHome});
  _SegmentB->ToEndPoint({this, &GooConnector::HalfBHome});
  _SegmentA->SetWidth(_SegmentA->Width() / _widthDivisionFactor);
  _SegmentB->SetWidth(_SegmentB->Width() / _widthDivisionFactor);
  ShowParticle();
}

void GooConnector::HalfAHome() {
  GooSegment& a = *_SegmentA;
  a.SetIsConnected(false);
  a.SetEndStickTriggerActive(true);
  a.SetStartStickTriggerActive(false);
  // Needs exactly one end switched on, so it follows both switches; `Break` then records where the
  // end it picked has come to rest.
  a.SetStickTrigger();
  a.Break();
  a.SetStickToObject(StickToObjects::RearWheel);
}

void GooConnector::HalfBHome() {
  GooSegment& b = *_SegmentB;
  b.SetIsConnected(false);
  b.Break();
  b.SetEndStickTriggerActive(true);
  b.SetStartStickTriggerActive(false);
  b.SetStickTrigger();
  b.SetStickToObject(StickToObjects::Road);
}

void GooConnector::ResetSignal(GooSegment& segment) {
  GooSegment* other = &segment == _SegmentA.Get() ? _SegmentB.Get() : _SegmentA.Get();
  // Calls `ResetSegment`, not `ResetSignal`, which would call back here and bounce between the
  // halves without end.
  if (other) other->ResetSegment();
  isBreaked = false;
}

void GooConnector::ShowParticle() {
  if (!_unstickParticle) return;
  Instantiate(_unstickParticle, {.position = Object().Position()})->SetActive(true);
}

void GooSlowdownCar::OnFrame() {
  if (!_gooSegment) return;
  if (_gooSegment->EndStickTriggerActive()) {
    // The end trigger is off while the string holds on; once it is on again, the next grab can
    // slow the car.
    _isSlowedDown = false;
  } else if (!_isSlowedDown) {
    SlowDownCar();
  }
}

void GooSlowdownCar::SlowDownCar() {
  Ref<CarWheel> car = CarWheel::instance;
  if (car && car->rb2d) car->rb2d->SetVelocity(car->rb2d->Velocity() * slowDownMultiplier);
  _isSlowedDown = true;
}

}  // namespace Cars
