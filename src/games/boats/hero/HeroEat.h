// The hero's mouth on the boat. Food held against it opens it, and once let go the hero eats it;
// anything else the hero refuses with a shake of the head. It eats nothing under water, while the
// boat leaves the garage or after the finish.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

class ObjectDrag;

class HeroEat : public Component, public HeroEatShared, public TriggerHandler {
 public:
  // The mouth opens for what is held against it, and shuts a second after closing.
  void Mouth(bool open);
  void ResetEating() { _isEating = _isArguing = false; }
  // Not under water, nor with cake in the face.
  bool CanEat() const;
  bool IsEating() const { return _isEating; }
  bool IsArguing() const { return _isArguing; }
  // Into the mouth: the toy jumps to it and shrinks away.
  void Eat(ObjectDrag& obj);
  Ref<ObjectDrag> Entered() const { return entered; }
  const Ref<BoxCollider>& EatCollider() const { return eatCollider; }

  bool isActive = true;

 private:
  void OnCreate() override;
  void OnDisable() override { _isEating = false; }
  void OnFrame() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 public:
  static constexpr float CloseSeconds = 1, ArguingSeconds = 1, EatDelay = 0.25f;
  static constexpr float JumpSeconds = 0.5f, ShrinkSeconds = 0.7f;

 private:
  Ref<ObjectDrag> entered;

  bool _isEating = false, _isArguing = false;
  Ref<SceneObject> mouthPosition;
  Ref<BoxCollider> eatCollider;
  Task<> _mouthCall;

  ENGINE_COMPONENT(HeroEat, Component, Fields(isActive, mouthPosition), Operations(ResetEating));
};

}  // namespace Boats
