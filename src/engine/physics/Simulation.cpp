#include "engine/physics/Simulation.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

#include "engine/physics/ContactList.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/NativeShape.h"
#include "engine/render/Roster.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

constexpr float StepSeconds = Time::PhysicsStepSeconds;
constexpr int VelocityIterations = 8, PositionIterations = 3;
// Enough for four times the speed that one step allows.
constexpr int MaxSubsteps = 8;
// A collider that shifts on its body by less than this keeps its fixtures.
constexpr float ShiftTolerance = 2e-3f;

// The solver cannot recover from a number that is not finite.
float Sane(float value) { return std::isfinite(value) ? value : 0; }
b2Vec2 ToNative(Vec2 v) { return {Sane(v.x), Sane(v.y)}; }
Vec2 FromNative(b2Vec2 v) { return {v.x, v.y}; }

Collider& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

b2Fixture* AddFixture(b2Body& body, const Convex& piece, Collider& collider) {
  NativeShape shape(piece);
  b2FixtureDef definition;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  definition.shape = &shape.Get();
  // The solver mixes them as the colliders do: the geometric mean of frictions, the higher bounce.
  definition.friction = std::max(Sane(collider.Friction()), 0.f);
  definition.restitution = Sane(collider.Bounciness());
  return body.CreateFixture(&definition);
}

// A point of an object's space, in the frame of its body in the solver, which is at `pose`.
Vec2 InBodyFrame(const SceneObject& object, Vec2 point, Vec2 position, float angle) {
  Vec2 world(TransformPoint(object.LocalToWorld(), Vec3(point, 0)));
  return Vec2(FromEuler({0, 0, -angle}) * Vec3(world - position, 0));
}

// The way back, or none for an object scaled to nothing.
std::optional<Vec2> InObjectSpace(const SceneObject& object, Vec2 point, Vec2 position,
                                  float angle) {
  Vec3 world = Vec3(position, 0) + FromEuler({0, 0, angle}) * Vec3(point, 0);
  world.z = object.Position().z;
  Vec2 local(TransformPoint(glm::inverse(object.LocalToWorld()), world));
  if (!std::isfinite(local.x + local.y)) return std::nullopt;
  return local;
}

bool IsClose(const Mat4& a, const Mat4& b) {
  return std::ranges::all_of(std::array{0, 1, 3}, [&](int column) {
    return distance(Vec2(a[column]), Vec2(b[column])) < ShiftTolerance;
  });
}

Simulation& World(bool anew = false) {
  static std::optional<Simulation> world;
  if (anew || !world) world.emplace();
  return *world;
}

const FrameStep begin(Phase::Arrivals, [] { World().BeginFrame(); });
const FrameStep step(Phase::Physics, [] { World().Step(); });
const FrameStep end(Phase::Pointers, [] { World().EndFrame(); }, -1);
const FrameStep forget(Phase::Shutdown, [] { World(true); });

}  // namespace

Simulation::Simulation() {
  // A sleeping body would miss a floor that is moved from under it, and its contacts their stay.
  _world.SetAllowSleeping(false);
  _world.SetContactListener(this);
  b2BodyDef ground;
  _ground = _world.CreateBody(&ground);
}

void Simulation::GatherBodies() {
  _bodies.clear();
  Roster<Body>::ForEachEnabled([&](Body& body) {
    int depth = 0;
    for (auto above = body.Object().Parent(); above; above = above->Parent()) ++depth;
    _bodies.emplace_back(depth, &body);
    body.FollowObject();
  });
  auto order = [](const auto& entry) { return std::pair(entry.first, entry.second->InstanceId()); };
  // Mostly already in order, since the roster keeps its members' order.
  if (!std::ranges::is_sorted(_bodies, {}, order)) std::ranges::sort(_bodies, {}, order);
}

void Simulation::BeginFrame() {
  _secondsSinceStep += Time::Delta();
  GatherBodies();
  for (Body* body : _bodies | std::views::values) {
    if (body->_type == BodyType::Dynamic || body->_pose != body->_poseBefore) {
      body->Show(body->_pose);
    }
  }
}

void Simulation::EndFrame() {
  float progress = Clamp01(_secondsSinceStep / StepSeconds);
  GatherBodies();
  for (Body* body : _bodies | std::views::values) {
    Body::Pose from = body->_poseBefore, to = body->_pose;
    if (body->_type != BodyType::Dynamic && from == to) continue;
    // Code that moves an object in every frame must start from where the body really is.
    bool lags = body->_interpolate && body->_steeredFrame < Time::Frame() - 1;
    if (!lags) from = to;
    body->Show({Lerp(from.position, to.position, progress), Lerp(from.angle, to.angle, progress)});
  }
}

