// The diamond an octopus holds up on the sea bed. Once the boat's hero takes it, it moves over to
// the buoys' layer and its body's kind is set once; after `Deactivate` neither changes again.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace Boats {

class OctopusDiamond : public Component {
 public:
  void Deactivate() { isParentChanged = isRigidBodyChanged = true; }
  void SetParent(Ref<SceneObject> ignored);
  void SetRigidBody2DIsKinematic(bool state);

 private:
  void OnCreate() override { rb = GetComponent<Body>(); }

  Ref<Body> rb;
  bool isParentChanged = false, isRigidBodyChanged = false;

  ENGINE_COMPONENT(OctopusDiamond, Component,
                   Operations(Deactivate, SetParent, SetRigidBody2DIsKinematic));
};

}  // namespace Boats
