/*
 * Drives the creatures of the sea through trigger events, per-frame checks and the island open and
 * close actions. The shoal is a state machine: a boat entering its trigger moves it from Waiting
 * to Attaching, OnFrame takes it on to Following and Returning, and ShoalReset brings it back to
 * Waiting from whatever state it is in. The swimming and flying decorations hide and show
 * themselves on the island actions. The whale borrows the boat's drag and target joint and must
 * give both back. The thinning rule works through lists shared on the scene controller, which each
 * creature joins before it begins to check.
 */
#include "games/boats/creatures/SeaCreatures.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/boat/BoatFloat.h"
#include "games/boats/props/BoatSceneController.h"
#include "games/boats/selection/BoatData.h"
#include "games/boats/voyage/VoyageShared.h"
#include "games/boats/zones/SeaShared.h"

namespace Boats {

namespace {

bool IsBoat(const Collider& other) { return other.Object().Tag() == ConstantsBoat::boatTag; }

constexpr std::string_view TurnLeft = "TurnLeft", TurnRight = "TurnRight";

// Null when no boat is chosen or the chosen one has no body, so callers have to check the result.
Body* DataBoatBody() {
  BoatDrag* boat = ChosenBoat();
  return boat && boat->Rigid() ? &*boat->Rigid() : nullptr;
}

}  // namespace

// --- The shoal ---

void Fishes::OnFirstFrame() {
  _parent = Object().Parent();
  _startPosition = Object().Position();
  for (const auto& fish : _fish) {
    if (fish) fish->SetKeepsStateWhenInactive(true);
  }
  // OnEnable does nothing until this flag is set, because home and parent are not stored yet. That
  // is why it is called by hand here; later activations subscribe by themselves.
  _started = true;
  OnEnable();
}

void Fishes::OnEnable() {
  if (!_started) return;
  // Removing first keeps the subscription single however often this runs.
  IslandShared::onOpenAction.RemoveAllOf(this);
  IslandShared::onOpenAction.Add(this, &Fishes::ShoalReset);
}

void Fishes::OnDisable() { IslandShared::onOpenAction.RemoveAllOf(this); }
void Fishes::OnDestroy() { IslandShared::onOpenAction.RemoveAllOf(this); }

void Fishes::OnTriggerEnter(Collider& other) {
  // A shoal that is already attached, following or on its way home ignores the boat until
  // ShoalReset puts it back to Waiting.
  if (currentFishState != FishState::Waiting || !IsBoat(other)) return;
  BoatDrag* boat = BoatDrag::Current();
  if (!boat) return;
  _boat = Ref<SceneObject>(&boat->Object());
  currentFishState = FishState::Attaching;
}

void Fishes::OnFrame() {
  // Attaching and Following read the boat's position, so a lost boat sends the shoal home at once.
  // Returning needs no boat and may finish its swim.
  if (!_boat && currentFishState != FishState::Waiting &&
      currentFishState != FishState::Returning) {
    ShoalReset();
    return;
  }
  switch (currentFishState) {
    case FishState::Following: {
      Object().SetPosition(_boat->Position() + Vec3(_offsetX, _offsetY, 0));
      // With the defaults, a home at (0, -5) and a boat at (33, -2) put the shoal at (30, -5).
      // That is 30 from home, so it turns back, and being right of home it will turn left.
      _distanceFromStart = glm::length(Object().Position() - _startPosition);
      if (_distanceFromStart >= _floatDistance) {
        isFishMovingToRight = Object().Position().x > _startPosition.x;
        currentFishState = FishState::Returning;
      }
      break;
    }
    case FishState::Returning:
      // This case runs on each frame of the return, so the flag lets the turn and the delayed call
      // through once. ShoalReset arms it again.
      if (_canSailBack) {
        _canSailBack = false;
        SetOnFishes(isFishMovingToRight ? TurnLeft : TurnRight);
        CallAfter(0.7f, &Fishes::SailBack);
      }
      break;
    case FishState::Attaching:
      // The shoal leaves its parent for the journey; ShoalReset hangs it back.
      if (Object().Parent()) Object().SetParent({});
      // Zero doubles as the mark that the approach has not begun. Once the tween has written a
      // value above it the branch is skipped, and ShoalReset must write 0 back for the next ride.
      if (_lerpCoef == 0) {
        _tween.Kill();
        _tween = Tweens::Value<float>(this, 0, 1, 2, [this](float v) {
                   _lerpCoef = v;
                 }).Ease(engine::Ease::InOutCubic);
      }
      if (_lerpCoef >= 1) currentFishState = FishState::Following;
      break;
    case FishState::Waiting:
      break;
  }
  if (currentFishState == FishState::Following || currentFishState == FishState::Attaching) {
    TurnWithTheBoat();
    if (currentFishState == FishState::Attaching && _boat) {
      const Vec3 boat = _boat->Position();
      offsetPos = Vec3(boat.x + _offsetX, boat.y + _offsetY, 0);
      Vec3 at = Object().Position();
      // Each frame closes a share of the gap that is left, and the share grows with the tween. At
      // 0.2 a gap of 10 shrinks to 8; at 1 the shoal would stand exactly on its offset.
      at += (offsetPos - at) * std::clamp(_lerpCoef, 0.f, 1.f);
      at.z = 0;
      Object().SetPosition(at);
    }
  }
  // Runs last and in every state, so the depth band wins over the positions set above. With the
  // defaults a boat at y 0 asks for -3 and the shoal stays at -4. _sandLevel must not lie above
  // _waterLevel, as std::clamp requires.
  Vec3 at = Object().Position();
  if (at.y > _waterLevel || at.y < _sandLevel) {
    at.y = std::clamp(at.y, _sandLevel, _waterLevel);
    Object().SetPosition(at);
  }
}

// Speeds from -1 to 1 change nothing, so a nearly still boat does not make the fish flip. The two
// flags let a turn be sent once per change of direction; after a reset just the left turn is
// armed.
void Fishes::TurnWithTheBoat() {
  Body* body = DataBoatBody();
  if (!body) return;
  const float vx = body->Velocity().x;
  if (vx < -1) {
    // A trigger still pending is cleared before a new one is set. The other order would wipe out
    // the turn just asked for.
    for (const auto& fish : _fish) {
      if (fish) fish->ResetTrigger(TurnLeft);
    }
    if (_canTurnLeft) SetOnFishes(TurnLeft);
    _canTurnRight = true;
    _canTurnLeft = false;
  } else if (vx > 1) {
    for (const auto& fish : _fish) {
      if (fish) fish->ResetTrigger(TurnRight);
    }
    if (_canTurnRight) SetOnFishes(TurnRight);
    _canTurnRight = false;
    _canTurnLeft = true;
  }
}

void Fishes::SetOnFishes(std::string_view trigger) {
  for (const auto& fish : _fish) {
    if (fish && fish->HasParameter(trigger)) fish->SetTrigger(trigger);
  }
}

void Fishes::SailBack() {
  // This call comes 0.7 s after the turn, so the state is checked again before the swim starts.
  if (currentFishState != FishState::Returning) return;
  _tween.Kill();
  // The turn has 0.7 s, then the shoal rests 0.5 s and swims for _sailBackTime. With the default
  // of 2 it is home about 3.2 s after turning back.
  _tween = Tweens::Sequence()
               .AppendInterval(0.5f)
               .Append(Tweens::Move(Ref<SceneObject>(&Object()), _startPosition, _sailBackTime))
               .OnComplete({this, [this] { ShoalReset(); }});
}

void Fishes::ShoalReset() {
  // The tween and any pending SailBack go first, or they could move the shoal again after it has
  // been put home.
  _tween.Kill();
  CancelCalls();
  Object().SetParent(_parent);
  Object().SetPosition(_startPosition);
  currentFishState = FishState::Waiting;
  _boat = {};
  _lerpCoef = 0;
  isFishMovingToRight = true;
  for (const auto& fish : _fish) {
    if (fish) fish->Rebind();
  }
  // The turn flags go back together with the rebound animators; otherwise the first turn of the
  // next ride could be swallowed or sent wrongly.
  _canTurnRight = false;
  _canTurnLeft = true;
  _canSailBack = true;
}

// --- Swimming and flying decorations ---

void SwimmingObjects::OnCreate() {
  _parent = Object().Parent();
  _position = Object().Position();
}

void SwimmingObjects::OnFirstFrame() {
  // These subscriptions last until OnDestroy, not until the object is disabled: DisableObjects
  // switches off this very object, which must still hear the close action to come back.
  IslandShared::onOpenAction.Add(this, &SwimmingObjects::DisableObjects);
  IslandShared::onCloseAction.Add(this, &SwimmingObjects::EnableObjects);
}

void SwimmingObjects::OnDestroy() {
  IslandShared::onOpenAction.RemoveAllOf(this);
  IslandShared::onCloseAction.RemoveAllOf(this);
}

std::optional<float> SwimmingObjects::BoatDistance() const {
  BoatDrag* boat = BoatDrag::Current();
  if (!boat) return std::nullopt;
  return glm::length(boat->Object().Position() - _position);
}

void SwimmingObjects::SetAllActive(bool active) {
  Object().SetActive(active);
  for (auto& child : Object().Children()) child.SetActive(active);
}

void SwimmingObjects::PutBack() {
  if (_parent) Object().SetParent(_parent);
  Object().SetPosition(_position);
  if (_animator) _animator->Rebind();
}

void SwimmingObjects::CallIn() {
  const auto distance = BoatDistance();
  // The boat has to be farther than _distancePosition from the stored place. At exactly that
  // distance, or without a boat, nothing swims in.
  if (!distance || *distance <= _distancePosition) return;
  for (auto& child : Object().Children()) child.SetActive(true);
  Object().SetParent({});
}

// A boat nearer than _distancePosition hides the decoration before it is moved home, so the jump
// is not seen. Otherwise it is moved first and then shown. With the default of 15, a boat 10 away
// hides it, while one 20 away or no boat at all shows it.
void SwimmingObjects::CallOut() {
  if (!_isPosition) return;
  const auto distance = BoatDistance();
  if (distance && *distance < _distancePosition) {
    SetAllActive(false);
    if (_parent) {
      Object().SetParent(_parent);
      Object().SetPosition(_position);
    }
    if (_animator) _animator->Rebind();
  } else {
    PutBack();
    SetAllActive(true);
  }
}

void FlyingObjects::OnFirstFrame() {
  _animator = GetComponent<Animator>();
  // Takes the first collider found from this object upwards, its own included. If the root is
  // passed without one, the reference stays empty.
  for (SceneObject* at = &Object(); at && !_collider2D; at = at->Parent().Get()) {
    _collider2D = at->GetComponent<Collider>();
  }
  IslandShared::onOpenAction.Add(this, &FlyingObjects::DisableSceneObject);
  IslandShared::onCloseAction.Add(this, &FlyingObjects::EnableSceneObject);
}

void FlyingObjects::OnDestroy() {
  IslandShared::onOpenAction.RemoveAllOf(this);
  IslandShared::onCloseAction.RemoveAllOf(this);
}

void FlyingObjects::DisableSceneObject() {
  if (_animator) _animator->Rebind();
  if (_collider2D) _collider2D->SetEnabled(true);
  Object().SetActive(false);
}

void FlyingObjects::DisableSecondaryAnimator() {
  if (!_secondaryAnimator) return;
  // Rebinding before switching off leaves the animator in its starting pose, not halfway through a
  // movement.
  _secondaryAnimator->Rebind();
  _secondaryAnimator->SetEnabled(false);
}

void FlyingObjects::EnableCollider() {
  if (_triggerCollider) _triggerCollider->SetEnabled(true);
}

// --- The whale ---

void WhaleBoat::OnTriggerEnter(Collider& other) {
  if (!IsBoat(other)) return;
  BoatDrag* boat = BoatDrag::Current();
  if (!boat || !boat->Rigid()) return;
  boatDrag = Ref<BoatDrag>(boat);
  Body& body = *boat->Rigid();
  // Saved just when nothing is held yet. A second entry before the exit would otherwise store the
  // whale's drag as the boat's own.
  if (!_boatInitialLinearDrag) _boatInitialLinearDrag = body.LinearDrag();
  body.SetLinearDrag(_linearDragVal);
  if (boat->isDraging() || BoatFloat::Floating) return;
  _gravityTime = _moveToCenterTime;
  const Vec2 v = body.Velocity();
  if (std::abs(v.x) < _maxSpeedX && std::abs(v.y) < _maxSpeedY) {
    // The target starts at the boat's own position, so switching the joint on does not jerk it
    // towards an old target. OnTriggerStay then moves the target.
    boat->joint().SetTarget(body.Position());
    boat->joint().SetEnabled(true);
  }
}

void WhaleBoat::OnTriggerStay(Collider& other) {
  if (!IsBoat(other) || !boatDrag || boatDrag->isDraging()) return;
  if (BoatFloat::Floating) {
    ResetBoatAfterWhale();
    return;
  }
  TargetJoint& joint = boatDrag->joint();
  if (_gravityTime > 0) {
    _gravityTime -= engine::Time::PhysicsStepSeconds;
    if (joint.IsEnabled()) {
      const Vec2 boat = boatDrag->Rigid()->Position();
      const Vec2 whale(Object().Position());
      // The target lies part of the way from the boat's present place, so the pull eases as the
      // gap closes. At 0.5, with the whale at x 4, a boat at 0 is aimed at 2 and a boat at 2 is
      // aimed at 3.
      joint.SetTarget(Lerp(boat, whale, std::clamp(_moveToCenterLerp, 0.f, 1.f)));
    }
  } else if (joint.IsEnabled()) {
    joint.SetEnabled(false);
  }
}

// Whether dragged out or not, the boat leaves with its own drag, so the next ride saves that and
// not the whale's.
void WhaleBoat::OnTriggerExit(Collider& other) {
  if (!IsBoat(other) || !boatDrag) return;
  if (boatDrag->isDraging()) {
    if (_boatInitialLinearDrag && boatDrag->Rigid()) {
      boatDrag->Rigid()->SetLinearDrag(*_boatInitialLinearDrag);
    }
    _boatInitialLinearDrag.reset();
    return;
  }
  ResetBoatAfterWhale();
}

// Gives the drag back even if the whale is switched off with the boat still on it, without relying
// on an exit event.
void WhaleBoat::OnDisable() {
  if (boatDrag) ResetBoatAfterWhale();
}

void WhaleBoat::ResetBoatAfterWhale() {
  if (!boatDrag) return;
  if (_boatInitialLinearDrag && boatDrag->Rigid()) {
    boatDrag->Rigid()->SetLinearDrag(*_boatInitialLinearDrag);
  }
  // Emptying the saved value makes repeated calls harmless to the drag and lets the next entry
  // save afresh.
  _boatInitialLinearDrag.reset();
  _gravityTime = 0;
  if (!boatDrag->isDraging()) boatDrag->joint().SetEnabled(false);
}

void Hamster::Show(Collider& other, bool show) {
  if (!IsBoat(other)) return;
  if (auto animator = GetComponent<Animator>()) animator->SetBool("isShow", show);
}

// --- Thinning out ---

std::vector<Ref<SceneObject>>* OverlappingObjects::List() const {
  auto& controller = BoatSceneController::instance;
  if (!controller) return nullptr;
  return _type == Type::Seahorse ? &controller->seahorses : &controller->fishes;
}

void OverlappingObjects::OnFirstFrame() {
  auto* list = List();
  if (!list) {
    SetEnabled(false);
    return;
  }
  list->push_back(Ref<SceneObject>(&Object()));
  // The delay gives the other creatures time to join the list before anyone compares distances.
  CallAfter(ListDelay, &OverlappingObjects::GetList);
}

void OverlappingObjects::GetList() { _canCheck = List() != nullptr; }

// The walk ends at the first close neighbour, and only then does this one leave the list, so the
// list is never changed under the walk.
void OverlappingObjects::OnFrame() {
  if (!_canCheck) return;
  auto* list = List();
  if (!list) return;
  // Closeness is judged along x alone. With the default of 5, neighbours at 10 and 14 are too
  // close, while 10 and 15 may both stay.
  const float x = Object().Position().x;
  const bool crowded = std::any_of(list->begin(), list->end(), [&](const Ref<SceneObject>& other) {
    return other && other.Get() != &Object() && other->IsActive() &&
           std::abs(other->Position().x - x) < _minDistance;
  });
  if (!crowded) return;
  // Leaving the list at once means the neighbour no longer counts this one, so a close pair loses
  // one member and not both.
  std::erase_if(*list, [&](const Ref<SceneObject>& other) { return other.Get() == &Object(); });
  _canCheck = false;
  Object().SetActive(false);
}

}  // namespace Boats
