// A fish or a piece of junk of the pond. It swims in its slot until the hook's trigger touches it;
// then a fish is swung over the boat and dropped into it as a toy, and junk is lifted, shown to the
// hero and dropped back, to be gone when the island closes.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "games/boats/touch/TouchTargetDispatcher.h"

namespace Vehicles::Reusable {
class ObjectView;
}

namespace Boats {

class FishingDraggableHook;
class FishingHero;
class FishingSlot;
class Island;
class ObjectDrag;

class FishingObject : public Component, public ITouchTarget, public TriggerHandler {
 public:
  static constexpr int TouchPriority = 12;

  // Ready to swim in the slot above it.
  void Initialize();
  // Drag and view back on: it is a boat toy now.
  void ResetComponents();
  // Caught junk left on the island goes with it.
  void DestroyOnClose();
  bool CanPenalize() const { return _canPenalize; }
  bool IsDropped() const { return _isDropped; }

  bool wasCaught = false;

  bool TouchBegan(Vec2, int) override { return true; }
  void TouchMoved(Vec2, int) override {}
  void TouchEnded(Vec2, int) override {}
  void TouchCanceled(Vec2, int) override {}
  void TouchClick(Vec2, int) override {}

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void CatchObject();
  void LetGo();
  void LandJunk();
  void CarryFishOverTheBoat();
  void DropFishIntoTheBoat();
  void HeroTrigger(std::string_view name);

  float _jumpPower = 10, _catchDuration = 0.9f, _dropDuration = 0.5f;
  bool _canPenalize = false;
  Ref<Island> _fishingIsland;
  Ref<FishingSlot> _currentSlot;
  Ref<Body> _rigidbody;
  Ref<ObjectDrag> _objectDrag;
  Ref<Vehicles::Reusable::ObjectView> _objectView;
  Vec3 _initialLocalPosition{0}, _initialRotation{0}, _initialScale{1};
  Ref<FishingDraggableHook> _hook;
  Ref<FishingHero> _fishingHero;
  bool _isDropped = false;

  ENGINE_COMPONENT(FishingObject, Component,
                   Fields((_jumpPower, AtLeast(0)), (_catchDuration, AtLeast(0)),
                          (_dropDuration, AtLeast(0)), _canPenalize),
                   Operations(DestroyOnClose));
};

}  // namespace Boats
