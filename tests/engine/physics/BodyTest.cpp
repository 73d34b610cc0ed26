/*
 * Runs small YAML scenes through the physics and checks where bodies end up, how fast they go and
 * how they turn. Two clocks meet in the numbers: Step() advances a frame of 1/60 second while
 * bodies move in steps of 1/50, so a speed of 6 shows as 0.1 a frame and a tween's speed of 3 as
 * 0.06 a step. Expected values follow from the masses, forces and times in each scene, with
 * tolerances for what the solver adds or loses.
 */
#include "engine/physics/Recorder.h"

namespace {

class BodyTest : public EngineTest {
 protected:
  // The ground is a line at y 0 with a joint at x 0. It ends without a line break, so the YAML
  // handed in must begin with one, as the raw strings here do.
  void LoadAboveGround(std::string yaml) {
    LoadYaml(
        "- {name: Ground, components: [{EdgeCollider: {points: [[-50, 0], [0, 0], [50, 0]]}}]}" +
        yaml);
  }
  static Vec3 At(std::string_view name) { return Get(name).Position(); }
};

TEST_F(BodyTest, ABallComesToRestInsideAConcaveCup) {
  LoadAboveGround(R"(
- name: Cup
  position: [0, 0.5, 3]
  scale: [-2, 2, 0]
  components: [Body]
  children:
    - name: Bowl
      components:
        - PolygonCollider:
            points: [[-1, 0], [1, 0], [1, 1], [0.8, 1], [0.8, 0.25], [-0.8, 0.25], [-0.8, 1], [-1, 1]]
- {name: Ball, position: [0, 6], components: [Body, CircleCollider]}
)");
  Recorder& cup = Recorder::On(Get("Cup"));
  RunFor(3);
  EXPECT_THAT(At("Cup"), IsNear(Vec3(0, 0, 3), 0.05f));
  // The bowl's floor is 0.25 thick, doubled by the scale to 0.5, and the ball's radius of 0.5 puts
  // its centre at 1. Were the hollow filled up to the rims at 2, the ball would rest at 2.5.
  EXPECT_THAT(At("Ball"), IsNear(Vec3(0, 1, 0), 0.06f));
  EXPECT_THAT(cup.Take(), ElementsAre("hit Ground", "hit Ball"));
  EXPECT_THAT(cup.firstCollision.normal, IsNear(Vec2(0, 1)));
  // A fall of 0.5 under a gravity near 9.8 ends at the root of 2 * 9.8 * 0.5, about 3.1.
  EXPECT_THAT(cup.firstCollision.relativeVelocity, IsNear(Vec2(0, 3), 0.3f));

  // Without its bowl the cup falls through, and the bowl stays as scenery that holds the ball.
  Get("Bowl").SetParent({});
  RunFor(1);
  EXPECT_LT(At("Cup").y, -4);
  EXPECT_NEAR(At("Ball").y, 1, 0.06f);
}

TEST_F(BodyTest, ForcesImpulsesAndMovesFollowTheMass) {
  LoadYaml(
      "- {name: Puck, components: [{Body: {mass: 2, gravityScale: 0, angularDrag: 0}}, "
      "{CircleCollider: {radius: 1}}]}");
  Body& puck = Get<Body>("Puck");
  // With a mass of 2 the impulse gives 4 / 2 = 2 units a second. The force counts for a single
  // step: 100 * 0.02 / 2 = 1. A disc of radius 1 has the inertia 2 * 1 / 2 = 1, so the angular
  // impulse makes one turn a second, two turns in the run.
  puck.AddImpulse({4, 0});
  puck.AddForce({0, 100});
  puck.AddAngularImpulse(2 * Pi);
  RunFor(2);
  EXPECT_THAT(puck.Velocity(), IsNear(Vec2(2, 1)));
  EXPECT_NEAR(puck.Rotation(), 720, 8);

  // Going through Static on the way to Kinematic must leave a body that can still be moved.
  puck.SetType(BodyType::Static);
  puck.SetType(BodyType::Kinematic);
  puck.MovePosition({5, 2});
  RunFor(0.2f);
  EXPECT_THAT(At("Puck"), IsNear(Vec3(5, 2, 0)));
}

// The mass, centre and inertia given stay whatever the solver would work out anew.
TEST_F(BodyTest, AGivenMassStaysThroughChangesOfShapeTypeAndFreezes) {
  LoadYaml(
      "- {name: Boat, components: [{Body: {gravityScale: 0, angularDrag: 0}}, "
      "{BoxCollider: {size: [2, 1]}}]}");
  auto& boat = Get<Body>("Boat");
  boat.SetMass(5);
  boat.SetInertia(2);
  auto& engine = *Get("Boat").AddComponent<ConstantForce>();
  engine.SetForce({10, 0});
  engine.SetTorque(4);
  // The changes add up in this order, each starting from the state the last one left. The empty
  // one runs the frozen body a second time, with nothing newly set.
  std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"turned and frozen", [&] { boat.SetFreezeRotation(true), boat.SetRotation(40); }},
      {"frozen", [] {}},
      {"free", [&] { boat.SetFreezeRotation(false); }},
      {"kinematic", [&] { boat.SetType(BodyType::Kinematic); }},
      {"dynamic", [&] { boat.SetType(BodyType::Dynamic); }},
      {"resized", [&] { Get<BoxCollider>("Boat").SetSize({6, 3}); }},
  };
  for (auto& [name, change] : changes) {
    change();
    Step();
    // The step above lets the change take effect while the engine already pushes, so the speeds go
    // back to zero before the measured second.
    boat.SetVelocity({});
    boat.SetAngularVelocity(0);
    RunFor(1);
    if (boat.Type() != BodyType::Dynamic) continue;
    // After one second the speed is force over mass, 10 / 5 = 2, and the spin torque over inertia,
    // 4 / 2 = 2 radians a second. A mass worked out anew from the resized box would show here.
    EXPECT_THAT(boat.Velocity(), IsNear(Vec2(2, 0), 0.01f)) << name;
    float spin = boat.FreezesRotation() ? 0 : 2 * RadiansToDegrees;
    EXPECT_NEAR(boat.AngularVelocity(), spin, 0.5f) << name;
    if (boat.FreezesRotation()) EXPECT_NEAR(DeltaAngle(boat.Rotation(), 40), 0, 0.01f) << name;
  }
}