void Simulation::Step() {
  ++_step;
  _secondsSinceStep -= StepSeconds;
  GatherBodies();
  auto bodies = _bodies | std::views::values;
  _bodyHosts.clear();
  for (Body* body : bodies) _bodyHosts.push_back(&HostOf(*body, body->_pose));
  if (!bodies.empty()) {
    Roster<Collider>::ForEachEnabled([&](Collider& collider) { MatchCollider(collider); });
  }
  DropUnused();

  for (size_t i = 0; i < _bodies.size(); ++i) Launch(*_bodies[i].second, *_bodyHosts[i]);
  MatchJoints();
  // Where everything stands as the step begins, as the solver sees its own contacts.
  ContactList::Instance().FindTriggerOverlaps();
  _world.SetGravity(ToNative(Physics::Gravity()));
  Advance();
  // The end of the frame shows where the last step of a frame left each body.
  bool more = _secondsSinceStep + Time::Tolerance >= StepSeconds;
  for (size_t i = 0; i < _bodies.size(); ++i) {
    Land(*_bodies[i].second, *_bodyHosts[i]->native, more);
  }
  ReadJoints();
  ContactList::Instance().Report();
}

Simulation::Host& Simulation::HostOf(const Component& owner, Body::Pose pose) {
  Host& host = _hosts[owner.InstanceId()];
  if (!host.native) {
    b2BodyDef definition;
    host.native = _world.CreateBody(&definition);
  }
  if (std::exchange(host.lastStep, _step) != _step) ++_hostsUsed;
  if (FromNative(host.native->GetPosition()) != pose.position ||
      host.native->GetAngle() * RadiansToDegrees != pose.angle) {
    host.native->SetTransform(ToNative(pose.position), Sane(pose.angle) * DegreesToRadians);
  }
  return host;
}

void Simulation::MatchCollider(Collider& collider) {
  if (collider.IsTrigger() || !collider.IsPresent()) return;
  Body* body = collider.BodyNow();
  if (body && !body->IsActiveAndEnabled()) return;
  const SceneObject& object = collider.Object();
  Quat turn = object.LocalRotation();
  Mat4 matrix;
  Host* host = nullptr;
  if (body && &object == &body->Object() && !object.Parent() && turn.x == 0 && turn.y == 0) {
    // On its body's own object, turned only in the plane: nothing but the scale lies between them.
    host = &_hosts.at(body->InstanceId());
    Vec3 scale = object.LocalScale();
    Vec2 offset = collider.Offset();
    matrix = Mat4(Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0, 0, scale.z, 0),
                  Vec4(scale.x * offset.x, scale.y * offset.y, 0, 1));
  } else {
    // Measured against the body's object, which may be ahead of the body or behind it.
    Body::Pose pose = body ? body->ObjectPose() : Body::PoseOf(object);
    host = body ? &_hosts.at(body->InstanceId()) : &HostOf(collider, pose);
    matrix = object.LocalToWorld();
    matrix[3] -= Vec4(pose.position, 0, 0);
    matrix = glm::mat4_cast(FromEuler({0, 0, -pose.angle})) *
             glm::translate(matrix, Vec3(collider.Offset(), 0));
  }

  Solid& solid = _solids[collider.InstanceId()];
  if (std::exchange(solid.lastStep, _step) != _step) ++_solidsUsed;
  uint32_t version = collider.ShapeVersion();
  if (solid.host == host && solid.shapeVersion == version && IsClose(solid.matrix, matrix)) {
    Retouch(solid, collider);
    return;
  }

  DropFixtures(solid);
  solid.host = host;
  solid.shapeVersion = version;
  solid.matrix = matrix;
  host->reshaped = true;
  for (const Convex& local : collider.LocalPieces()) {
    if (auto piece = local.Transformed(matrix)) {
      solid.fixtures.push_back(AddFixture(*host->native, *piece, collider));
    }
  }
}

// Contacts take their friction and bounce from their fixtures when they begin.
void Simulation::Retouch(Solid& solid, const Collider& collider) {
  if (solid.fixtures.empty()) return;
  float friction = std::max(Sane(collider.Friction()), 0.f);
  float bounce = Sane(collider.Bounciness());
  b2Fixture& first = *solid.fixtures.front();
  if (first.GetFriction() == friction && first.GetRestitution() == bounce) return;
  for (b2Fixture* fixture : solid.fixtures) {
    fixture->SetFriction(friction);
    fixture->SetRestitution(bounce);
  }
  for (b2ContactEdge* edge = solid.host->native->GetContactList(); edge; edge = edge->next) {
    edge->contact->ResetFriction();
    edge->contact->ResetRestitution();
  }
}

