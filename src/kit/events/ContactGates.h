// Contacts as events: a proxy raises what physics reports, and a gate passes on what all of its
// filters permit.
#pragma once

#include "engine/physics/Physics.h"
#include "kit/events/TypedEvents.h"
#include "kit/filters/Filters.h"

namespace VezodOdod::CoreFramework::inline PhysicsModule {

// Holds the filters and their joint verdict. The event stays in the derived gates, because
// triggers hand on a collider and collisions a whole `Collision`.
class ContactGate : public Component {
 protected:
  ContactGate() = default;

  // Nothing is cached: the filters are asked again at each contact, so a change in their state
  // counts from the next contact on.
  bool IsPermitted() const { return AllPermit(_filters); }

 private:
  std::vector<Ref<IFilterBehaviour>> _filters;

  ENGINE_COMPONENT(ContactGate, Component, Fields(_filters));
};

// Adds to the plain gate a first step that hands the collider to `_conditionSettingEvent`, which
// is raised even when the filters then refuse the contact.
class TriggerGate : public ContactGate {
 protected:
  TriggerGate() = default;

  // `event` is the derived gate's own, which lets entering and leaving share this one path.
  void Pass(Ref<Collider> collider, const OrrinCollider2DEvent& event);

 private:
  // Comes first, so that it can tell the filters which collider to judge.
  OrrinCollider2DEvent _conditionSettingEvent;

  ENGINE_COMPONENT(TriggerGate, ContactGate, Fields(_conditionSettingEvent));
};

// Reports each contact unfiltered. To filter, wire `_entered` to the `Enter` of a `TriggerEnter`.
class TriggerEnterProxy : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override { _entered(other); }

  OrrinCollider2DEvent _entered;

  ENGINE_COMPONENT(TriggerEnterProxy, Component, Fields(_entered));
};

struct ITriggerEnterBehaviour {
  virtual ~ITriggerEnterBehaviour() = default;
  virtual void Enter(Ref<Collider> collider) = 0;
};

class TriggerEnter : public TriggerGate, public ITriggerEnterBehaviour {
 public:
  // Can be called from code through the interface or, being listed under `Operations`, by name
  // from a wired event.
  void Enter(Ref<Collider> collider) override { Pass(collider, _entered); }

 private:
  OrrinCollider2DEvent _entered;

  ENGINE_COMPONENT(TriggerEnter, TriggerGate, Fields(_entered), Operations(Enter));
};

class TriggerExitProxy : public Component, public TriggerHandler {
  void OnTriggerExit(Collider& other) override { _exited(other); }

  OrrinCollider2DEvent _exited;

  ENGINE_COMPONENT(TriggerExitProxy, Component, Fields(_exited));
};

struct ITriggerExitBehaviour {
  virtual ~ITriggerExitBehaviour() = default;
  virtual void Exit(Ref<Collider> collider) = 0;
};

// Has its own filters and setting event, apart from those of `TriggerEnter`, so an exit may be
// refused although the matching entry was let through, and the other way round.
class TriggerExit : public TriggerGate, public ITriggerExitBehaviour {
 public:
  void Exit(Ref<Collider> collider) override { Pass(collider, _exited); }

 private:
  OrrinCollider2DEvent _exited;

  ENGINE_COMPONENT(TriggerExit, TriggerGate, Fields(_exited), Operations(Exit));
};

// Hands on the whole `Collision`, not just the other collider, so it fits `CollisionEnter` and not
// `TriggerEnter`.
class CollisionEnterProxy : public Component, public CollisionHandler {
  void OnCollisionEnter(const Collision& collision) override { _entered(collision); }

  OrrinCollision2DEvent _entered;

  ENGINE_COMPONENT(CollisionEnterProxy, Component, Fields(_entered));
};

struct ICollisionEnterBehaviour {
  virtual ~ICollisionEnterBehaviour() = default;
  virtual void Enter(const Collision& collision) = 0;
};

// Built on `ContactGate` directly, so no event tells the filters about this collision beforehand:
// they judge by the state they already have.
class CollisionEnter : public ContactGate, public ICollisionEnterBehaviour {
 public:
  void Enter(const Collision& collision) override {
    if (IsPermitted()) _entered(collision);
  }

 private:
  OrrinCollision2DEvent _entered;

  ENGINE_COMPONENT(CollisionEnter, ContactGate, Fields(_entered), Operations(Enter));
};

// Unfiltered like its entering twin; the filters come in with `CollisionExit`.
class CollisionExitProxy : public Component, public CollisionHandler {
  void OnCollisionExit(const Collision& collision) override { _exited(collision); }

  OrrinCollision2DEvent _exited;

  ENGINE_COMPONENT(CollisionExitProxy, Component, Fields(_exited));
};

struct ICollisionExitBehaviour {
  virtual ~ICollisionExitBehaviour() = default;
  virtual void Exit(const Collision& collision) = 0;
};

// Decides for itself, keeping no record of whether `CollisionEnter` let the same contact in.
class CollisionExit : public ContactGate, public ICollisionExitBehaviour {
 public:
  void Exit(const Collision& collision) override {
    if (IsPermitted()) _exited(collision);
  }

 private:
  OrrinCollision2DEvent _exited;

  ENGINE_COMPONENT(CollisionExit, ContactGate, Fields(_exited), Operations(Exit));
};

}  // namespace VezodOdod::CoreFramework::inline PhysicsModule
