// A stack that sways: every stacked piece has its own body and a joint, chained to the piece below
// and the first to the base. Also the small physics helpers of the kitchen: a setter of body
// parameters, a turner towards a point, a shake detector and a trigger-stay gate.
#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/joints/Joints.h"
#include "engine/tween/Tween.h"
#include "kit/Config.h"
#include "kit/filters/Filters.h"

namespace Cooking {

// Chains each piece added to the stack to the one added before it, the first to the base.
class StackAdder : public Component {
 public:
  void ConfigureAddedStack(Ref<SceneObject> stackPiece);

 private:
  void OnCreate() override { kit::DefaultToOwn(_rigidbody, *this); }

  Ref<Body> _rigidbody;
  Ref<Body> _lastPiece;

  ENGINE_COMPONENT(StackAdder, Component, Fields(_rigidbody), Operations(ConfigureAddedStack));
};

// Hangs a piece's joint on another body, and turns the piece back upright.
class JointConfigurator : public Component,
                          public kit::IValueGetter<Ref<Body>>,
                          public kit::IValueSetter<Ref<Body>> {
 public:
  void SetValue(Ref<Body> body) override;
  Ref<Body> GetValue() override { return _rigidbody; }
  void ResetRigidbody(float rotationValue);

 private:
  void OnCreate() override;
  void OnDestroy() override { _rotationTween.Kill(); }

  Ref<Joint> _joint;
  Ref<Body> _rigidbody;
  float _resetDuration = 0.3f;
  Event<Ref<SceneObject>> _jointConnected;
  Tween _rotationTween;

  ENGINE_COMPONENT(JointConfigurator, Component,
                   Fields(_joint, _rigidbody, _resetDuration, _jointConnected),
                   Operations(SetValue, ResetRigidbody));
};

struct BodyConstraints {
  bool freezePositionX = false, freezePositionY = false, freezeRotation = false;

  ENGINE_RECORD(BodyConstraints, Fields(freezePositionX, freezePositionY, freezeRotation));
};

class RigidBodyData : public ConfigAsset {
 public:
  float Mass() const { return _mass; }
  float AngularDrag() const { return _angularDrag; }
  float LinearDrag() const { return _linearDrag; }
  const BodyConstraints& Constraint() const { return _constraint; }

 private:
  float _mass = 1, _angularDrag = 0.05f, _linearDrag = 0;
  BodyConstraints _constraint;

  ENGINE_TYPE(RigidBodyData, ConfigAsset, Fields(_mass, _angularDrag, _linearDrag, _constraint));
};

class RigidBodyParametersSetter : public Component {
 public:
  void Set();

 private:
  void OnCreate() override { kit::DefaultToOwn(_rigidbody, *this); }

  Ref<Body> _rigidbody;
  kit::Config<RigidBodyData> _parameters;

  ENGINE_COMPONENT(RigidBodyParametersSetter, Component, Fields(_rigidbody, _parameters),
                   Operations(Set));
};

class RotatorToTargetData : public ConfigAsset {
 public:
  Vec3 TargetPosition() const { return _targetPosition; }
  float Speed() const { return _speed; }

 private:
  Vec3 _targetPosition;
  float _speed = 1;

  ENGINE_TYPE(RotatorToTargetData, ConfigAsset, Fields(_targetPosition, _speed));
};

// Turns its transform's up axis towards a point, a step each call.
class RotatorToTarget : public Component {
 public:
  void Rotate();

 private:
  kit::Config<RotatorToTargetData> _targetData;
  Ref<SceneObject> _selfTransform;

  ENGINE_COMPONENT(RotatorToTarget, Component, Fields(_targetData, _selfTransform),
                   Operations(Rotate));
};

// A dragged object is shaken when its joint pulls far harder than it moves.
class ShakeDetector : public Component {
 public:
  void DetectShake();

 private:
  Ref<kit::IFilterBehaviour> _filter;
  Ref<Body> _rigidBody2D;
  Ref<TargetJoint> _targetJoint2D;
  float _thresholdShakeVelocity = 300;
  Event<> _onShake;

  ENGINE_COMPONENT(ShakeDetector, Component,
                   Fields(_filter, _rigidBody2D, _targetJoint2D, _thresholdShakeVelocity, _onShake),
                   Operations(DetectShake));
};

// A collider staying in a trigger, passed on when every filter permits.
class TriggerStay : public Component {
 public:
  void OnStay(Ref<Collider> collider);

 private:
  std::vector<Ref<kit::IFilterBehaviour>> _filters;
  Event<Ref<Collider>> _conditionSettingEvent, _stay;

  ENGINE_COMPONENT(TriggerStay, Component, Fields(_filters, _conditionSettingEvent, _stay),
                   Operations(OnStay));
};

class TriggerStayProxy : public Component, public TriggerHandler {
 private:
  void OnTriggerStay(Collider& other) override { _stay(&other); }

  Event<Ref<Collider>> _stay;

  ENGINE_COMPONENT(TriggerStayProxy, Component, Fields(_stay));
};

}  // namespace Cooking
