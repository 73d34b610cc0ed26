// The boat's hold for toys. A toy let go over the boat, or tapped, jumps aboard; the boat shows one
// toy at a time and hides the earlier ones in its hold, which bring themselves back up one by one
// when the shown toy is thrown out. A full hold makes the boat heavy, and after a while it throws
// the shown toy out by itself.
#pragma once

#include <stack>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "games/boats/voyage/VoyageShared.h"
#include "games/vehicles/track/Reusable.h"

namespace Boats {

class ObjectDrag;

class DropToBoat : public Vehicles::Reusable::TriggerReenter::RTrigger, public DropToBoatShared {
 public:
  // A tap on the shown toy throws it out; any other toy comes aboard.
  void DropIn(ObjectDrag& obj, bool withChase, float dropDuration, float jumpPower);
  void DropOut(Vec2 force);
  // Empties the boat and makes it light again.
  void ClearStack();
  void BoatMassReset();
  void EnableCollider(bool value);
  void AddForceOnDrop();

  Ref<SceneObject> objectsContainer() const { return _dropTransform; }
  Ref<ObjectDrag> GetDropped() const { return _dropped; }
  Ref<ObjectDrag> GetEntered() const { return _entered; }
  int HiddenCount() const { return static_cast<int>(_lastDroppeds.size()); }
  int ActiveProcesses() const { return _activeProcessesCount; }
  bool IsOverencumbered() const { return isOverencumbered; }
  void SetBoat(Ref<Body> body) { boat = std::move(body); }
  // Off while an island carries something aboard by itself.
  void SetCanDropInOrDropOut(bool value) { canDropInOrDropOut = value; }
  bool CanDropInOrDropOut() const { return canDropInOrDropOut; }

  void OnContactEnter(Collider& other) override;

  Event<> OnDropIn;

  static constexpr float DropInScale = 0.7f, TiltAngle = -15, ThrowOutForce = 50;
  static constexpr int DropInOrder = -6, HiddenOrder = -7, OutOrder = -4;
  static constexpr float OverloadSeconds = 5;

 private:
  struct Dropped {
    Ref<ObjectDrag> obj;
    float z = 0;
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnTriggerExit(Collider& other) override;

  // Starts a loading unless one runs; the toy waits otherwise.
  bool CommonStart();
  void LandAnimations(ObjectDrag& toy, float dropDuration, float jumpPower);
  void LetGoDrop(float dropDuration, float jumpPower);
  Task<> ChaseDrop(Ref<ObjectDrag> toy, float dropDuration, float jumpPower);
  void Hidden(ObjectDrag& toy, bool hide);
  void BoatMass();
  void DropOutObjectsWhenOvercumbered();
  // An animation of the current round has ended.
  void EndProcess(int round);
  bool Busy() const { return _activeProcessesCount >= 1 || !canDropInOrDropOut; }

  Ref<SceneObject> _dropTransform;
  int _maxItemsInBoat = 19;
  float _minForceOnDrop = 0.25f, _maxForceOnDrop = 1.2f;
  bool canDropInOrDropOut = true;
  Ref<Body> boat;
  float _boatInitMass = 1;
  bool isOverencumbered = false;
  float _OverencumberedMass = 10;
  Ref<ObjectDrag> _entered, _dropped;
  float _droppedZ = 0;
  std::stack<Dropped> _lastDroppeds;
  int _activeProcessesCount = 0;
  // Counts the emptyings, which void the animations under way.
  int _round = 0;
  Ref<Collider> _collider;
  Tween _dropOutObject;
  bool _dropOutScheduled = false;

  ENGINE_COMPONENT(DropToBoat, RTrigger,
                   Fields(_dropTransform, _maxItemsInBoat, _minForceOnDrop, _maxForceOnDrop,
                          canDropInOrDropOut, boat, _OverencumberedMass, OnDropIn),
                   Operations(ClearStack, BoatMassReset, EnableCollider));
};

}  // namespace Boats