// One step of the solver moves and turns nothing farther than its caps, which fast bodies must not
// feel: a dart, and a car's wheel (radius 0.42) at 100 units a second, spinning free or rolling.
TEST_F(BodyTest, FastBodiesKeepTheirSpeed) {
  struct Case {
    std::string body;
    bool onRoad;
    Vec2 velocity;
    float spin;
  };
  // Rolling without slip at 100 units a second takes 100 / 0.42 = 238.1 radians, or 13642 degrees,
  // a second; it is negative because a wheel going right turns clockwise.
  const std::string wheel = "{CircleCollider: {radius: 0.42, friction: 2}}]}";
  for (const Case& fast : std::vector<Case>{
           {"{Body: {gravityScale: 0, velocity: [120, -60]}}, {CircleCollider: {radius: 0.1}}]}",
            false,
            {120, -60},
            0},
           {"{Body: {gravityScale: 0, angularDrag: 0, angularVelocity: -13642}}, " + wheel,
            false,
            {},
            -13642},
           {"{Body: {angularDrag: 0, velocity: [100, 0], angularVelocity: -13642}}, " + wheel,
            true,
            {100, 0},
            -13642}}) {
    LoadYaml(std::string(fast.onRoad ? "- {name: Road, components: [{EdgeCollider: {points: "
                                       "[[-10, -0.42], [200, -0.42]]}}]}\n"
                                     : "") +
             "- {name: Fast, components: [" + fast.body);
    RunFor(1);
    EXPECT_THAT(Get<Body>("Fast").Velocity(), IsNear(fast.velocity, 0.5f)) << fast.body;
    EXPECT_NEAR(Get<Body>("Fast").AngularVelocity(), fast.spin, 150) << fast.body;
    // Each body starts at the origin and runs for one second, so its velocity is also the place it
    // should reach.
    EXPECT_THAT(At("Fast"), IsNear(Vec3(fast.velocity.x, fast.velocity.y, 0), 2.1f)) << fast.body;
  }
}

