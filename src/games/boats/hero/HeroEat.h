// The hero's mouth on the boat. Until toys come aboard it only keeps whether the hero may eat:
// not under water, not while the boat leaves the garage, not after the finish.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

class HeroEat : public Component, public HeroEatShared {
 public:
  // The mouth opens for what is held against it, and shuts a second after closing.
  void Mouth(bool open);
  void ResetEating() { _isEating = _isArguing = false; }
  // Not under water, nor with cake in the face.
  bool CanEat() const;
  bool IsEating() const { return _isEating; }
  const Ref<BoxCollider>& EatCollider() const { return eatCollider; }

  bool isActive = true;

 private:
  void OnCreate() override;
  void OnDisable() override { _isEating = false; }

  static constexpr float CloseSeconds = 1;

  bool _isEating = false, _isArguing = false;
  Ref<SceneObject> mouthPosition;
  Ref<BoxCollider> eatCollider;
  Task<> _mouthCall;

  ENGINE_COMPONENT(HeroEat, Component, Fields(isActive, mouthPosition), Operations(ResetEating));
};

}  // namespace Boats
