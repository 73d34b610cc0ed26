// The crystals' table under the child's finger: a crystal dragged from the chest onto a plate, or
// back, and one tapped, which goes to the first free place on the other side. Only the gestures
// that came down on this object's own area count, and only while the round lets crystals move.
#pragma once

#include "engine/physics/touch/Gestures.h"
#include "games/spellnook/crystals/CrystalPieces.h"

namespace Spellnook::Gameplay::Crystals {

class CrystalDrag : public Component {
 public:
  // The nearest crystal to the touch within the pick radius, measured from the point at the
  // camera's depth, so that the radius has to exceed the camera's distance to reach anything. An
  // earlier crystal wins a tie.
  Ref<DragObject> GetNearestDropObject(Vec2 screenPosition) const;
  Ref<PositionToDrop> GetEmptyPositionInPlate() const;
  Ref<PositionToDrop> GetEmptyPositionInchest(DropObjectColor color) const;
  bool IsWithinRadiusAndColorMatches(const DragObject& crystal, const PositionToDrop& place) const;
  const Crystals& AllCrystals() const { return _crystals; }

  Event<> CrystalsPickup, CrystalsDrop, CrystalsMoveBack;

 private:
  void OnEnable() override;
  void OnDisable() override { UnSuscribe(); }
  void OnPause(bool paused) override;
  void UnSuscribe();

  bool IsOwn(const Gesture& gesture) const { return gesture.pickedObject == &Object(); }
  void StartDrag(Gesture& gesture);
  void Dragging(Gesture& gesture);
  void EndDrag(Gesture& gesture);
  void OnCancel(Gesture& gesture);
  void MoveCrystalOnTouch(Gesture& gesture);
  void ResetCrystals();
  void CheckIfCanDrag(bool allowed) { _gameStarted = allowed; }
  void TornadoMove(bool right);
  void StarTheGame() { CheckFormulaState(); }
  void CheckFormulaState() { Signals::Get<CheckFormulaStateSignal>().Dispatch(_crystals); }

  Vec3 TouchWorldPoint(Vec2 screenPosition) const;
  void Lift(DragObject& crystal);
  void UpdatePosition(Vec3 touch);
  // `finger` is the world point the finger was lifted at.
  void DropObjectToNearestPos(Vec3 finger);
  Ref<PositionToDrop> GetNearestDropPosition(const DragObject& crystal) const;
  // The free place nearest to the finger on the plate it is lifted over (or, with none under it,
  // the plate under the crystal); the crystal's own place when that plate is the one it came from.
  Ref<PositionToDrop> GetPlaceOnPlateUnder(const DragObject& crystal, Vec3 finger) const;
  // Within the picture of the plate that holds `place`, widened by `PlateReach`.
  static bool IsOverPlateOf(const PositionToDrop& place, Vec3 at);
  // Moves the crystal's claim from its place to `place`, telling the formula when it crosses
  // between the chest and the plates.
  void Occupy(DragObject& crystal, PositionToDrop& place);

  static constexpr int DraggedOrder = 100;
  static constexpr float MoveSeconds = 0.15f;
  // How far round a plate's picture a crystal still counts as over it: a little to the sides,
  // where the next plate is near, and more upwards, where a crystal held above the finger rides.
  static constexpr Vec2 PlateReach{0.1f, 0.6f};
  // Ignores the rest of a touch that a pause interrupted.
  static constexpr int NoFinger = -100;

  Crystals _crystals;
  std::vector<Ref<PositionToDrop>> dropPositions;
  Ref<DragObject> _currentObj;
  Vec3 _deltaPosition{};
  Ref<Camera> mainCamera;
  int _fingerIndex = 0;
  bool _gameStarted = false, _isPaused = false, _isDragging = false;
  float _dropPosRadius = 5;
  float startPosRadius = 5;
  Vec3 _touchOffset{0, 1, 0};
  float _dragSpeedCoefficient = 10;

  ENGINE_COMPONENT(CrystalDrag, Component,
                   Fields(_crystals, dropPositions, (_dropPosRadius, AtLeast(0)),
                          (startPosRadius, AtLeast(0)), _touchOffset, _dragSpeedCoefficient,
                          CrystalsPickup, CrystalsDrop, CrystalsMoveBack));
};

}  // namespace Spellnook::Gameplay::Crystals
