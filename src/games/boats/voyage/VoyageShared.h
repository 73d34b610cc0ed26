// What the classes of the voyage share with one another: the current boat and hero as the rest of
// the voyage sees them, and the scene-wide moments (an island opens or closes, the boat reaches
// the finish, the start button shows). The boat, its hero, the islands, the toys and the finish
// all call each other, so each class takes its shared part by deriving from the struct of its
// name here:
//
//   class Finish : public Component, public FinishShared { ... };
//   Finish::onFinish.Add(this, &StartButtonBoats::DisableTimerOnFinish);
//
// The events outlive every scene: a listener adds itself when it starts and removes itself when
// it is disabled or destroyed.
#pragma once

#include "engine/Engine.h"
#include "engine/curves/Curve.h"

namespace Boats {

class BoatFloat;
class DropToBoat;
class HeroEat;
class Island;

// The boat that the child sails, as the garages, the voyage and the finish move it. `BoatDrag`
// implements it.
class BoatDragShared {
 public:
  // The boat the child sails now.
  static inline Ref<BoatDragShared> instance;
  // A finger let go of the boat.
  static inline Event<> onDragEnd;

  virtual ~BoatDragShared() = default;

  virtual Component& AsComponent() = 0;
  // The resting height on the sea.
  virtual float yPosition() const = 0;
  virtual bool isDraging() const = 0;
  virtual bool isTouchable() const = 0;
  virtual void SetTouchable(bool value) = 0;
  // The hero's seat.
  virtual Ref<SceneObject> HeroPosition() const = 0;

  // Puts the boat at `position` in its starting state, not yet touchable.
  virtual void BoatInitialize(Vec3 position) = 0;
  // Sets the joint's frequency back to its sailing value.
  virtual void ResetFrequency() = 0;
  // Out of the garage: along x to `to` in a second; the child may touch the boat 2 s after it
  // starts.
  virtual void Run(Vec3 to, Callback<> onComplete) = 0;
  // A scripted move of the boat's joint target, after `enableDelay`, over `duration`; only along
  // y when `byY`, the joint left on afterwards when `jointEnabled`.
  virtual void JointMove(Vec3 toPos, float duration, float enableDelay, bool byY, bool jointEnabled,
                         const Curve& curve) = 0;
  virtual void SetJointEnabled(bool enabled) = 0;
  virtual void StopBoatMove() = 0;
  virtual void ResetRigidbodyVelocity() = 0;
  // The voyage is over: no more touches, eating or sounds.
  virtual void Finish() = 0;
  // The gull that sat on the boat goes.
  virtual void DestroyGull() {}
  // Sorting order of the boat's group: behind the garage door or in front of it.
  virtual void SetSortingOrder(int order) = 0;
  // The boat's animation, its wake and drops on and off, as the garage needs them quiet.
  virtual void OnEnableComponents(bool enable) {}
  // The boat's animation back to its first state.
  virtual void ResetAnimationState() {}
};

// The hero on the boat, as the garage and the finish handle it. `Hero` implements it.
class HeroShared {
 public:
  static inline Ref<HeroShared> instance;
  // The child touches the screen again after a while, and the hero has been idle too long.
  static inline Event<> onActivityAction;
  static inline Event<> onInactivityAction;

  virtual ~HeroShared() = default;

  virtual Component& AsComponent() = 0;
  // Idle and touch reactions may run.
  virtual void SetCanChangeActivityState(bool value) = 0;
  // Into and out of the garage, where it sits still to be looked at.
  virtual void SetUpColoring() = 0;
  virtual void ExitFromColoring() = 0;
  // A jump to `toPos` (world space unless `local`), under `parent` on the way.
  virtual void Jump(Vec3 toPos, float power, float duration, Ref<SceneObject> parent,
                    bool local) = 0;
  // On the boat's order, or the hidden order -20.
  virtual void SetOnBoatOrder(bool onBoat) = 0;
  // The animator's values by name; nothing when it has none.
  virtual void SetAnimatorInt(const std::string& name, int value) = 0;
  virtual void SetAnimatorBool(const std::string& name, bool value) = 0;
  // The eyes start following the finger.
  virtual void StartStalking() {}
  // The mouth's collider, and its eating state back to the start.
  virtual void SetEatingEnabled(bool enabled) {}
};

struct BoatFloatShared {
  // The scene's push of the boat by a finger on the sea.
  static inline Ref<BoatFloat> instance;
  // A finger pushes the boat now.
  static inline bool Floating = false;
};

struct HeroEatShared {
  // The hero's mouth.
  static inline Ref<HeroEat> instance;
};

struct IslandShared {
  // The island that is open now, or none.
  static inline Ref<Island> opened;
  // At the flash of every island's opening and closing.
  static inline Event<> onOpenAction;
  static inline Event<> onCloseAction;
};

struct DropToBoatShared {
  // Where toys are put on the boat; none until islands bring toys.
  static inline Ref<DropToBoat> Instance;
};

struct ObjectDragShared {};

struct FinishShared {
  // The boat has reached the finish port.
  static inline Event<> onFinish;
  // From the boat's first touch of the finish until the next finish is made.
  static inline bool isFinish = false;
};

struct StartButtonShared {
  // The boat has left its garage: the start button shows itself.
  static inline Event<> OnShow;
  // The start button was used for the first time this voyage.
  static inline Event<> OnStartGame;
};

}  // namespace Boats
