/*
 * Times one physics step of a crowded world in two ways: through the engine's components and frame
 * loop, and on plain Box2D with the sea and the triggers worked out by hand, so that the two can
 * be compared. Both sides take places and sizes from the same small functions, run some steps off
 * the clock, then count the calling thread's heap allocations around each timed step. The other
 * numbers are written out on both sides, so a change to one needs the same change to the other.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/water/SeaSurface.h"
#include "engine/scene/FrameLoop.h"

namespace {

// One crowded place: a heap of mixed shapes in a bin, a truck on sprung wheels with motors, a boat
// and toys on a long sea with waves, target joints pulling at some of the toys, and triggers over
// all of it that hear who is inside.
constexpr int Heap = 300, Toys = 100, Pulled = 20, Triggers = 50;
// Only the bare world reads these two. The engine's sea is added with no size given.
constexpr float SeaWidth = 1000, SeaDepth = 5;
// Where things stand: the heap and the truck on land beyond the sea's right end.
constexpr float BinLeft = 520, BinRight = 560, RoadEnd = 720;
constexpr float Step = Time::PhysicsStepSeconds;
// Each is timed after this many steps, once the heap has settled into its bin.
constexpr int Warming = 50;

// The shape of the i-th body of the heap: a box, a ball or a five-sided polygon, of 0.3 to 0.7.
enum class Shape { Box, Ball, Pentagon };
// Shapes repeat every three bodies and sizes every five, so any fifteen in a row hold each shape
// in each size once.
Shape ShapeOf(int i) { return static_cast<Shape>(i % 3); }
// For i from 0 to 4 this gives 0.3, 0.5, 0.7, 0.4 and 0.6, then starts again.
float SizeOf(int i) { return 0.3f + 0.1f * (i * 7 % 5); }
// Ten rows of thirty, from x = 521 to 558.7, inside the bin. The gaps of 1.3 and 1.2 exceed the
// largest size, 0.7, so no two pieces overlap at the start.
Vec2 HeapPlace(int i) { return {BinLeft + 1 + (i % 30) * 1.3f, 1 + (i / 30) * 1.2f}; }
Vec2 ToyPlace(int i) { return {-50 + i * 1.0f, 0.4f}; }
// The last area stands at x = 626, so the row runs from the sea across the bin and onto the road.
Vec2 TriggerPlace(int i) { return {-60 + i * 14.f, 0}; }
// Corners lie on a circle of radius size / 2, counter-clockwise from the right, so `size` is the
// width of that circle, as it is for a ball.
std::vector<Vec2> Pentagon(float size) {
  std::vector<Vec2> points;
  for (int k = 0; k < 5; ++k) {
    float angle = 2 * Pi * k / 5;
    points.push_back(Vec2(std::cos(angle), std::sin(angle)) * (size / 2));
  }
  return points;
}

// --- Through the engine ---

struct Listener : Component, TriggerHandler {
  // Entering and staying count alike, to match the bare world, which counts each touching pair at
  // every step.
  void OnTriggerEnter(Collider&) override { ++heard; }
  void OnTriggerStay(Collider&) override { ++heard; }
  int64_t heard = 0;
};

Ref<SceneObject> Thing(const char* name, Vec2 at) {
  Ref<SceneObject> object = SceneObject::Create(name);
  object->SetPosition({at, 0});
  return object;
}

Ref<Body> Solid(Ref<SceneObject> object, float mass) {
  Ref<Body> body = object->AddComponent<Body>();
  body->SetMass(mass);
  return body;
}

void BuildWithEngine() {
  // The left wall is 20 high, but the right one only 0.5, and the road starts at its top.
  Thing("Bin", {})->AddComponent<EdgeCollider>()->SetPoints(
      {{BinLeft, 20}, {BinLeft, 0}, {BinRight, 0}, {BinRight, 0.5f}, {RoadEnd, 0.5f}});
  for (int i = 0; i < Heap; ++i) {
    Ref<SceneObject> piece = Thing("Piece", HeapPlace(i));
    Solid(piece, 1);
    float size = SizeOf(i);
    if (ShapeOf(i) == Shape::Box) piece->AddComponent<BoxCollider>()->SetSize({size, size});
    if (ShapeOf(i) == Shape::Ball) piece->AddComponent<CircleCollider>()->SetRadius(size / 2);
    if (ShapeOf(i) == Shape::Pentagon) {
      piece->AddComponent<PolygonCollider>()->SetPoints(Pentagon(size));
    }
  }

  Ref<SceneObject> truck = Thing("Truck", {BinRight + 10, 1.6f});
  Solid(truck, 2);
  truck->AddComponent<BoxCollider>()->SetSize({2.5f, 0.75f});
  for (float side : {-0.77f, 0.77f}) {
    Ref<SceneObject> wheel = Thing("Wheel", {BinRight + 10 + side, 1.0f});
    Ref<Body> body = Solid(wheel, 0.5f);
    wheel->AddComponent<CircleCollider>()->SetRadius(0.37f);
    Ref<WheelJoint> joint = truck->AddComponent<WheelJoint>();
    joint->Connect(body);
    // The anchor is in the truck's own space: 1.6 - 0.6 = 1.0 is the height at which the wheel's
    // centre was placed.
    joint->SetAnchor({side, -0.6f});
    joint->SetFrequency(4);
    joint->Drive(-300, 40);
  }

  Ref<SeaSurface> sea = Thing("Sea", {})->AddComponent<SeaSurface>();
  Ref<SceneObject> boat = Thing("Boat", {0, 1});
  Solid(boat, 0.8f);
  boat->AddComponent<BoxCollider>()->SetSize({3, 0.6f});
  for (int i = 0; i < Toys; ++i) {
    Ref<SceneObject> toy = Thing("Toy", ToyPlace(i));
    Solid(toy, 0.3f);
    toy->AddComponent<CircleCollider>()->SetRadius(0.45f);
    // Toys / Pulled is 5, so toys 0, 5, 10 and so on to 95 are pulled, twenty in all.
    if (i % (Toys / Pulled) == 0) {
      Ref<TargetJoint> joint = toy->AddComponent<TargetJoint>();
      joint->SetTarget(ToyPlace(i) + Vec2(0, 1));
      joint->SetMaxForce(50);
    }
  }
  for (int i = 0; i < Triggers; ++i) {
    Ref<SceneObject> area = Thing("Area", TriggerPlace(i));
    Ref<BoxCollider> box = area->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({6, 4});
    area->AddComponent<Listener>();
  }
  // Far enough apart that the sea never calms down.
  for (float x = -40; x <= 40; x += 20) sea->GenerateWave({x, 0, 0}, 1.5f, 3);
}

void CrowdedWithEngine(benchmark::State& state) {
  FrameLoop loop;
  BuildWithEngine();
  for (int i = 0; i < Warming; ++i) loop.Step(Step);

  int64_t inSteps = 0;
  for (auto _ : state) {
    int64_t before = HeapAllocations();
    loop.Step(Step);
    inSteps += HeapAllocations() - before;
  }
  state.counters["allocations"] = static_cast<double>(inSteps);
}

// --- With Box2D alone ---

struct Floater {
  b2Body* body;
  float halfWidth, halfHeight;
};

// The same world, with the sea's lift and drag worked out by a plain loop over boxes of the same
// size and the waves as a travelling sine, and the triggers' contacts read from the solver's list.
struct BareWorld {
  b2World world{{0, -9.81f}};
  std::vector<Floater> floaters;
  std::vector<b2Body*> heap;
  double seconds = 0;
  int64_t heard = 0;

  // Makes a body with one fixture. Box2D copies the shape, so callers may pass a local one. `mass`
  // is used for dynamic bodies alone, and the static ones pass 0.
  b2Body* Add(b2BodyType type, Vec2 at, float mass, const b2Shape& shape, bool sensor = false) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = {at.x, at.y};
    b2Body* body = world.CreateBody(&definition);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.isSensor = sensor;
    fixture.density = 1;
    body->CreateFixture(&fixture);
    if (type == b2_dynamicBody) {
      b2MassData data;
      body->GetMassData(&data);
      // Density 1 gave a mass equal to the shape's area. The inertia is scaled by the same factor
      // as the mass, and before `data.mass` is overwritten, since it needs the old value. A box of
      // 0.5 by 0.5 starts with mass 0.25, so for mass 1 its inertia grows four times.
      data.I *= mass / data.mass;
      data.mass = mass;
      body->SetMassData(&data);
    }
    return body;
  }

  BareWorld() {
    // Bodies at rest would otherwise fall asleep and drop out of the solver's work, and the steps
    // would get cheaper as the heap settles.
    world.SetAllowSleeping(false);
    // Two-sided edges, as the engine's edge collider makes: a chain would be one-sided, and the
    // heap would fall through the bin's floor and cost nothing to rest.
    b2Vec2 corners[] = {
        {BinLeft, 20}, {BinLeft, 0}, {BinRight, 0}, {BinRight, 0.5f}, {RoadEnd, 0.5f}};
    b2BodyDef still;
    b2Body* bin = world.CreateBody(&still);
    for (int i = 0; i + 1 < 5; ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(corners[i], corners[i + 1]);
      bin->CreateFixture(&edge, 0);
    }
    for (int i = 0; i < Heap; ++i) {
      float size = SizeOf(i);
      b2PolygonShape polygon;
      b2CircleShape circle;
      const b2Shape* shape = &polygon;
      if (ShapeOf(i) == Shape::Box) polygon.SetAsBox(size / 2, size / 2);
      // `shape` points to the polygon unless the piece is a ball, so both locals must live until
      // Add has copied one of them.
      if (ShapeOf(i) == Shape::Ball) circle.m_radius = size / 2, shape = &circle;
      if (ShapeOf(i) == Shape::Pentagon) {
        std::vector<b2Vec2> points;
        for (Vec2 p : Pentagon(size)) points.push_back({p.x, p.y});
        polygon.Set(points.data(), 5);
      }
      heap.push_back(Add(b2_dynamicBody, HeapPlace(i), 1, *shape));
    }

    b2PolygonShape chassis;
    // SetAsBox takes half the width and half the height, so this is the engine's 2.5 by 0.75.
    chassis.SetAsBox(1.25f, 0.375f);
    b2Body* truck = Add(b2_dynamicBody, {BinRight + 10, 1.6f}, 2, chassis);
    for (float side : {-0.77f, 0.77f}) {
      b2CircleShape round;
      round.m_radius = 0.37f;
      b2Body* wheel = Add(b2_dynamicBody, {BinRight + 10 + side, 1.0f}, 0.5f, round);
      b2WheelJointDef joint;
      joint.Initialize(truck, wheel, wheel->GetPosition(), {0, 1});
      // Turns 4 Hz and a damping ratio of 0.7 into stiffness and damping using the masses of both
      // bodies, so it has to come after Add has set them.
      b2LinearStiffness(joint.stiffness, joint.damping, 4, 0.7f, truck, wheel);
      joint.enableMotor = true;
      // Box2D wants radians per second: -300 degrees is about -5.24.
      joint.motorSpeed = -300 * DegreesToRadians;
      joint.maxMotorTorque = 40;
      world.CreateJoint(&joint);
    }

    b2PolygonShape hull;
    hull.SetAsBox(1.5f, 0.3f);
    floaters.push_back({Add(b2_dynamicBody, {0, 1}, 0.8f, hull), 1.5f, 0.3f});
    b2BodyDef groundDefinition;
    // An empty static body, there only as the fixed end of the joints that pull the toys.
    b2Body* ground = world.CreateBody(&groundDefinition);
    for (int i = 0; i < Toys; ++i) {
      b2CircleShape round;
      round.m_radius = 0.45f;
      b2Body* toy = Add(b2_dynamicBody, ToyPlace(i), 0.3f, round);
      floaters.push_back({toy, 0.45f, 0.45f});
      if (i % (Toys / Pulled) != 0) continue;
      b2MouseJointDef pull;
      pull.bodyA = ground;
      pull.bodyB = toy;
      // The joint takes hold of the body at the point where the target first is, so it starts at
      // the toy's centre and is raised by 1 only once the joint exists. Given the raised point at
      // once, it would hold a spot above the toy that is already on target, and pull nothing.
      pull.target = toy->GetPosition();
      pull.maxForce = 50;
      b2LinearStiffness(pull.stiffness, pull.damping, 5, 1, ground, toy);
      static_cast<b2MouseJoint*>(world.CreateJoint(&pull))
          ->SetTarget({ToyPlace(i).x, ToyPlace(i).y + 1});
    }
    for (int i = 0; i < Triggers; ++i) {
      b2PolygonShape area;
      area.SetAsBox(3, 2);
      Add(b2_staticBody, TriggerPlace(i), 0, area, true);
    }
    // The sea's own triggers.
    b2PolygonShape water;
    // Reaches from y = -5, the sea's bottom, to 2 above its rest level: centre -1.5, half height
    // 3.5. Bodies touching these two areas add to `heard` as well.
    water.SetAsBox(SeaWidth / 2, (SeaDepth + 2) / 2, {0, (2 - SeaDepth) / 2}, 0);
    Add(b2_staticBody, {}, 0, water, true);
    Add(b2_staticBody, {}, 0, water, true);
  }

  // Waves 0.1 high and 8 long that travel right at 1.5 a second, around a rest level of 0.
  float SeaHeight(float x) const {
    return 0.1f * std::sin(2 * Pi * (x - 1.5f * static_cast<float>(seconds)) / 8);
  }

  // Treats the floater as an upright box whatever its angle. Lift is gravity times the area under
  // water, so a floater rests where that area equals its mass: the boat, 3 wide with mass 0.8,
  // sinks about 0.27. Drag on motion and on spin grows with the share under water.
  void Float(const Floater& floater) {
    b2Body& body = *floater.body;
    b2Vec2 at = body.GetPosition();
    float bottom = at.y - floater.halfHeight, top = at.y + floater.halfHeight;
    float surface = SeaHeight(at.x);
    float depth = std::clamp(surface - bottom, 0.f, top - bottom);
    if (depth <= 0 || std::abs(at.x) > SeaWidth / 2) return;
    float area = depth * 2 * floater.halfWidth;
    float share = depth / (top - bottom);
    // Pushes at the middle of the sunken part, straight below or above the centre, so lift alone
    // does not turn the body.
    body.ApplyForce({0, 9.81f * area}, {at.x, bottom + depth / 2}, true);
    body.ApplyForceToCenter(-3 * body.GetMass() * share * body.GetLinearVelocity(), true);
    body.ApplyTorque(-3 * body.GetInertia() * share * body.GetAngularVelocity(), true);
  }

  void StepOnce() {
    // Forces go in before the step, because Box2D uses them in it and clears them at its end.
    for (const Floater& floater : floaters) Float(floater);
    world.Step(Step, 8, 3);
    seconds += Step;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      bool sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
      // The list also holds pairs whose bounding boxes merely overlap, so touching has to be
      // checked.
      if (sensor && contact->IsTouching()) ++heard;
    }
  }
};

void CrowdedWithBox2d(benchmark::State& state) {
  auto bare = std::make_unique<BareWorld>();
  for (int i = 0; i < Warming; ++i) bare->StepOnce();

  int64_t inSteps = 0;
  for (auto _ : state) {
    int64_t before = HeapAllocations();
    bare->StepOnce();
    inSteps += HeapAllocations() - before;
  }
  // Keeps the count in use, so that the compiler cannot drop the loop over contacts that makes it.
  benchmark::DoNotOptimize(bare->heard);
  state.counters["allocations"] = static_cast<double>(inSteps);
}

BENCHMARK(CrowdedWithEngine)->Name("Physics/crowded")->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdedWithBox2d)->Name("Physics/bare_box2d")->Unit(benchmark::kMicrosecond);

}  // namespace
