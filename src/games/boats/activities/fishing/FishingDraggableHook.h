// The fishing hook of the pond island. A finger drags it through its area below the rod, or a tap
// on the pond casts it to the tapped point and reels it back; whatever its trigger touches on the
// way is caught (`FishingObject`). A caught fish is carried over the moored boat along the drop
// path. It tilts on its line towards where it hangs from the rod.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "games/boats/touch/TouchTargetDispatcher.h"
#include "games/vehicles/sounds/Sound.h"

namespace Boats {

class FishingDraggableHook : public Component, public ITouchTarget, public TriggerHandler {
 public:
  // A rectangle by its lower-left and upper-right corners, in world units.
  struct Boundary {
    Vec2 minXY{-5, -5}, maxXY{5, 5};

    Vec2 Clamp(Vec2 p) const {
      return {engine::Clamp(p.x, minXY.x, maxXY.x), engine::Clamp(p.y, minXY.y, maxXY.y)};
    }
    ENGINE_RECORD(Boundary, Fields(minXY, maxXY));
  };

  static constexpr int TouchPriority = 13;
  // The share of the remaining way to the finger that the hook covers per move.
  static constexpr float DragShare = 0.125f;

  // Casts the hook to the world point under `screenPoint` and back.
  void TryCatchObjectAtPosition(Vec2 screenPoint);
  // Back to rest, tilting on the way.
  void ResetPosition(float duration, engine::Ease ease, Callback<> onComplete = {});
  // Along the drop path over the boat.
  void DropObject(float duration, Callback<> onComplete = {});
  // Kills the cast, drop and return without completing them.
  void StopMovement();
  void ResetRigidbody(bool isKinematic);
  // Free again: trigger off, nothing caught.
  void ResetHook();
  // The drag area from relative to the rod base to the world.
  void SetDragBoundaries();
  void ResetDragBoundaries();
  // Everything back to rest, as when the island closes.
  void ResetObject();
  // A cast over the area's whole diagonal takes `_maxMoveDuration`.
  float GetMoveTime(Vec2 target) const;
  // One drag step towards the world point `p`.
  void DragStep(Vec2 p);
  // The tilt, in degrees, that hangs the hook from the rod base along `direction`: 0 straight
  // down, positive counter-clockwise.
  static float InclinationAngle(Vec2 direction);

  bool hasCaught = false, canCatch = true;
  Ref<Collider> hookTrigger;
  const Boundary& DragArea() const { return _boundary; }
  const Ref<Body>& Rigid() const { return rigid; }
  bool IsTouching() const { return _touchBegan; }

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2, int) override {}

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  void OnPause(bool paused) override;

  void RotateHookTowardsDirection();
  void EndTouch();
  void FreeAfterReturn();
  Vec2 WorldPoint(Vec2 screen) const;

  Ref<Body> rigid;
  Ref<SceneObject> _rodBasePoint, _hookBasePoint;
  float _hookRotationSpeed = 1, _maxMoveDuration = 1, _defaultResetDuration = 0.5f;
  Boundary _boundary, _initialBoundary;
  float _dragAreaMaxLength = 1;
  Vec2 _initialLocalPosition{0};
  Vec3 _initialRotation{0}, _initialScale{1};
  Tween _resetFishingHookTween, _moveFishingHookTween;
  Vec2 _hookMovementDirection{0, -1};
  float _inclinationAngle = 0;
  std::vector<Vec3> _dropWaypoints;
  std::vector<Vec3> _dropWaypointsOffset;
  bool _touchBegan = false;
  int _touchId = -1;
  Ref<AudioSource> _source;
  Ref<Vehicles::Sound> sound;

  ENGINE_COMPONENT(FishingDraggableHook, Component,
                   Fields(hookTrigger, rigid, _rodBasePoint, _hookBasePoint,
                          (_hookRotationSpeed, AtLeast(0)), (_maxMoveDuration, AtLeast(0)),
                          (_defaultResetDuration, AtLeast(0)), _boundary, _dropWaypointsOffset,
                          _source),
                   Operations(ResetHook, ResetObject, StopMovement));
};

}  // namespace Boats
