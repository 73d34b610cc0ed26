/*
 * Raises the version when a joint is connected, clears its reactions when it is disabled, and
 * fills in the part of the solver's definition that the kinds of joint share.
 */
#include "engine/physics/joints/Joint.h"

#include <box2d/box2d.h>

#include "engine/render/Roster.h"

namespace engine {

Joint::Joint() { Roster<Joint>::Join(*this); }

void Joint::Connect(Ref<Body> body) {
  _connectedBody = std::move(body);
  // Raised even for the same body, unlike in `Rebuild`, so that connecting again still counts as a
  // change.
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

}  // namespace engine