bool Simulation::SolidsTouch(const Collider& one, const Collider& other) {
  Simulation& world = World();
  auto solid = world._solids.find(one.InstanceId());
  if (solid == world._solids.end() || solid->second.fixtures.empty()) return false;
  for (b2ContactEdge* edge = solid->second.host->native->GetContactList(); edge;
       edge = edge->next) {
    b2Contact& contact = *edge->contact;
    if (!contact.IsTouching() || !contact.IsEnabled()) continue;
    const Collider *a = &ColliderOf(*contact.GetFixtureA()),
                   *b = &ColliderOf(*contact.GetFixtureB());
    if ((a == &one && b == &other) || (a == &other && b == &one)) return true;
  }
  return false;
}

void Simulation::FindSolidsIn(const Bounds& bounds, bool isBox, std::vector<SolidNear>& found) {
  struct Query : b2QueryCallback {
    std::vector<SolidNear>* found;
    b2AABB box;
    bool isBox;
    // Whether a collider's fixtures may have come apart.
    bool apart = false;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider* collider = &ColliderOf(*fixture);
      const b2AABB& around = fixture->GetAABB(0);
      // A piece whose box lies in the area's lies inside it.
      bool inside = isBox && box.Contains(around);
      // A collider's fixtures are made one after the other, and mostly come so.
      if (found->empty() || found->back().collider != collider) {
        found->push_back({collider, inside});
        // Only a body with more fixtures than one can have another of the same collider.
        apart |= fixture->GetBody()->GetFixtureList()->GetNext() != nullptr;
      } else {
        found->back().inside |= inside;
      }
      return true;
    }
  } query;
  found.clear();
  query.found = &found;
  query.box = {{bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}};
  query.isBox = isBox;
  World()._world.QueryAABB(&query, query.box);
  if (found.size() < 2 || !query.apart) return;
  std::ranges::sort(found, {}, &SolidNear::collider);
  // Of the same collider, one that lies inside comes first and stays.
  auto same = [](const SolidNear& a, const SolidNear& b) { return a.collider == b.collider; };
  for (size_t i = 1; i < found.size(); ++i) {
    if (same(found[i], found[i - 1])) found[i].inside |= found[i - 1].inside;
  }
  std::ranges::reverse(found);
  found.erase(std::ranges::unique(found, same).begin(), found.end());
}

void Simulation::DropFixtures(Solid& solid) {
  for (b2Fixture* fixture : solid.fixtures | std::views::reverse) {
    solid.host->native->DestroyFixture(fixture);
    solid.host->reshaped = true;
  }
  solid.fixtures.clear();
}

void Simulation::DropUnused() {
  // Mostly all were used, and then there is nothing to look for.
  bool allUsed = std::exchange(_solidsUsed, 0) == _solids.size();
  if (std::exchange(_hostsUsed, 0) == _hosts.size() && allUsed) return;
  for (auto solid = _solids.begin(); solid != _solids.end();) {
    bool used = solid->second.lastStep == _step;
    if (!used) DropFixtures(solid->second);
    solid = used ? std::next(solid) : _solids.erase(solid);
  }
  std::erase_if(_hosts, [&](const auto& entry) {
    bool used = entry.second.lastStep == _step;
    if (used) return false;
    DropLinksOf(entry.second.native);
    _world.DestroyBody(entry.second.native);
    return true;
  });
}

// The solver moves and turns nothing farther than its caps in one step, so fast bodies need
// shorter steps: a wheel of a car at 100 units a second turns faster than the cap allows a step.
void Simulation::Advance() {
  float fastest = 0, fastestTurn = 0;
  for (b2Body* native = _world.GetBodyList(); native; native = native->GetNext()) {
    fastest = std::max(fastest, native->GetLinearVelocity().Length());
    fastestTurn = std::max(fastestTurn, std::abs(native->GetAngularVelocity()));
  }
  // Half of each cap leaves room for what the step itself adds.
  float share = std::max(fastest * StepSeconds / (b2_maxTranslation / 2),
                         fastestTurn * StepSeconds / (b2_maxRotation / 2));
  int parts = Clamp(static_cast<int>(std::ceil(share)), 1, MaxSubsteps);
  _substepSeconds = StepSeconds / parts;
  // Forces act through every part.
  _world.SetAutoClearForces(false);
  for (int part = 0; part < parts; ++part) {
    _world.Step(_substepSeconds, VelocityIterations, PositionIterations);
  }
  _world.ClearForces();
}

