#include "engine/physics/Body.h"

#include "engine/render/Roster.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

// A change of parent moves an object by less than this.
constexpr float RoundingNoise = 1e-4f;

}  // namespace

Body::Body() {
  Roster<Body>::Join(*this);
  ++_generation;
}

Body::~Body() { ++_generation; }

void Body::OnDisable() {
  _next = {};
  _poseBefore = _pose;
  if (Object().IsActive()) return;
  _velocity = {};
  _angularVelocity = 0;
}

void Body::SetType(BodyType type) {
  _type = type;
  if (type != BodyType::Static) return;
  SetVelocity({});
  SetAngularVelocity(0);
}

void Body::SetAngularVelocity(float degreesPerSecond) {
  _angularVelocity = degreesPerSecond;
  _next.angularImpulse = 0;
}

Vec2 Body::WorldCenterOfMass() {
  Vec3 center(_centerOfMass.value_or(_centerOfShape), 0);
  return Position() + Vec2(FromEuler({0, 0, Rotation()}) * center);
}

Vec2 Body::VelocityAt(Vec2 point) {
  Vec2 arm = point - WorldCenterOfMass();
  return _velocity + Vec2(-arm.y, arm.x) * (_angularVelocity * DegreesToRadians);
}

void Body::AddForceAt(Vec2 force, Vec2 point) {
  Vec2 arm = point - WorldCenterOfMass();
  AddForce(force);
  AddTorque(arm.x * force.y - arm.y * force.x);
}

Vec2 Body::ToWorld(Vec2 direction) {
  const float radians = Rotation() * DegreesToRadians;
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * direction.x - s * direction.y, s * direction.x + c * direction.y};
}

void Body::AddImpulse(Vec2 impulse) {
  if (_type == BodyType::Dynamic) _velocity += impulse / Mass();
}

// The angle is that of its up, which an object that is turned over to face left still has.
Body::Pose Body::PoseOf(const SceneObject& object) {
  Vec3 up = object.Rotation() * Vec3(0, 1, 0);
  return {object.Position(), std::atan2(-up.x, up.y) * RadiansToDegrees};
}

void Body::FollowObject() {
  if (Object().TransformVersion() == _shownVersion) return;
  Pose now = PoseOf(Object());
  if (now == _shown || !std::isfinite(now.position.x + now.position.y + now.angle)) return;
  // Each on its own, since the object may lag behind the body in the others.
  Pose old = _pose;
  for (int axis : {0, 1}) {
    if (std::abs(now.position[axis] - _shown.position[axis]) < RoundingNoise) continue;
    _pose.position[axis] = _shown.position[axis] = now.position[axis];
  }
  if (std::abs(DeltaAngle(_shown.angle, now.angle)) > 10 * RoundingNoise) {
    _pose.angle += DeltaAngle(_pose.angle, now.angle);
    _shown.angle = now.angle;
  }
  if (_pose == old) return;
  _poseBefore = _pose;
  _steeredFrame = Time::Frame();
}

void Body::Show(Pose pose) {
  SceneObject& object = Object();
  if (object.TransformVersion() == _shownVersion && pose == _shownFor) return;
  Pose now = ObjectPose(), shown = now;
  if (now.position != pose.position) {
    // Without a parent the depth is at hand, with no need to work out the world's matrix first.
    float depth = object.Parent() ? object.Position().z : object.LocalPosition().z;
    object.SetPosition({pose.position, depth});
    shown.position = pose.position;
  }
  if (float turn = DeltaAngle(now.angle, pose.angle); std::abs(turn) > RoundingNoise) {
    object.SetRotation(FromEuler({0, 0, turn}) * object.Rotation());
    shown.angle = now.angle + turn;
  }
  // Without a parent, the object holds what it was given exactly; under one it may round.
  _shown = object.Parent() ? PoseOf(object) : shown;
  _shownVersion = object.TransformVersion();
  _shownFor = pose;
}

void Body::Place(Pose pose) {
  if (!std::isfinite(pose.position.x + pose.position.y + pose.angle)) return;
  Show(_pose = _poseBefore = pose);
}

}  // namespace engine