// A tween of the body itself moves it in its steps and pushes what is in its way, also when the
// body is taken out of the simulation for a while on the way.
TEST_F(BodyTest, ATweenCarriesABodyThroughItsStepsAndItPushes) {
  LoadAboveGround(R"(
- {name: Pusher, position: [-3, 0.5], components: [{Body: {type: Kinematic}}, {BoxCollider: {size: [1, 1]}}]}
- {name: Crate, position: [0, 0.5], components: [Body, {BoxCollider: {size: [1, 1]}}]}
)");
  auto& pusher = Get<Body>("Pusher");
  Tweens::MoveBody(pusher, {3, 0.5f}, 2).Ease(Ease::Linear);
  Tweens::RotateBody(pusher, 90, 2).Ease(Ease::Linear);
  // Collects the moves of single frames. Steps are longer than frames, so some frames pass without
  // one and add nothing.
  std::vector<float> steps;
  for (int frame = 0; frame < 30; ++frame) {
    float before = pusher.Position().x;
    Step();
    if (pusher.Position().x != before) steps.push_back(pusher.Position().x - before);
  }
  // Only frames with a step move it, always by one step's share.
  for (float step : steps) ASSERT_NEAR(step, 0.06f, 1e-4f);
  // Thirty frames are half a second, which holds 25 steps of 0.02; each carries 6 units / 2
  // seconds * 0.02 = 0.06.
  EXPECT_EQ(steps.size(), 25u);
  RunFor(2);
  EXPECT_THAT(Get("Pusher").Position(), IsNear(Vec3(3, 0.5f, 0), 1e-3f));
  EXPECT_NEAR(pusher.Rotation(), 90, 0.01f);
  // The pusher's right side stops at 3.5, so a crate left behind or passed through would be found
  // short of this.
  EXPECT_GT(At("Crate").x, 3.4f);

  // Out of the simulation it stays put and keeps its speed; back in, it goes on.
  auto& crate = Get<Body>("Crate");
  crate.SetVelocity({0, 5});
  crate.SetEnabled(false);
  float held = At("Crate").y;
  RunFor(1);
  EXPECT_THAT(crate.Velocity(), IsNear(Vec2(0, 5)));
  EXPECT_EQ(At("Crate").y, held);
  crate.SetEnabled(true);
  // Going on at 5 upwards, the crate rises about 1 less the 0.2 that gravity takes; had it lost
  // its speed, it would not rise at all.
  RunFor(0.2f);
  EXPECT_GT(At("Crate").y, held + 0.5f);
}

TEST_F(BodyTest, MotionIsEvenFromFrameToFrameAndSurvivesBeingSteered) {
  LoadYaml(R"(
- name: Car
  rotation: [0, 180, 0]
  components: [{Body: {gravityScale: 0, velocity: [6, 0]}}]
  children:
    - {name: Wheel, components: [{Body: {gravityScale: 0, velocity: [3, 0]}}]}
    - {name: Bumper, position: [1, 0], components: [{Body: {type: Kinematic}}]}
)");
  Step(5);
  // Frames and steps do not line up, so equal moves in every frame need positions blended between
  // steps. The wheel keeps its own world speed, 3 / 60 = 0.05, although its parent moves twice as
  // fast; the bumper follows the car, at -1 because the half turn mirrors its offset.
  for (int frame = 0; frame < 12; ++frame) {
    Vec3 car = At("Car"), wheel = At("Wheel");
    Step();
    ASSERT_THAT(At("Car") - car, IsNear(Vec3(0.1f, 0, 0)));
    ASSERT_THAT(At("Wheel") - wheel, IsNear(Vec3(0.05f, 0, 0)));
    ASSERT_THAT(At("Bumper") - At("Car"), IsNear(Vec3(-1, 0, 0)));
  }
  EXPECT_NEAR(Get("Car").Angles().y, 180, 0.01f);

  float start = At("Car").x;
  for (int frame = 0; frame < 60; ++frame) {
    // Writing the position in each frame must neither stop the body nor undo its steps: 60 * 0.01
    // of steering plus 6 of its own speed make 6.6.
    Get("Car").SetPosition(At("Car") + Vec3(0.01f, 0, 0));
    Step();
  }
  EXPECT_NEAR(At("Car").x - start, 6.6f, 0.15f);
}

