/*
 * Takes toys aboard the boat and throws them out again, with one toy shown and the earlier ones
 * stacked out of sight. A toy arrives by contact, which OnFrame follows up once it is let go, or
 * by DropIn on a tap; either way a new toy goes through CommonStart, which hides the shown one and
 * takes its place. Landings and throws count in _activeProcessesCount, and while it is above zero
 * neither CommonStart nor DropOut does anything. ClearStack begins a new _round, so that callbacks
 * left from the earlier one no longer touch that count.
 */
#include "games/boats/toys/DropToBoat.h"

#include "games/boats/toys/Collectible.h"

#include "core/signals/SceneTransition.h"
#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/hero/Hero.h"
#include "games/boats/islands/Island.h"
#include "games/boats/props/BoatSceneController.h"
#include "games/boats/toys/ObjectDrag.h"
#include "games/boats/voyage/Finish.h"

namespace Boats {

namespace {

const DeclaredTag ObjectsTag(ConstantsBoat::objectsTag),
    ObjectsDownTag(ConstantsBoat::objectsDownTag);

constexpr float LandScaleDelay = 0.25f, LandScaleSeconds = 0.3f, OrderDelay = 0.3f;
constexpr float HideSeconds = 0.5f, HiddenScale = 0.2f, HiddenDrop = 0.5f;
constexpr float OutScaleSeconds = 0.3f, OutProcessSeconds = 0.5f, OutZ = -1;
constexpr float ChaseStart = 15, ChaseGrowth = 3, FastBoat = 10, ChaseReach = 0.1f;

}  // namespace

void DropToBoat::OnCreate() {
  Instance = this;
  _collider = GetComponent<Collider>();
  if (_collider) _collider->SetTrigger(true);
  if (!boat) boat = Object().GetComponentInParent<Body>();
  if (boat) _boatInitMass = boat->Mass();
}

void DropToBoat::OnFirstFrame() {
  SceneTransition::OnMiniGameLoadStart.Add(this, &DropToBoat::ClearStack);
}

void DropToBoat::OnDestroy() {
  SceneTransition::OnMiniGameLoadStart.Remove(this, &DropToBoat::ClearStack);
  if (Instance == Ref<DropToBoat>(this)) Instance = {};
}

void DropToBoat::OnContactEnter(Collider& other) {
  RTrigger::OnContactEnter(other);
  Ref<ObjectDrag> toy = other.Object().GetComponentInParent<ObjectDrag>();
  // Only a toy that is being held is noted, so one that was thrown out and rolls against the boat
  // does not climb back in.
  if (toy && toy->IsTouching() && toy != _dropped) _entered = toy;
}

void DropToBoat::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() != ConstantsBoat::objectsDownTag) return;
  Ref<ObjectDrag> toy = other.Object().GetComponentInParent<ObjectDrag>();
  if (!toy) return;
  if (toy == _entered) {
    _entered = {};
  } else if (toy == _dropped) {
    DropOut({0, 0});
  }
}

void DropToBoat::OnFrame() {
  if (!_entered) return;
  // A held toy waits here frame after frame. So does one that met a busy boat, since CommonStart
  // clears _entered only when the loading really starts.
  if (_entered->IsTouching() || !_entered->canDropToBoat || _entered->isDestroyed) return;
  LetGoDrop(ObjectDrag::DropDuration, ObjectDrag::JumpPower);
}

void DropToBoat::DropIn(ObjectDrag& obj, bool withChase, float dropDuration, float jumpPower) {
  if (Ref<ObjectDrag>(&obj) == _dropped) {
    DropOut({0, ThrowOutForce});
    return;
  }
  _entered = &obj;
  if (!withChase) {
    LetGoDrop(dropDuration, jumpPower);
  } else if (Ref<ObjectDrag> toy = _entered; CommonStart()) {
    toy->Stop();
    toy->SetActive(false);
    ++_activeProcessesCount;
    toy->isDroppedToBoat = true;
    if (toy->Collectible()) toy->Collectible()->SetOnBoat(true);
    StartRoutine(ChaseDrop(toy, dropDuration, jumpPower));
  }
}

bool DropToBoat::CommonStart() {
  if (Busy() || !_entered) return false;
  if (_dropped) {
    Hidden(*_dropped, true);
    // The old toy has to be on the stack before BoatMass runs, because BoatMass judges the load by
    // the stack's size.
    _lastDroppeds.push({_dropped, _droppedZ});
    BoatMass();
  }
  Hero* hero = Hero::Current();
  if (hero && !hero->IsUnderWater() && hero->GetCurrentClipName() != "Hellow") {
    int pick = Random::Range(0, 2);
    hero->SetAnimationTrigger("funTrigger");
    hero->SetIntAnimation("random", pick);
  }
  _dropped = _entered;
  _entered = {};
  _droppedZ = _dropped->Object().Position().z;
  return true;
}

