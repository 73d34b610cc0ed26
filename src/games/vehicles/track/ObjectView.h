// Switches an object's parts off while it lies far outside the camera's view, so a long track
// costs only what is near.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/Renderer.h"

namespace Vehicles::Reusable {

class ObjectView : public Component {
 public:
  // Half the width, around the camera, in which objects stay on.
  static inline float viewWidth = 25;

  bool CheckActive() const;
  void Activate(bool active);
  // Switches the object on for good.
  void ActivateAndDisable();
  bool IsViewActive() const { return _active; }

  float width = 10;
  bool disableRenderer = true, disableCollider2D = true, disableBody2D = true,
       disableAnimator = true, disableChildren = false;
  Event<> CallWhenOut, CallWhenIn;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  Ref<Renderer> _renderer;
  Ref<Collider> _collider;
  Ref<Body> _rigidbody;
  // An animator or a plain animation.
  Ref<ClipPlayer> _animator;
  std::vector<Ref<SceneObject>> _children;
  bool _active = true;

  ENGINE_COMPONENT(ObjectView, Component,
                   Fields(width, disableRenderer, disableCollider2D, disableBody2D, disableAnimator,
                          disableChildren, CallWhenOut, CallWhenIn),
                   Operations(Activate, ActivateAndDisable));
};

}  // namespace Vehicles::Reusable
