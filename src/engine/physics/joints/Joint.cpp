#include "engine/physics/joints/Joint.h"

#include <box2d/box2d.h>

#include "engine/render/Roster.h"

namespace engine {

Joint::Joint() { Roster<Joint>::Join(*this); }

void Joint::Connect(Ref<Body> body) {
  _connectedBody = std::move(body);
  ++_version;
}

void Joint::OnDisable() {
  _reactionForce = {};
  _reactionTorque = 0;
}

void Joint::Prepare(b2JointDef& definition, const Ends& ends) const {
  definition.bodyA = ends.own;
  definition.bodyB = ends.other;
  definition.collideConnected = _collideConnected;
}

void Joint::LinearSpring(b2Joint& native, float frequency, float ratio, float& stiffness,
                         float& damping) {
  b2LinearStiffness(stiffness, damping, std::max(frequency, 0.f), std::max(ratio, 0.f),
                    native.GetBodyA(), native.GetBodyB());
}

void Joint::AngularSpring(b2Joint& native, float frequency, float ratio, float& stiffness,
                          float& damping) {
  b2AngularStiffness(stiffness, damping, std::max(frequency, 0.f), std::max(ratio, 0.f),
                     native.GetBodyA(), native.GetBodyB());
}

}  // namespace engine