void DropToBoat::LetGoDrop(float dropDuration, float jumpPower) {
  if (!CommonStart()) return;
  ObjectDrag& toy = *_dropped;
  toy.Object().SetParent(_dropTransform);
  if (_dropTransform && _dropTransform->Tag() == ConstantsBoat::objectsTag) {
    toy.SetParentNode(_dropTransform);
  } else if (BoatSceneController::instance) {
    toy.SetParentNode(BoatSceneController::instance->bouyContainer);
  }
  toy.Stop();
  toy.SetActive(false);
  ++_activeProcessesCount;
  toy.isDroppedToBoat = true;
  LandAnimations(toy, dropDuration, jumpPower);
  if (toy.Collectible()) toy.Collectible()->SetOnBoat(true);
}

// Runs the toy after the moving anchor and lands it once it is within ChaseReach. ChaseGrowth is
// added per frame, not per second: from 15, ten frames with the boat faster than 10 bring the
// speed to 45.
Task<> DropToBoat::ChaseDrop(Ref<ObjectDrag> toy, float dropDuration, float jumpPower) {
  int round = _round;
  float speed = ChaseStart;
  while (toy && _dropTransform) {
    if (boat && std::abs(boat->Velocity().x) > FastBoat) speed += ChaseGrowth;
    Vec3 to = _dropTransform->Position(), at = toy->Object().Position();
    if (length(to - at) <= ChaseReach) break;
    float step = speed * Time::Delta();
    Vec3 way = to - at;
    // A step longer than the way left would overshoot. At speed 15 and a frame of 0.02 seconds the
    // step is 0.3, so a toy 0.2 away is put right on the anchor.
    toy->Object().SetPosition(length(way) <= step ? to : at + normalize(way) * step);
    co_await NextFrame();
  }
  if (!toy) {
    EndProcess(round);
    co_return;
  }
  toy->Object().SetParent(_dropTransform);
  toy->SetParentNode(_dropTransform);
  LandAnimations(*toy, dropDuration, jumpPower);
}

void DropToBoat::LandAnimations(ObjectDrag& toy, float dropDuration, float jumpPower) {
  Ref<ObjectDrag> ref = &toy;
  Ref<SceneObject> node = &toy.Object();
  int round = _round;
  // This timer, not the jump, ends the process: the count drops after 0.25 + 0.3 = 0.55 seconds,
  // whatever dropDuration is. A toy that is gone by then must still end it, or the boat would stay
  // busy.
  CallAfter(LandScaleDelay, [this, ref, round] {
    if (!ref) {
      EndProcess(round);
      return;
    }
    SceneObject& toy = ref->Object();
    Vec3 parentScale = toy.Parent() ? toy.Parent()->WorldScale() : Vec3(1);
    // Dividing by the parent's world scale gives the toy the same size under any parent: under one
    // of scale 2 the local scale becomes 0.35, which shows as 0.7.
    Tweens::Scale(&toy, Vec3(DropInScale) / parentScale, LandScaleSeconds)
        .OnComplete(this, [this, ref, round] {
          if (ref) ref->SetActive(true);
          EndProcess(round);
        });
  });
  Tweens::LocalJump(node, {0, 0, 0}, jumpPower, 1, dropDuration).OnComplete(this, [this, ref] {
    if (!ref) return;
    ref->droppedBoatLocalPosition = ref->Object().LocalPosition();
    AddForceOnDrop();
    OnDropIn();
  });
  Tweens::LocalRotate(node, {0, 0, TiltAngle}, dropDuration);
  CallAfter(OrderDelay, [ref] {
    if (ref) ref->SetOrder(DropInOrder);
  });
  // An ObjectsDestroyField that acts on exit spares toys with this flag off; Play turns it on
  // again when the toy leaves.
  toy.willDestroy = false;
  toy.SetOnIslandOff();
}

