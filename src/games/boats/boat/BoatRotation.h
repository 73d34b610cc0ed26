// Retunes the boat's joint while it runs onto sand, where it may tip as it is dragged, and holds
// the joint's first spring, which a drag gives back when the finger lifts.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace Boats {

class BoatDrag;

class BoatRotation : public Component, public CollisionHandler {
 public:
  // Lets the boat turn, and sets the joint's spring.
  void BoatFreeze(float jointFrequency, float jointDamping, float jointMaxForce);
  // Back to the first spring.
  void ResetMass();

  float InitialMaxForce() const { return _initJointMaxForce; }

 private:
  void OnFirstFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  // After the sand the spring grows back to its full force, a little each frame.
  Task<> RestoreForce();
  static bool IsSand(const Collision& collision);

  static constexpr float _collisionMaxForce = 50, InitialForce = 1000, ForceStep = 10;

  Ref<BoatDrag> _boatDrag;
  float _initJointFrequency = 10, _initJointDampingRatio = 1, _initJointMaxForce = InitialForce;
  float frequency = 3.5f, damping = 0.6f;
  Task<> _forceRoutine;

  ENGINE_COMPONENT(BoatRotation, Component, Fields(frequency, damping), Operations(ResetMass));
};

}  // namespace Boats
