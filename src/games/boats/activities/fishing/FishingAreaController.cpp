/*
 * Keeps the pond's slots gliding and bobbing, fills them with randomly drawn swimmers and turns
 * taps into casts. Initialize gives the slots their lines, then fills the empty ones, then
 * MoveSlots starts one tween on world x and one on local y per slot. At the end of a leg the x
 * tween calls TryInstantiateObjectAtSlot, which refills an emptied slot. Two counts of swimmers
 * out steer the draws: GetRandomObject raises them and CaughtOne lowers them. Slots find their
 * lines through the static instance, so it must be set before they initialise.
 */
#include "games/boats/activities/fishing/FishingAreaController.h"

#include "engine/tween/Tweens.h"
#include "games/boats/activities/fishing/FishingDraggableHook.h"
#include "games/boats/activities/fishing/FishingObject.h"
#include "games/boats/toys/DropToBoat.h"

namespace Boats {

void FishingSlot::OnCreate() {
  _initialPosition = Object().Position();
  _initialLocalPosition = Object().LocalPosition();
  _initialRotation = Object().LocalAngles();
  _initialScale = Object().LocalScale();
}

// With no pond, or an index outside its list, the slot has no line, and EdgePoint then gives the
// slot's own position for both ends.
void FishingSlot::Initialize() {
  currentMovementLine.reset();
  if (auto pond = FishingAreaController::instance;
      pond && lineIndex >= 0 && lineIndex < static_cast<int>(pond->Lines().size()))
    currentMovementLine = pond->Lines()[lineIndex];
  if (!fishingObject) hasObjectAtStart = false;
}

Vec3 FishingSlot::EdgePoint(bool start) const {
  if (!currentMovementLine) return Object().Position();
  const MovementLine& line = *currentMovementLine;
  // A Left line asked for its start compares false with true, which picks the right edge; asked
  // for its end it compares false with false, which picks the left.
  bool left = (line.direction == LineDirection::Right) == start;
  const Ref<SceneObject>& edge = left ? line.leftEdgePoint : line.rightEdgePoint;
  return edge ? edge->Position() : Object().Position();
}

// A way of 3 across and 4 up at speed 1 takes 5 seconds. A speed of zero or less gives 0 rather
// than a division by zero.
float FishingSlot::GetHorizontalMoveTime(Vec3 from, Vec3 to, float speed) {
  if (speed <= 0) return 0;
  return glm::distance(Vec2(from.x, from.y), Vec2(to.x, to.y)) / speed;
}

void FishingSlot::MoveUpDown(float distance, float duration) {
  _movementSequenceY.Kill();
  _movementSequenceY =
      Tweens::LocalMoveY(Ref<SceneObject>(&Object()), _initialLocalPosition.y + distance, duration)
          .Ease(Ease::InOutSine)
          .Loops(Forever, LoopType::BackAndForth);
}

void FishingSlot::MoveTowardsPoint(Vec3 destination, float duration, Callback<> onComplete) {
  _movementSequenceX.Kill();
  _movementSequenceX =
      Tweens::Sequence()
          .Append(Tweens::MoveX(Ref<SceneObject>(&Object()), destination.x, duration)
                      .Ease(Ease::Linear))
          .AppendCall(std::move(onComplete));
}

// Each round glides to point2, runs onComplete there and only then jumps to point1. The first
// glide starts wherever the slot stands, so the caller puts it at point1 beforehand.
void FishingSlot::MoveBetweenPoints(Vec3 point1, Vec3 point2, float duration,
                                    Callback<> onComplete) {
  _movementSequenceX.Kill();
  _movementSequenceX =
      Tweens::Sequence()
          .Append(Tweens::MoveX(Ref<SceneObject>(&Object()), point2.x, duration).Ease(Ease::Linear))
          .AppendCall(std::move(onComplete))
          .AppendCall(Callback<>(this,
                                 [this, point1] {
                                   Vec3 at = Object().Position();
                                   Object().SetPosition({point1.x, at.y, at.z});
                                 }))
          .Loops(Forever, LoopType::Restart);
}

void FishingSlot::StopMovement() {
  _movementSequenceX.Kill();
  _movementSequenceY.Kill();
}

// The tweens stop first, or they would pull the slot off its rest pose again. The local position
// is written after the world one, so it decides if the parent has moved.
void FishingSlot::ResetObject() {
  StopMovement();
  Object().SetPosition(_initialPosition);
  Object().SetLocalPosition(_initialLocalPosition);
  Object().SetLocalAngles(_initialRotation);
  Object().SetLocalScale(_initialScale);
}

void FishingAreaController::OnCreate() {
  instance = this;
  if (!_collider) _collider = GetComponent<Collider>();
  // An empty list leaves its picker unset, so GetRandomObject must check the list before using the
  // picker.
  if (!_collectingObjects.empty())
    _collectingObjectsRandom.emplace(0, static_cast<int>(_collectingObjects.size()) - 1);
  if (!_penalizingObjects.empty())
    _penalizingObjectsRandom.emplace(0, static_cast<int>(_penalizingObjects.size()) - 1);
}

void FishingAreaController::OnEnable() {
  TouchTargetDispatcher::Join(Ref<ITouchTarget>(this), TouchPriority, true);
}

void FishingAreaController::OnDisable() {
  TouchTargetDispatcher::Leave(Ref<ITouchTarget>(this));
  // A finger still held here would otherwise make TouchBegan refuse the first touch after the pond
  // is enabled again.
  _touchBegan = false;
  _touchId = -1;
}

void FishingAreaController::OnDestroy() {
  OnDisable();
  if (instance == Ref<FishingAreaController>(this)) instance = {};
}

// With 12 slots and a cap of 8, 4 places are left for junk. Once 4 pieces are out, every draw
// gives a fish; before that, 1 to 7 gives one while fewer than 8 fish are out, and 8 to 10 gives
// junk.
bool FishingAreaController::ChoosesFish(int r) const {
  int slotsLeftForJunk = static_cast<int>(slots.size()) - _maxCollectingObjectsCount;
  return penalizingObjectsCount >= slotsLeftForJunk ||
         (r <= FishOdds && collectingObjectsCount < _maxCollectingObjectsCount);
}

void FishingAreaController::CaughtOne(bool penalizing) {
  (penalizing ? penalizingObjectsCount : collectingObjectsCount) -= 1;
}

Ref<SceneObject> FishingAreaController::GetRandomObject() {
  int r = Random::Range(1, Draws + 1);
  bool fish = ChoosesFish(r);
  // With no junk to give, a fish comes instead, and the other way round.
  if (_penalizingObjects.empty()) fish = true;
  // With both lists empty this line has the last word, and the junk branch returns nothing.
  if (_collectingObjects.empty()) fish = false;
  if (fish) {
    if (_collectingObjects.empty()) return {};
    ++collectingObjectsCount;
    return _collectingObjects[_collectingObjectsRandom->Next()];
  }
  if (_penalizingObjects.empty()) return {};
  ++penalizingObjectsCount;
  return _penalizingObjects[_penalizingObjectsRandom->Next()];
}

void FishingAreaController::NewObjectAtSlot(FishingSlot& slot) {
  Ref<SceneObject> original = GetRandomObject();
  if (!original) return;
  Ref<SceneObject> made = Instantiate(original, {.parent = Ref<SceneObject>(&slot.Object())});
  made->SetActive(true);
  Ref<FishingObject> swimmer = made->GetComponent<FishingObject>();
  if (!swimmer) return;
  swimmer->wasCaught = false;
  swimmer->Initialize();
  slot.fishingObject = swimmer;
  if (slot.currentMovementLine && slot.currentMovementLine->direction == LineDirection::Left) {
    Vec3 angles = made->LocalAngles();
    made->SetLocalAngles({angles.x, angles.y + 180, angles.z});
  }
}

void FishingAreaController::TryInstantiateObjectAtSlot(FishingSlot& slot) {
  if (!slot.fishingObject) NewObjectAtSlot(slot);
}

void FishingAreaController::Initialize() {
  for (const Ref<FishingSlot>& slot : slots)
    if (slot) slot->Initialize();
  for (const Ref<FishingSlot>& slot : slots) {
    if (!slot || slot->hasObjectAtStart) continue;
    NewObjectAtSlot(*slot);
    slot->hasObjectAtStart = true;
  }
  MoveSlots(_objectHorizontalSpeed);
}

// The first leg runs from where the slot stands, later ones over the whole line. On a level line
// from x = -6 to 6 at speed 1, a Right slot at x = 2 needs 4 seconds to the end, then 12 per
// round.
void FishingAreaController::MoveSlots(float speed) {
  for (const Ref<FishingSlot>& slot : slots) {
    if (!slot) continue;
    FishingSlot* s = &*slot;
    Vec3 spawn = s->GetSpawnPoint(), destination = s->GetDestinationPoint();
    float firstLeg = FishingSlot::GetHorizontalMoveTime(s->Object().Position(), destination, speed);
    float fullLeg = FishingSlot::GetHorizontalMoveTime(spawn, destination, speed);
    // With the default 2 and 0.1 this draws between 1.9 and 2.1 seconds, so the slots do not bob
    // in step.
    s->MoveUpDown(_upDownDistance, Random::Range(_upDownDuration - _upDownDurationDeviation,
                                                 _upDownDuration + _upDownDurationDeviation));
    s->MoveTowardsPoint(
        destination, firstLeg, Callback<>(s, [this, s, spawn, destination, fullLeg] {
          TryInstantiateObjectAtSlot(*s);
          Vec3 at = s->Object().Position();
          s->Object().SetPosition({spawn.x, at.y, at.z});
          s->MoveBetweenPoints(spawn, destination, fullLeg,
                               Callback<>(s, [this, s] { TryInstantiateObjectAtSlot(*s); }));
        }));
  }
}

void FishingAreaController::ResetSlots() {
  for (const Ref<FishingSlot>& slot : slots)
    if (slot) slot->ResetObject();
}

void FishingAreaController::ResetTouchBegan() {
  _touchBegan = false;
  _touchId = -1;
}

void FishingAreaController::ResetDropToBoat() {
  if (DropToBoat::Instance) DropToBoat::Instance->SetCanDropInOrDropOut(true);
}

bool FishingAreaController::TouchBegan(Vec2, int fingerId) {
  if (_touchBegan) return false;
  _touchBegan = true;
  _touchId = fingerId;
  return true;
}

void FishingAreaController::TouchEnded(Vec2, int fingerId) {
  if (_touchBegan && fingerId == _touchId) ResetTouchBegan();
}

void FishingAreaController::TouchClick(Vec2 position, int) {
  if (_touchBegan) return;
  // A cast clears canCatch until the hook is back, so further taps do nothing meanwhile.
  if (fishingHook && fishingHook->canCatch) fishingHook->TryCatchObjectAtPosition(position);
}

}  // namespace Boats