// Sinks a toy into the hold or brings it back up. Both ways count from the place stored at
// landing, not from the current one, so repeated hiding does not make the toy drift downwards.
void DropToBoat::Hidden(ObjectDrag& toy, bool hide) {
  toy.willDestroy = false;
  Ref<ObjectDrag> ref = &toy;
  Ref<SceneObject> node = &toy.Object();
  Vec3 place = toy.droppedBoatLocalPosition;
  Vec3 parentScale = _dropTransform ? _dropTransform->WorldScale() : Vec3(1);
  if (hide) {
    if (node->Parent() != _dropTransform) node->SetParent(_dropTransform);
    toy.Stop();
    if (toy.Joint()) toy.Joint()->SetEnabled(false);
    toy.SetOrder(HiddenOrder);
    toy.SetActive(false);
    Tweens::LocalMove(node, place - Vec3(0, HiddenDrop, 0), HideSeconds);
    Tweens::Scale(node, Vec3(HiddenScale) / parentScale, HideSeconds).OnComplete(this, [ref] {
      if (ref) ref->SetVisible(false);
    });
  } else {
    Tweens::LocalRotate(node, {0, 0, TiltAngle}, HideSeconds);
    toy.SetOrder(DropInOrder);
    toy.SetVisible(true);
    Tweens::LocalMove(node, place, HideSeconds);
    Tweens::Scale(node, Vec3(DropInScale) / parentScale, HideSeconds).OnComplete(this, [ref] {
      if (ref) ref->SetActive(true);
    });
  }
}

void DropToBoat::DropOut(Vec2 force) {
  if (Busy() || !_dropped) return;
  Ref<ObjectDrag> toy = _dropped;
  if (!toy->IsEating()) toy->ResetParent();
  if (Island::Current()) toy->SetLocalZ(OutZ);
  toy->SetOrder(OutOrder);
  // Stop left the body kinematic, and such a body ignores forces, so Play has to come before
  // AddForce.
  toy->Play();
  toy->AddForce(force);
  ++_activeProcessesCount;
  CallAfter(OutProcessSeconds, [this, round = _round] { EndProcess(round); });
  if (toy->Collectible()) toy->Collectible()->SetOnBoat(false);
  toy->SetActive(true);
  if (!toy->IsEating()) toy->SetScale(1, OutScaleSeconds);
  _dropped = {};
  if (!_lastDroppeds.empty()) {
    Dropped top = _lastDroppeds.top();
    _lastDroppeds.pop();
    BoatMass();
    if (top.obj) {
      _dropped = top.obj;
      _droppedZ = top.z;
      Hidden(*top.obj, false);
    }
  }
}

// Weighs the hold after a push or a pop. With the default limit of 19 the twentieth toy makes the
// boat heavy: 19 hidden and one shown. When the delayed call throws the shown one out, the stack
// falls to 18 and the first mass returns.
void DropToBoat::BoatMass() {
  if (!boat) return;
  if (static_cast<int>(_lastDroppeds.size()) >= _maxItemsInBoat) {
    isOverencumbered = true;
    boat->SetMass(_OverencumberedMass);
    _dropOutObject =
        Tweens::DelayedCall(OverloadSeconds, this, &DropToBoat::DropOutObjectsWhenOvercumbered);
    _dropOutScheduled = true;
  } else if (isOverencumbered) {
    isOverencumbered = false;
    boat->SetMass(_boatInitMass);
    _dropOutObject.Kill();
  }
}

void DropToBoat::DropOutObjectsWhenOvercumbered() {
  if (!Finish::isFinish) DropOut({0, 0});
}

void DropToBoat::ClearStack() {
  while (!_lastDroppeds.empty()) _lastDroppeds.pop();
  if (_dropTransform) {
    for (int i = _dropTransform->ChildCount() - 1; i >= 0; --i) _dropTransform->Child(i)->Destroy();
  }
  _dropped = _entered = {};
  // A scene load kills the landing tweens before they end: nothing is under way any more, and
  // the ends of what was under way must not count against what starts next.
  _activeProcessesCount = 0;
  ++_round;
  if (_dropOutScheduled) {
    isOverencumbered = false;
    if (boat) boat->SetMass(_boatInitMass);
    _dropOutObject.Kill();
  }
}

void DropToBoat::EndProcess(int round) {
  if (round == _round) --_activeProcessesCount;
}

void DropToBoat::BoatMassReset() {
  while (!_lastDroppeds.empty()) _lastDroppeds.pop();
  isOverencumbered = false;
  if (boat) boat->SetMass(_boatInitMass);
}

void DropToBoat::EnableCollider(bool value) {
  if (_collider) _collider->SetEnabled(value);
}

void DropToBoat::AddForceOnDrop() {
  if (!_dropped || !boat || !_dropped->Rigid() || !_dropTransform) return;
  // With the default limits a toy of mass 3 pushes down with 1.2 and one of mass 0.1 with 0.25.
  float m = std::clamp(_dropped->Rigid()->Mass(), _minForceOnDrop, _maxForceOnDrop);
  // At the anchor's place in the world, where the toy lands.
  Vec3 at = _dropTransform->Position();
  boat->AddForceAt({0, -m}, {at.x, at.y});
}

}  // namespace Boats