b2Body* Simulation::NativeOf(const Ref<Body>& body) {
  if (!body || !body->IsActiveAndEnabled()) return nullptr;
  auto host = _hosts.find(body->InstanceId());
  return host != _hosts.end() && host->second.lastStep == _step ? host->second.native : nullptr;
}

void Simulation::MatchJoints() {
  Roster<Joint>::ForEachEnabled([&](Joint& joint) { MatchJoint(joint); });
  std::erase_if(_links, [&](const auto& entry) {
    bool used = entry.second.lastStep == _step;
    if (!used) _world.DestroyJoint(entry.second.native);
    return !used;
  });
}

void Simulation::MatchJoint(Joint& joint) {
  Ref<Body> body = joint.GetBody();
  Ref<Body> connected = joint.PullsToWorld() ? nullptr : joint._connectedBody;
  b2Body* own = NativeOf(body);
  // A connected body that was destroyed leaves the joint holding nothing, not holding to the world.
  bool lost = !connected && !joint.PullsToWorld() && joint._connectedBody.Lifetime().Id() != 0;
  b2Body* other = connected ? NativeOf(connected) : lost ? nullptr : _ground;
  // It waits for both of its bodies.
  if (!own || !other || own == other) {
    joint._reactionForce = {};
    joint._reactionTorque = 0;
    return;
  }

  Link& link = _links[joint.InstanceId()];
  if (link.native && (link.own != own || link.other != other || link.version != joint.Version())) {
    _world.DestroyJoint(std::exchange(link.native, nullptr));
  }
  if (!link.native) {
    Body::Pose pose = Body::PoseOf(body->Object());
    Joint::Ends ends{own, other,
                     InBodyFrame(body->Object(), joint._anchor, pose.position, pose.angle)};
    b2Vec2 anchor = own->GetWorldPoint(ToNative(ends.ownAnchor));
    std::optional<Body::Pose> far;
    if (connected) far = Body::PoseOf(connected->Object());
    if (auto given = joint._connectedAnchor) {
      ends.otherAnchor =
          far ? InBodyFrame(connected->Object(), *given, far->position, far->angle) : *given;
    } else {
      ends.otherAnchor = FromNative(other->GetLocalPoint(anchor));
      auto back =
          far ? InObjectSpace(connected->Object(), ends.otherAnchor, far->position, far->angle)
              : FromNative(anchor);
      joint._foundAnchor = back.value_or(joint._foundAnchor);
    }
    ends.angle = (other->GetAngle() - own->GetAngle()) * RadiansToDegrees;
    link = {joint, joint.Build(_world, ends), own, other, joint.Version()};
  }
  link.lastStep = _step;
  joint.Tune(*link.native);
}

void Simulation::DropLinksOf(const b2Body* native) {
  std::erase_if(_links, [&](const auto& entry) {
    const Link& link = entry.second;
    bool attached = link.own == native || link.other == native;
    if (attached) _world.DestroyJoint(link.native);
    return attached;
  });
}

void Simulation::ReadJoints() {
  static std::vector<Ref<Joint>> broken;
  broken.clear();
  for (Link& link : _links | std::views::values) {
    if (!link.joint) continue;
    Joint& joint = *link.joint;
    // The solver tells what acts on its second body, which is the own body of a target joint only.
    float side = joint.PullsToWorld() ? 1 : -1;
    joint._reactionForce = side * FromNative(link.native->GetReactionForce(1 / _substepSeconds));
    joint._reactionTorque = side * link.native->GetReactionTorque(1 / _substepSeconds);
    if (length(joint._reactionForce) > joint._breakForce ||
        std::abs(joint._reactionTorque) > joint._breakTorque) {
      broken.push_back(link.joint);
    }
  }
  for (Ref<Joint>& joint : broken) {
    if (auto link = _links.find(joint->InstanceId()); link != _links.end()) {
      _world.DestroyJoint(link->second.native);
      _links.erase(link);
    }
    joint->SetEnabled(false);
    if (joint) joint->Broke();
  }
}

