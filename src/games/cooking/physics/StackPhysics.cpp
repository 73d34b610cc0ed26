/*
 * Builds a swaying stack by joining bodies, and holds separate helpers that act on one body,
 * transform or trigger when called. StackAdder remembers the newest piece and asks each
 * JointConfigurator to connect to it, then takes that configurator's body as the next anchor.
 */
#include "games/cooking/physics/StackPhysics.h"

#include "engine/physics/BodyTweens.h"

namespace Cooking {

void StackAdder::ConfigureAddedStack(Ref<SceneObject> stackPiece) {
  auto configurator = stackPiece ? stackPiece->GetComponent<JointConfigurator>() : nullptr;
  if (!configurator) return;
  Ref<Body> anchor = _lastPiece ? _lastPiece : _rigidbody;
  configurator->SetValue(anchor);
  if (_rigidbody) _rigidbody->SetVelocity({});
  // GetValue returns the piece's own body, not the anchor just set, so pieces A, B, C give base-A,
  // A-B, B-C.
  _lastPiece = configurator->GetValue();
}

void JointConfigurator::OnCreate() {
  kit::DefaultToOwn(_rigidbody, *this);
  kit::DefaultToOwn(_joint, *this);
}

// A piece's joint waits, switched off, until the piece joins a stack.
void JointConfigurator::SetValue(Ref<Body> body) {
  if (_joint) {
    _joint->SetEnabled(true);
    _joint->Connect(body);
  }
  // The event carries the object hung on, not this piece.
  if (body) _jointConnected(&body->Object());
}

void JointConfigurator::ResetRigidbody(float rotationValue) {
  // An earlier turn is ended first, or two tweens would drive the same body; the motion is then
  // cleared so that it doesn't work against the new turn.
  _rotationTween.Kill();
  if (!_rigidbody) return;
  _rigidbody->SetVelocity({});
  _rigidbody->SetInertia(1.0f);
  _rigidbody->SetAngularVelocity(0);
  _rotationTween = Tweens::RotateBody(_rigidbody, rotationValue, _resetDuration);
}

void RigidBodyParametersSetter::Set() {
  if (!_rigidbody || !_parameters) return;
  _rigidbody->SetMass(_parameters->Mass());
  _rigidbody->SetAngularDrag(_parameters->AngularDrag());
  _rigidbody->SetLinearDrag(_parameters->LinearDrag());
  const BodyConstraints& constraint = _parameters->Constraint();
  // Written both ways: a false flag frees an axis that was frozen before.
  _rigidbody->SetFreezeX(constraint.freezePositionX);
  _rigidbody->SetFreezeY(constraint.freezePositionY);
  _rigidbody->SetFreezeRotation(constraint.freezeRotation);
}

void RotatorToTarget::Rotate() {
  if (!_selfTransform || !_targetData) return;
  Vec3 position = _selfTransform->Position();
  Vec3 target = _targetData->TargetPosition();
  // In degrees, less 90 because the up axis already points at 90 when unrotated. A target straight
  // above gives 0, one to the right gives -90.
  float angle = std::atan2(target.y - position.y, target.x - position.x) * 57.29578f - 90;
  Quat goal = FromEuler(Vec3(0, 0, angle));
  _selfTransform->SetRotation(
      glm::slerp(_selfTransform->Rotation(), goal, _targetData->Speed() * Time::Delta()));
}

void ShakeDetector::DetectShake() {
  if (_filter && !_filter->IsPermitted()) return;
  if (!_rigidBody2D || !_targetJoint2D) return;
  // The length of the vector difference: a force of (0, 400) and a velocity of (0, 50) give 350,
  // above the default 300. Exactly 300 is no shake.
  float measure = glm::length(_targetJoint2D->ReactionForce() - _rigidBody2D->Velocity());
  if (measure > _thresholdShakeVelocity) _onShake();
}

void TriggerStay::OnStay(Ref<Collider> collider) {
  // Raised before the filters are asked, so listeners can set them up for this collider.
  _conditionSettingEvent(collider);
  if (kit::AllPermit(_filters)) _stay(collider);
}

}  // namespace Cooking
