/*
 * Small physics pieces to be wired together in data: one turns a collider into its scene object,
 * one switches how a body is simulated, and one looks for colliders round an object. The search
 * keeps its numbers in a config asset, apart from the component that casts, so several triggers
 * can share one set.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "kit/Config.h"
#include "kit/events/TypedEvents.h"

namespace VezodOdod::CoreFramework::inline PhysicsModule {

class TriggerTransformTransmitter : public Component {
 public:
  // Reads through `collider` at once, so it must not be null.
  void Transmit(Ref<Collider> collider) { _transmittedTransform(collider->Object()); }

 private:
  OrrinTransformEvent _transmittedTransform;

  ENGINE_COMPONENT(TriggerTransformTransmitter, Component, Fields(_transmittedTransform),
                   Operations(Transmit));
};

class RigidbodyTypeSetter : public Component {
 public:
  void SetBodyDynamic() { _rigidbody->SetType(BodyType::Dynamic); }
  void SetBodyKinematic() { _rigidbody->SetType(BodyType::Kinematic); }
  void SetBodyStatic() { _rigidbody->SetType(BodyType::Static); }
  // 0, 1 or 2, in the order above.
  void SetBodyType(int type) { _rigidbody->SetType(static_cast<BodyType>(type)); }

 private:
  // Has to be set before any of the setters is called, as they use it directly.
  Ref<Body> _rigidbody;

  ENGINE_COMPONENT(RigidbodyTypeSetter, Component, Fields(_rigidbody),
                   Operations(SetBodyDynamic, SetBodyKinematic, SetBodyStatic, SetBodyType));
};

// Read afresh at each `RayCastDetect`, so a changed value counts from the next cast.
class CircleRayCastData : public ConfigAsset {
 public:
  float MaxRayDistance() const { return _maxRayDistance; }
  float MaxRayRadius() const { return _maxRayRadius; }
  // An upper limit on the hits kept, not a number to expect; 0 or less gives an empty result.
  int DefaultRaycastHitArraySize() const { return _defaultRaycastHitArraySize; }
  LayerMask RaycastHitLayerMask() const { return _raycastHitLayerMask; }

 private:
  float _maxRayDistance = 10, _maxRayRadius = 5;
  int _defaultRaycastHitArraySize = 10;
  LayerMask _raycastHitLayerMask;

  ENGINE_TYPE(CircleRayCastData, ConfigAsset,
              Fields(_maxRayDistance, _maxRayRadius, _defaultRaycastHitArraySize,
                     _raycastHitLayerMask));
};

struct IRayCastTrigger {
  virtual ~IRayCastTrigger() = default;
  // Without the origin's own.
  virtual std::vector<Ref<Collider>> RayCastDetect(Ref<SceneObject> origin) = 0;
};

// Casts along its own forward axis. Unless it is tilted out of the plane, that is an overlap test.
class CircleRayCastTrigger : public Component, public IRayCastTrigger {
 public:
  // Only the start of the cast comes from `origin`; the direction comes from this component's own
  // object.
  std::vector<Ref<Collider>> RayCastDetect(Ref<SceneObject> origin) override;

 private:
  Config<CircleRayCastData> _rayCastData;

  ENGINE_COMPONENT(CircleRayCastTrigger, Component, Fields(_rayCastData));
};

}  // namespace VezodOdod::CoreFramework::inline PhysicsModule