// The mass is the body's own; its shape says only how that is spread.
void Simulation::MatchMass(Body& body, Host& host) {
  std::tuple source(body.Mass(), body._centerOfMass, body._inertia, body._type,
                    body._freezeRotation);
  bool changed = std::exchange(host.massSource, source) != source;
  if (!std::exchange(host.reshaped, false) && !changed) return;

  float area = 0, inertia = 0;
  Vec2 moment;
  for (b2Fixture* fixture = host.native->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2MassData part;
    fixture->GetShape()->ComputeMass(&part, 1);
    area += part.mass;
    inertia += part.I;
    moment += FromNative(part.center) * part.mass;
  }
  Vec2 middle = body._centerOfShape = area > 0 ? moment / area : Vec2();
  // The square of the radius of gyration.
  float spread = area > 0 ? inertia / area - dot(middle, middle) : 1;
  Vec2 center = FromNative(ToNative(body._centerOfMass.value_or(middle)));
  // The solver takes the centre's share off again, and something must be left after rounding.
  float share = dot(center, center);
  spread = std::max(spread, 1e-4f * (1 + share));
  float mass = std::max(Sane(body.Mass()), Body::LeastMass);
  body._shapeInertia = mass * spread;
  float own = std::max(Sane(body.Inertia()), mass * 1e-4f * (1 + share));
  b2MassData whole{mass, ToNative(center), own + mass * share};
  host.native->SetMassData(&whole);
}

void Simulation::Launch(Body& body, Host& host) {
  b2Body& native = *host.native;
  native.SetType(std::array{b2_dynamicBody, b2_kinematicBody,
                            b2_staticBody}[Clamp(static_cast<int>(body._type), 0, 2)]);
  native.SetFixedRotation(body._freezeRotation);
  native.SetBullet(body._continuous);
  MatchMass(body, host);

  const Body::Orders& next = body._next;
  Vec2 velocity =
      next.position ? (*next.position - body._pose.position) / StepSeconds : body._velocity;
  float spin = next.angle             ? DeltaAngle(body._pose.angle, *next.angle) / StepSeconds
               : body._freezeRotation ? 0
                                      : body._angularVelocity;
  Vec2 free(!body._freezeX, !body._freezeY);
  native.SetLinearVelocity(ToNative(velocity * free));
  native.SetAngularVelocity(Sane(spin) * DegreesToRadians);
  native.SetGravityScale(next.position ? 0 : Sane(body._gravityScale));
  native.SetLinearDamping(next.position ? 0 : std::max(Sane(body._linearDrag), 0.f));
  native.SetAngularDamping(next.angle ? 0 : std::max(Sane(body._angularDrag), 0.f));
  if (!next.position) native.ApplyForceToCenter(ToNative(next.force * free), true);
  if (!next.angle) native.ApplyTorque(Sane(next.torque + next.angularImpulse / StepSeconds), true);
}

void Simulation::Land(Body& body, b2Body& native, bool show) {
  Body::Orders done = std::exchange(body._next, {});
  // A move lends the body its speed for one step only.
  if (!done.position) body._velocity = FromNative(native.GetLinearVelocity());
  if (!done.angle) body._angularVelocity = native.GetAngularVelocity() * RadiansToDegrees;

  body._poseBefore = body._pose;
  // One that did not move by itself goes with its parent.
  bool still = native.GetLinearVelocity() == b2Vec2_zero && native.GetAngularVelocity() == 0;
  if (body._type != BodyType::Dynamic && still) return;

  body._pose = {FromNative(native.GetPosition()), native.GetAngle() * RadiansToDegrees};
  for (int axis : {0, 1}) {
    if (!(axis == 0 ? body._freezeX : body._freezeY)) continue;
    body._pose.position[axis] = body._poseBefore.position[axis];
    body._velocity[axis] = 0;
  }
  if (show) body.Show(body._pose);
}

void Simulation::PreSolve(b2Contact* contact, const b2Manifold*) {
  Collider &a = ColliderOf(*contact->GetFixtureA()), &b = ColliderOf(*contact->GetFixtureB());
  if (!a.CanMeet(b)) return contact->SetEnabled(false);
  // Most pairs have no one who hears, and `SolidsTouch` answers for them.
  ContactList& contacts = ContactList::Instance();
  if (!contacts.MayHear(a, ContactList::Kind::Collision) &&
      !contacts.MayHear(b, ContactList::Kind::Collision)) {
    return;
  }

  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  auto velocity = [](Collider& of) {
    Body* body = of.BodyNow();
    return body ? body->Velocity() : Vec2();
  };
  contacts.Found({ContactList::Kind::Collision, a, b, FromNative(manifold.points[0]),
                  -FromNative(manifold.normal), velocity(b) - velocity(a)});
}

}  // namespace engine
