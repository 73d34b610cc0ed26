#pragma once

#include <box2d/box2d.h>

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/joints/Joint.h"
#include "engine/tasks/Time.h"

namespace engine {

// The one world of all scenes, for this folder alone. Components hold the truth: each step first
// makes the solver's bodies and fixtures match them, then copies the motion back. So game code
// never runs inside the solver, and may change or destroy anything at any time.
//
// Triggers never reach the solver; `ContactList` finds their overlaps.
class Simulation : private b2ContactListener {
 public:
  Simulation();

  // Around the steps of a frame, objects are put where their bodies are, and then back on the way.
  void BeginFrame();
  void Step();
  void EndFrame();

  // Whether two solid colliders touched in the solver's last step, and may meet.
  static bool SolidsTouch(const Collider& one, const Collider& other);
  // The solid colliders whose fixtures may overlap those bounds, each once, and whether one of
  // their fixtures lies wholly inside them, for bounds that are an area's own shape.
  struct SolidNear {
    Collider* collider;
    bool inside;
  };
  static void FindSolidsIn(const Bounds& bounds, bool isBox, std::vector<SolidNear>& found);

 private:
  // The solver's body for a `Body`, or for a collider that has none.
  struct Host {
    b2Body* native = nullptr;
    int64_t lastStep = 0;
    bool reshaped = true;
    // What its mass was worked out from.
    std::tuple<float, std::optional<Vec2>, std::optional<float>, BodyType, bool> massSource;
  };
  // A collider's fixtures.
  struct Solid {
    Host* host = nullptr;
    int64_t lastStep = 0;
    std::vector<b2Fixture*> fixtures;
    uint32_t shapeVersion = 0;
    // From the collider to its host.
    Mat4 matrix;
  };

  // A joint's counterpart in the solver, and what it was built between.
  struct Link {
    Ref<Joint> joint;
    b2Joint* native = nullptr;
    b2Body *own = nullptr, *other = nullptr;
    uint32_t version = 0;
    int64_t lastStep = 0;
  };

  void GatherBodies();
  Host& HostOf(const Component& owner, Body::Pose pose);
  void MatchCollider(Collider& collider);
  void DropFixtures(Solid& solid);
  static void Retouch(Solid& solid, const Collider& collider);
  void DropUnused();
  b2Body* NativeOf(const Ref<Body>& body);
  void MatchJoints();
  void MatchJoint(Joint& joint);
  void DropLinksOf(const b2Body* native);
  void ReadJoints();
  void Advance();
  static void MatchMass(Body& body, Host& host);
  static void Launch(Body& body, Host& host);
  // Shown at once only when another step follows in the same frame.
  static void Land(Body& body, b2Body& native, bool show);

  void PreSolve(b2Contact* contact, const b2Manifold* before) override;

  b2World _world{{0, 0}};
  // By the ids of their components. Entries stay where they are while others come and go.
  std::unordered_map<uint64_t, Host> _hosts;
  std::unordered_map<uint64_t, Solid> _solids;
  std::map<uint64_t, Link> _links;
  // What joints connect to when they have no connected body.
  b2Body* _ground = nullptr;
  // Parents first, since moving one moves its children. Valid until game code runs.
  std::vector<std::pair<int, Body*>> _bodies;
  // Beside them in a step, since the map's entries stay where they are.
  std::vector<Host*> _bodyHosts;
  int64_t _step = 0;
  // How many of each were used in this step.
  size_t _hostsUsed = 0, _solidsUsed = 0;
  // Of the solver's last step, which may be a part of ours.
  float _substepSeconds = Time::PhysicsStepSeconds;
  double _secondsSinceStep = 0;
};

}  // namespace engine
