// The pond of the fishing island: slots glide along horizontal lines, each carrying a fish to
// catch or a piece of junk. A slot at the end of its line jumps back to the line's start, and an
// empty one takes a new swimmer there. A tap on the pond casts the hook to the tapped point.
#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "games/boats/activities/fishing/FishingDraggableHook.h"
#include "games/boats/activities/fishing/FishingHero.h"
#include "games/boats/touch/TouchTargetDispatcher.h"
#include "ui/widgets/URandom.h"

namespace Boats {

class FishingObject;

// The way the slots of a line travel.
enum class LineDirection { Left = 0, Right = 1 };

// A `Right` line spawns at its left edge and ends at its right one; a `Left` line the other way.
struct MovementLine {
  int lineIndex = 0;
  Ref<SceneObject> leftEdgePoint, rightEdgePoint;
  LineDirection direction = LineDirection::Right;

  ENGINE_RECORD(MovementLine, Fields(lineIndex, leftEdgePoint, rightEdgePoint, direction));
};

// One place on a line that carries a swimmer across the pond and bobs up and down.
class FishingSlot : public Component {
 public:
  void Initialize();
  Vec3 GetSpawnPoint() const { return EdgePoint(true); }
  Vec3 GetDestinationPoint() const { return EdgePoint(false); }
  // Seconds to cover the distance in x and y at `speed`.
  static float GetHorizontalMoveTime(Vec3 from, Vec3 to, float speed);
  void MoveUpDown(float distance, float duration);
  void MoveTowardsPoint(Vec3 destination, float duration, Callback<> onComplete);
  void MoveBetweenPoints(Vec3 point1, Vec3 point2, float duration, Callback<> onComplete);
  void StopMovement();
  // Stopped and back where it was made.
  void ResetObject();

  Ref<FishingObject> fishingObject;
  int lineIndex = 0;
  bool hasObjectAtStart = false;
  std::optional<MovementLine> currentMovementLine;

 private:
  void OnCreate() override;
  // Where the line starts, or ends, for the way it travels.
  Vec3 EdgePoint(bool start) const;

  Vec3 _initialPosition{0}, _initialLocalPosition{0}, _initialRotation{0}, _initialScale{1};
  Tween _movementSequenceX, _movementSequenceY;

  ENGINE_COMPONENT(FishingSlot, Component, Fields(lineIndex, hasObjectAtStart),
                   Operations(ResetObject));
};

class FishingAreaController : public Component, public ITouchTarget {
 public:
  static inline Ref<FishingAreaController> instance;
  static constexpr int TouchPriority = 11;
  // Of ten draws, this many give a fish while fewer than the cap are out.
  static constexpr int FishOdds = 7, Draws = 10;

  // Sets up the slots, fills the empty ones and starts them moving.
  void Initialize();
  void ResetSlots();
  void ResetObject() { ResetSlots(); }
  void ResetTouchBegan();
  void ResetDropToBoat();
  // A new swimmer in the slot, unless it carries one.
  void TryInstantiateObjectAtSlot(FishingSlot& slot);
  // Whether a draw `r` of 1 to 10 gives a fish, given what is out now.
  bool ChoosesFish(int r) const;
  // A caught swimmer is no longer out.
  void CaughtOne(bool penalizing);

  Ref<FishingDraggableHook> fishingHook;
  Ref<FishingHero> fishingHero;
  int collectingObjectsCount = 0, penalizingObjectsCount = 0;
  const std::vector<MovementLine>& Lines() const { return movementLines; }
  const std::vector<Ref<FishingSlot>>& Slots() const { return slots; }

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2, int) override {}
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Ref<SceneObject> GetRandomObject();
  void NewObjectAtSlot(FishingSlot& slot);
  void MoveSlots(float speed);

  Ref<Collider> _collider;
  std::vector<MovementLine> movementLines;
  float _upDownDistance = 0.25f, _upDownDuration = 2, _upDownDurationDeviation = 0.1f;
  std::vector<Ref<FishingSlot>> slots;
  float _objectHorizontalSpeed = 1;
  int _maxCollectingObjectsCount = 8;
  std::vector<Ref<SceneObject>> _collectingObjects, _penalizingObjects;
  std::optional<URandom> _collectingObjectsRandom, _penalizingObjectsRandom;
  bool _touchBegan = false;
  int _touchId = -1;

  ENGINE_COMPONENT(FishingAreaController, Component,
                   Fields(fishingHook, fishingHero, _collider, movementLines,
                          (_upDownDistance, AtLeast(0)), (_upDownDuration, AtLeast(0.01)),
                          (_upDownDurationDeviation, AtLeast(0)), slots,
                          (_objectHorizontalSpeed, AtLeast(0.01)),
                          (_maxCollectingObjectsCount, AtLeast(0)), _collectingObjects,
                          _penalizingObjects, collectingObjectsCount, penalizingObjectsCount),
                   Operations(Initialize, ResetSlots, ResetObject, ResetTouchBegan,
                              ResetDropToBoat));
};

}  // namespace Boats
