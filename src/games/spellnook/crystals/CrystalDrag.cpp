/*
 * Turns the touches picked on this object into moves of crystals between chest places and plate
 * places. A drag runs from StartDrag through Dragging to EndDrag or OnCancel, which both settle
 * the crystal through DropObjectToNearestPos; a tap makes the whole trip in MoveCrystalOnTouch.
 * Either way Occupy changes the claim first, then the crystal animates to its currentDropPosition,
 * and the end of that motion asks for a formula check. The handlers share _currentObj, _isDragging
 * and _gameStarted.
 */
#include "games/spellnook/crystals/CrystalDrag.h"

#include "games/spellnook/crystals/TableTouch.h"
#include "games/spellnook/ui/TutorialSignals.h"

namespace Spellnook::Gameplay::Crystals {

void CrystalDrag::OnEnable() {
  // Whatever was left by an earlier enabling goes first, so that nothing is heard twice.
  UnSuscribe();
  mainCamera = Camera::Main();
  Gestures::On(GestureType::DragStart).Add(this, &CrystalDrag::StartDrag);
  Gestures::On(GestureType::Drag).Add(this, &CrystalDrag::Dragging);
  Gestures::On(GestureType::DragEnd).Add(this, &CrystalDrag::EndDrag);
  Gestures::On(GestureType::Cancel).Add(this, &CrystalDrag::OnCancel);
  Gestures::On(GestureType::Tap).Add(this, &CrystalDrag::MoveCrystalOnTouch);
  Signals::Get<ResetTheGameSignal>().AddListener(this, &CrystalDrag::ResetCrystals);
  // This signal is what sets _gameStarted, which is false until then; StartTheGameSignal below
  // only asks for a formula check.
  Signals::Get<CanDragSignal>().AddListener(this, &CrystalDrag::CheckIfCanDrag);
  Signals::Get<IfFormulaCorrectSignal>().AddListener(this, &CrystalDrag::TornadoMove);
  Signals::Get<StartTheGameSignal>().AddListener(this, &CrystalDrag::StarTheGame);
}

// Mirrors OnEnable pair by pair: a handler added there but not removed here would stay connected
// while the object is disabled.
void CrystalDrag::UnSuscribe() {
  Gestures::On(GestureType::DragStart).Remove(this, &CrystalDrag::StartDrag);
  Gestures::On(GestureType::Drag).Remove(this, &CrystalDrag::Dragging);
  Gestures::On(GestureType::DragEnd).Remove(this, &CrystalDrag::EndDrag);
  Gestures::On(GestureType::Cancel).Remove(this, &CrystalDrag::OnCancel);
  Gestures::On(GestureType::Tap).Remove(this, &CrystalDrag::MoveCrystalOnTouch);
  Signals::Get<ResetTheGameSignal>().RemoveListener(this, &CrystalDrag::ResetCrystals);
  Signals::Get<CanDragSignal>().RemoveListener(this, &CrystalDrag::CheckIfCanDrag);
  Signals::Get<IfFormulaCorrectSignal>().RemoveListener(this, &CrystalDrag::TornadoMove);
  Signals::Get<StartTheGameSignal>().RemoveListener(this, &CrystalDrag::StarTheGame);
}

Vec3 CrystalDrag::TouchWorldPoint(Vec2 screenPosition) const {
  return TableTouch::WorldPoint(mainCamera, screenPosition);
}

Ref<DragObject> CrystalDrag::GetNearestDropObject(Vec2 screenPosition) const {
  // The filter accepts everything, so crystals resting on plates can be picked as well as those in
  // the chest.
  return TableTouch::Nearest(_crystals, TouchWorldPoint(screenPosition), startPosRadius,
                             [](const DragObject&) { return true; });
}

// Undoes the size and turn the crystal took from its place and draws it at DraggedOrder. The
// motion that later brings it to a place gives it that place's size, turn and order again.
void CrystalDrag::Lift(DragObject& crystal) {
  Signals::Get<Common::HideTutorialSignal>().Dispatch();
  crystal.SetOrder(DraggedOrder);
  crystal.Object().SetLocalScale(Vec3(1));
  crystal.Object().SetRotation(Quat(1, 0, 0, 0));
  CrystalsPickup();
}

void CrystalDrag::StartDrag(Gesture& gesture) {
  if (!IsOwn(gesture)) return;
  _fingerIndex = gesture.fingerIndex;
  if (!_gameStarted) return;
  // The crystal is the one the finger came down on, not one it has slid to before the drag began.
  Ref<DragObject> crystal = GetNearestDropObject(gesture.startPosition);
  if (!crystal) return;
  // A crystal caught on its way stays under the finger: its move stops where it is, and what the
  // move's end would do (the end of a tap's move lets go of its crystal) is left to the release.
  crystal->StopMove();
  _currentObj = crystal;
  _isDragging = true;
  Lift(*crystal);
  // The grab offset is taken from where the finger is now, not from the start position used for
  // the pick, because the finger has already travelled by the time a drag is recognised.
  _deltaPosition = TouchWorldPoint(gesture.position) - crystal->Object().Position();
}

void CrystalDrag::Dragging(Gesture& gesture) {
  if (!IsOwn(gesture) || !_gameStarted || !_isDragging) return;
  if (gesture.fingerIndex != _fingerIndex || !_currentObj) return;
  if (_currentObj->sprite && _currentObj->sprite->Order() != DraggedOrder)
    _currentObj->SetOrder(DraggedOrder);
  UpdatePosition(TouchWorldPoint(gesture.position));
}

void CrystalDrag::UpdatePosition(Vec3 touch) {
  TableTouch::Follow(_currentObj->Object(), touch, _touchOffset, _deltaPosition,
                     _dragSpeedCoefficient);
}

void CrystalDrag::EndDrag(Gesture& gesture) {
  if (!IsOwn(gesture) || !_gameStarted || !_isDragging || !_currentObj) return;
  _isDragging = false;
  DropObjectToNearestPos(TouchWorldPoint(gesture.position));
}

// Settles the crystal just as EndDrag does, but without asking _gameStarted, so a drag cancelled
// after crystals were locked still puts its crystal down.
void CrystalDrag::OnCancel(Gesture& gesture) {
  if (!_isDragging) return;
  if (!IsOwn(gesture) || !_currentObj) return;
  _isDragging = false;
  DropObjectToNearestPos(TouchWorldPoint(gesture.position));
}

Ref<PositionToDrop> CrystalDrag::GetNearestDropPosition(const DragObject& crystal) const {
  Vec3 at = crystal.Object().Position();
  Ref<PositionToDrop> nearest;
  float best = 0;
  for (const Ref<PositionToDrop>& place : dropPositions) {
    if (!place || !place->isEmpty) continue;
    float distance = glm::distance(at, place->Object().Position());
    if (!nearest || distance < best) {
      nearest = place;
      best = distance;
    }
  }
  if (!nearest && !dropPositions.empty()) nearest = dropPositions.front();
  return nearest;
}

Ref<PositionToDrop> CrystalDrag::GetPlaceOnPlateUnder(const DragObject& crystal,
                                                      Vec3 finger) const {
  // The finger aims: the crystal trails behind a quick drag, and stops short when the finger
  // stops. Only with no plate under the finger does the crystal's own place count.
  for (Vec3 at : {finger, crystal.Object().Position()}) {
    Ref<PositionToDrop> nearest;
    float best = 0;
    for (const Ref<PositionToDrop>& place : dropPositions) {
      // Places in the chest never pass this test, so an empty result means no plate with room was
      // hit, and the caller goes on to the chest rules.
      if (!place || !place->OnPlate() || !IsOverPlateOf(*place, at)) continue;
      // Over its own plate, the crystal keeps its place there.
      if (place == crystal.currentDropPosition) return place;
      if (!place->isEmpty) continue;
      // Only x and y are compared, since the finger's world point lies at another depth than the
      // places.
      float distance = glm::distance(Vec2(at), Vec2(place->Object().Position()));
      if (!nearest || distance < best) {
        nearest = place;
        best = distance;
      }
    }
    if (nearest) return nearest;
  }
  return {};
}

bool CrystalDrag::IsOverPlateOf(const PositionToDrop& place, Vec3 at) {
  // The plate is the parent of the place, and its sprite gives the area. A place with no parent,
  // or whose parent has no sprite, is never counted as under the finger.
  Ref<SceneObject> plate = place.Object().Parent();
  Ref<SpriteRenderer> sprite =
      plate ? plate->GetComponent<SpriteRenderer>() : Ref<SpriteRenderer>{};
  if (!sprite) return false;
  Bounds area = sprite->WorldBounds();
  // For a picture from -1 to 1 on both axes, the point (1.05, 1.5) is still over the plate, as the
  // limits are 1.1 and 1.6; (1.2, 0) is not.
  return at.x >= area.min.x - PlateReach.x && at.x <= area.max.x + PlateReach.x &&
         at.y >= area.min.y - PlateReach.y && at.y <= area.max.y + PlateReach.y;
}

bool CrystalDrag::IsWithinRadiusAndColorMatches(const DragObject& crystal,
                                                const PositionToDrop& place) const {
  float distance = glm::distance(crystal.Object().Position(), place.Object().Position());
  // The distance must be strictly below the radius, so a radius of 0 accepts nothing. Plate places
  // take any colour, chest places only their own.
  return distance < _dropPosRadius && (place.OnPlate() || place.PositionColor() == crystal.color);
}

// `place` must not be the crystal's present place: the old place is freed after the new one is
// taken, so the same place would end up marked empty with a crystal on it.
void CrystalDrag::Occupy(DragObject& crystal, PositionToDrop& place) {
  Ref<PositionToDrop> old = crystal.currentDropPosition;
  place.isEmpty = false;
  if (old) old->isEmpty = true;
  bool wasOnPlate = old && old->OnPlate();
  // A move from plate to plate, or within the chest, sends neither signal. A crystal that had no
  // place counts as coming from outside the plates.
  if (!wasOnPlate && place.OnPlate()) Signals::Get<DropObjectInPlateSignal>().Dispatch(&crystal);
  if (wasOnPlate && !place.OnPlate())
    Signals::Get<RemoveObjectFromPlateSignal>().Dispatch(&crystal);
  // Set after the signals, so their listeners still find the crystal's former place in
  // currentDropPosition.
  crystal.currentDropPosition = &place;
}

void CrystalDrag::DropObjectToNearestPos(Vec3 finger) {
  Ref<DragObject> crystal = _currentObj;
  // Let go over a plate with room, the crystal is that plate's; elsewhere the nearest free place
  // takes it when it is near enough and of its colour.
  Ref<PositionToDrop> place = GetPlaceOnPlateUnder(*crystal, finger);
  bool onPlate = place != nullptr;
  if (!place) place = GetNearestDropPosition(*crystal);
  // A plate hit skips the radius and colour test. The crystal's own place is left out here, so
  // letting go over its own plate falls through to the move back below, with no change of claim.
  if (place && place != crystal->currentDropPosition &&
      (onPlate || IsWithinRadiusAndColorMatches(*crystal, *place))) {
    Occupy(*crystal, *place);
    // On a plate the drop event and the formula check wait for the end of the hop; in the chest
    // only the check follows.
    if (place->OnPlate()) {
      crystal->DropDownWithAnimation(MoveSeconds, {this, [this] {
                                                     CrystalsDrop();
                                                     CheckFormulaState();
                                                   }});
    } else {
      crystal->MoveToDropPosition(MoveSeconds, {this, &CrystalDrag::CheckFormulaState});
    }
    return;
  }
  // Nothing accepted the crystal. Its claim never changed during the drag, so moving to
  // currentDropPosition takes it back where it came from.
  CrystalsMoveBack();
  crystal->MoveToDropPosition(MoveSeconds, {this, &CrystalDrag::CheckFormulaState});
}

Ref<PositionToDrop> CrystalDrag::GetEmptyPositionInPlate() const {
  for (const Ref<PositionToDrop>& place : dropPositions)
    if (place && place->OnPlate() && place->isEmpty) return place;
  return {};
}

Ref<PositionToDrop> CrystalDrag::GetEmptyPositionInchest(DropObjectColor color) const {
  for (const Ref<PositionToDrop>& place : dropPositions)
    if (place && place->PositionColor() == color && place->isEmpty) return place;
  return {};
}

void CrystalDrag::MoveCrystalOnTouch(Gesture& gesture) {
  if (!IsOwn(gesture) || !_gameStarted) return;
  Ref<DragObject> crystal = GetNearestDropObject(gesture.position);
  if (!crystal) return;
  _currentObj = crystal;
  // Finishes a motion still running, with what its end does, before the places are looked at; a
  // drag's start stops the motion instead.
  crystal->KillTween();
  Lift(*crystal);
  // A crystal on a plate goes back to a chest place of its start place's colour, or of its own
  // colour if it has no start place.
  Ref<PositionToDrop> start = crystal->StartDropPosition();
  Ref<PositionToDrop> place =
      crystal->OnPlate() ? GetEmptyPositionInchest(start ? start->PositionColor() : crystal->color)
                         : GetEmptyPositionInPlate();
  if (!place) return;
  // The place is claimed before the motion starts, so a second tap during the 0.15 seconds cannot
  // choose it too.
  Occupy(*crystal, *place);
  crystal->MoveToDropPosition(MoveSeconds, {this, [this] {
                                              CheckFormulaState();
                                              CrystalsDrop();
                                              _currentObj = {};
                                            }});
}

// Ends any drag, so that a finger still down cannot pull a crystal off its start place. The places
// restore their own isEmpty on the same signal.
void CrystalDrag::ResetCrystals() {
  _isDragging = false;
  for (const Ref<DragObject>& crystal : _crystals)
    if (crystal) crystal->ResetDragObject();
}

void CrystalDrag::TornadoMove(bool right) {
  if (!right) return;
  for (const Ref<DragObject>& crystal : _crystals)
    if (crystal && crystal->OnPlate()) crystal->TornadoMove();
}

void CrystalDrag::OnPause(bool paused) {
  // Acts only on a resume that follows a pause. The release may have been missed meanwhile, so the
  // drag is dropped and the crystal sent to the place it still claims.
  if (!paused && _isPaused && _currentObj) {
    _fingerIndex = NoFinger;
    _isDragging = false;
    _currentObj->MoveToDropPosition(MoveSeconds, {this, &CrystalDrag::CheckFormulaState});
  }
  _isPaused = paused;
}

}  // namespace Spellnook::Gameplay::Crystals
