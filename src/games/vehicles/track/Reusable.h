// Small pieces that the side-scrolling tracks are built of: a body's balance point, a delayed
// scene event, an endless drift and a trigger that a passer may enter again.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"

namespace Vehicles::Reusable {

// Sets the body's centre of mass once, from a marker or an offset.
class CenterOfMass : public Component {
 private:
  void OnCreate() override;

  Vec2 _offset{0, -1};
  Ref<SceneObject> _centerOfMass;

  ENGINE_COMPONENT(CenterOfMass, Component, Fields(_offset, _centerOfMass));
};

// Raises its event a while after its first frame.
class DelayEvent : public Component {
 private:
  void OnFirstFrame() override;

  float _delay = 1;
  Event<> _onStart;

  ENGINE_COMPONENT(DelayEvent, Component, Fields((_delay, AtLeast(0)), _onStart));
};

// Drifts along x for ever, in world units a second.
class InfinityMoving : public Component {
 public:
  float xSpeed = -1;

 private:
  void OnPhysicsStep() override;

  ENGINE_COMPONENT(InfinityMoving, Component, Fields(xSpeed));
};

}  // namespace Vehicles::Reusable

namespace Vehicles::Reusable::TriggerReenter {

// Whatever raises its flag while inside a trigger is treated as though it had just come in.
class ITriggerReenter {
 public:
  virtual ~ITriggerReenter() = default;
  virtual bool CanReenterTrigger() const = 0;
  virtual void SetCanReenterTrigger(bool value) = 0;
};

class RTrigger : public Component, public TriggerHandler {
 public:
  // Derived triggers call this first.
  virtual void OnContactEnter(Collider& other);

 private:
  void OnTriggerEnter(Collider& other) override { OnContactEnter(other); }
  void OnTriggerStay(Collider& other) override;

  ENGINE_COMPONENT(RTrigger, Component);
};

}  // namespace Vehicles::Reusable::TriggerReenter