TEST_F(BodyTest, ScalingABodysObjectResizesItsShapeAtOnce) {
  LoadAboveGround(R"(
- {name: Ball, position: [0, 1], components: [Body, {CircleCollider: {radius: 0.5}}]}
- {name: Flipped, position: [4, 1], rotation: [0, 180, 0], components: [Body, {BoxCollider: {size: [1, 1]}}]}
)");
  RunFor(1);
  EXPECT_NEAR(At("Ball").y, 0.5f, 0.02f);
  EXPECT_NEAR(At("Flipped").y, 0.5f, 0.02f);
  // Both have settled by now, so the doubled shapes begin half sunk into the ground and must be
  // lifted to their new half height of 1.
  for (const char* name : {"Ball", "Flipped"}) Get(name).SetLocalScale(Vec3(2));
  RunFor(1);
  EXPECT_NEAR(At("Ball").y, 1, 0.02f);
  EXPECT_NEAR(At("Flipped").y, 1, 0.02f);
}

// A parent's body moves before its children's, also after a child has moved under it.
TEST_F(BodyTest, ABodyMovedUnderAMovingBodyStaysWhereItsOwnBodyIs) {
  LoadYaml(R"(
- {name: Rider, position: [0, 2], components: [{Body: {gravityScale: 0}}]}
- {name: Cart, components: [{Body: {gravityScale: 0, velocity: [5, 0]}}]}
)");
  RunFor(0.2f);
  // The cart goes 5 units in the next second. Were it moved after the rider, it would drag the
  // rider off the place its own body holds.
  Get("Rider").SetParent(Get("Cart"));
  RunFor(1);
  EXPECT_THAT(At("Rider"), IsNear(Vec3(0, 2, 0), 0.01f));
}

// The end of a frame shows the body on its way; the steps of a long frame show theirs at once.
TEST_F(BodyTest, EveryStepOfALongFrameFindsObjectsWhereTheirBodiesAre) {
  struct Watch : Component {
    void OnPhysicsStep() override {
      Vec2 body = GetComponent<Body>()->Position();
      gap = std::max(gap, distance(Vec2(Object().Position()), body));
      ++steps;
    }
    float gap = 0;
    int steps = 0;
  };
  LoadYaml("- {name: Stone, components: [{Body: {velocity: [5, 0]}}, CircleCollider]}");
  Watch& watch = *Get("Stone").AddComponent<Watch>();
  // One frame of 0.1 second holds five steps. The stone moves 0.1 sideways in each, so an object
  // lagging by a single step would already show a gap far above the limit.
  Loop().Step(0.1);
  EXPECT_EQ(watch.steps, 5);
  EXPECT_LT(watch.gap, 1e-4f);
}

TEST_F(BodyTest, OddShapesAndValuesNeverBreakTheSolver) {
  // A box without width, one whose offset scales to 18 units from its object, an outline that
  // crosses itself and repeats a point, and a body given no mass.
  LoadAboveGround(R"(
- {name: Flat, scale: [0, 1], position: [0, 1], components: [Body, BoxCollider]}
- {name: Tiny, scale: 0.002, position: [2, 1], components: [Body, {BoxCollider: {offset: [9000, 0]}}]}
- name: Knot
  position: [-4, 3]
  components: [Body, {PolygonCollider: {points: [[0, 0], [2, 2], [2, 0], [0, 1], [0, 1], [1, 1]]}}]
- {name: Doomed, position: [8, 1], components: [{Body: {mass: 0}}, BoxCollider]}
)");
  Ref<SceneObject> doomed = Get("Doomed");
  // Destroys the object from within its own collision callback, while the physics is still
  // reporting the hit.
  Recorder::On(*doomed).onEnter = [&] { doomed->DestroyNow(); };
  Get<Body>("Knot").AddForce({NAN, INFINITY});
  RunFor(2);
  EXPECT_FALSE(doomed);
  // A position that became NaN fails this too, since no comparison with NaN holds.
  for (const char* name : {"Flat", "Tiny", "Knot"}) EXPECT_LT(length(At(name)), 100) << name;
}

}  // namespace
