// The finger on the sea: held anywhere on the water it pushes the boat towards its side of the
// boat, the harder the farther away, ramping up over the first second; a tap brakes the boat. It
// also holds the scene's sea, and tells a motor boat's engine whether the child speeds it up or
// holds it back.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/water/SeaSurface.h"
#include "games/boats/touch/TouchTargetDispatcher.h"
#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

class BoatFloat : public Component, public BoatFloatShared, public ITouchTarget {
 public:
  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override;

  void Accelerate() { accelerate = true, breaks = false; }
  void Break() { breaks = true, accelerate = false; }
  void Stay() { _touchLeftOrRight = 0, accelerate = breaks = false; }
  void SetFloating(bool value) { Floating = value; }
  float ForceFactor() const { return forceFactor; }
  void SetForceFactor(float value) { forceFactor = value; }
  float Force() const { return force; }

  Ref<SeaSurface> water;
  // For a motor boat: the push is on the side the boat goes to, or against it; and how hard, 0
  // to 1.
  bool accelerate = false, breaks = false;
  float currentTouchPosition = 0;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;

  void StartPush(Vec2 position);
  void CalcForce(Vec2 touchPoint);
  void UseCalcForce(Vec2 position);
  // The finger is off the sea: no push, and for a motor boat neither speeding up nor braking.
  void EndPush();
  // A boat of the voyage that the child may push now.
  bool BoatFree() const;

  // From this far from the boat the push is at its full.
  static constexpr float FullForceDistance = 5, TapBrake = 0.1f, MovingSpeed = 1;

  float forceFactor = 2, maxVelocity = 5, accDuration = 1;
  static inline int _fingerId = -1;
  float force = 0;
  double _beganTime = 0;
  // A finger held on the sea while the boat could not be pushed, and where it is.
  bool _waiting = false;
  Vec2 _waitingAt{0};
  float _touchLeftOrRight = 0, _movingDirection = -1;

  ENGINE_COMPONENT(BoatFloat, Component,
                   Fields(water, (forceFactor, AtLeast(0)), (maxVelocity, AtLeast(0)),
                          (accDuration, AtLeast(0.01))),
                   Operations(Accelerate, Break, Stay, SetFloating, SetForceFactor));
};

}  // namespace Boats
