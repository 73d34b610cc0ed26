/*
 * Sets a roadside prop next to a car moved by hand and checks how it answers. Scene() joins the
 * car's YAML with the prop's and loads both, CarTo() puts the car on or off the prop, and a few
 * steps let physics report the contact. The car is kinematic and keeps the speed it is given,
 * except where a prop has to push it and the test makes it dynamic. It starts at x -10, clear of
 * the props, and several tests drive up twice to show that a prop acts once or needs time to
 * recover. Props that answer to direct calls are driven without the car.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/props/SceneProps.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A bare car that the test moves by hand: a body tagged "Car" on the layer "Cars", a wheel below.
constexpr std::string_view Car = R"(
- name: Car
  tag: Car
  layer: Cars
  position: [-10, 0]
  components: [{Body: {type: Kinematic}}, {BoxCollider: {size: [2, 1]}}, CarWheel]
  children:
    - {name: RearWheel, position: [-0.8, -0.6], components: [{CircleCollider: {radius: 0.3}}]}
)";

class ScenePropsTest : public EngineTest {
 protected:
  // The single step after loading lets the components start before the test touches them. Each
  // call replaces the scene, so a test with several cases gets a fresh car and prop every time.
  void Scene(std::string_view props) {
    LoadYaml(std::string(Car) + std::string(props), "City");
    Step();
  }
  // Drives the car to x and lets the contacts be told.
  static void CarTo(float x, float y = 0) { Get("Car").SetPosition({x, y, 0}); }
  static Body& CarBody() { return Get<Body>("Car"); }
};

constexpr std::string_view Dandelion = R"(
- name: Dandelion
  components: [{BoxCollider: {trigger: true, size: [1, 2]}}, {Dandelion: {dandelionParticle: Seeds}}]
  children:
    - {name: Seeds, components: [{ParticleSystem: {autoPlay: false, loop: false, velocity: [0.5, 0, 0]}}]}
    - {name: Heads}
)";

// Its seeds blow the car's way at a fifth of its speed, and the flower ignores the car for 10 s;
// 9.9 s on it has grown new ones.
TEST_F(ScenePropsTest, ADandelionBlowsOnceInTenSecondsTheWayTheCarGoes) {
  Scene(Dandelion);
  CarBody().SetVelocity({-15, 0});
  CarTo(0);
  Step(3);
  auto& seeds = Get<engine::ParticleSystem>("Seeds");
  EXPECT_TRUE(seeds.IsPlaying());
  // A fifth of -15 is -3. It stands in for the 0.5 of the YAML, which has to be back once the
  // flower has regrown.
  EXPECT_NEAR(seeds.velocity.x, -3, 1e-4f);
  EXPECT_FALSE(Get("Heads").IsActiveSelf());
  // The car must leave the trigger before it can enter again. Stopping the seeds by hand then
  // means that only a second blow could make them play.
  CarTo(-10);
  Step(3);
  seeds.Stop();
  CarTo(0);
  Step(3);
  EXPECT_FALSE(seeds.IsPlaying()) << "a second pass within 10 s";
  RunFor(9.9f);
  EXPECT_TRUE(Get("Heads").IsActiveSelf());
  EXPECT_NEAR(seeds.velocity.x, 0.5f, 1e-4f);
}

TEST_F(ScenePropsTest, AGiftBurstsTheWayTheWheelThatHitItRolls) {
  // The sign follows the car's speed but the strength does not: -4 gives -0.7 and 6 gives 0.7. A
  // standing car counts as going right.
  struct Case {
    float vx, force;
  } cases[] = {{-4, -0.7f}, {0, 0.7f}, {6, 0.7f}};
  for (const Case& c : cases) {
    Scene(R"(
- name: Gift
  components: [{BoxCollider: {trigger: true, size: [0.5, 0.5]}}, {GiftExploding: {explode: /Confetti}}]
- {name: Confetti, components: [{ParticleSystem: {autoPlay: false, loop: false}}]}
)");
    CarBody().SetVelocity({c.vx, 0});
    // The rear wheel sits at (-0.8, -0.6) from the car, so this position puts it at (0, 0), the
    // middle of the gift.
    CarTo(0.8f, 0.6f);
    Step(3);
    EXPECT_FALSE(Get("Gift").IsActiveSelf()) << c.vx;
    EXPECT_NEAR(Get<engine::ParticleSystem>("Confetti").force.x, c.force, 1e-4f) << c.vx;
  }
}

constexpr std::string_view Icicle = R"(
- name: Icicle
  position: [0, 3]
  components:
    - {Body: {type: Static, mass: 5}}
    - {BoxCollider: {trigger: true, size: [0.3, 1]}}
    - {SpriteRenderer: {sprite: white}}
    - {IceloopIcicleFallAndBreak: {_icePiecesParticle: Pieces}}
  children: [{name: Pieces, components: [{ParticleSystem: {autoPlay: false, loop: false}}]}]
- {name: Road, tag: Road, position: [0, -3], components: [{Body: {type: Static}}, {BoxCollider: {size: [30, 1]}}]}
)";

// Touched by the car it drops, shatters on the road and hides; `ResetIce` hangs it up again. The
// road alone breaks nothing that hangs.
TEST_F(ScenePropsTest, AnIcicleFallsAtTheCarsTouchAndShattersOnTheRoadOnly) {
  Scene(Icicle);
  auto& ice = Get<IceloopIcicleFallAndBreak>("Icicle");
  // The road is lifted right into the hanging icicle and must not break it, since breaking needs a
  // fall first. It then goes back down, to be there for the real fall.
  Get("Road").SetPosition({0, 3, 0});
  Step(3);
  EXPECT_FALSE(ice.isBroken) << "not falling";
  Get("Road").SetPosition({0, -3, 0});
  Step(3);

  // The car's box is 1 high, so its top comes to y 3 and reaches into the icicle, which spans 2.5
  // to 3.5.
  CarTo(0, 2.5f);
  Step(3);
  EXPECT_TRUE(ice.isFalling);
  // The lower end has 5 to fall, from 2.5 to the road's top at -2.5, and 3 s is the limit for it.
  EXPECT_TRUE(RunUntil([&] { return ice.isBroken; }, 3));
  EXPECT_FALSE(Get<SpriteRenderer>("Icicle").IsEnabled());
  EXPECT_TRUE(Get<engine::ParticleSystem>("Pieces").IsPlaying());

  ice.ResetIce();
  EXPECT_THAT(Get("Icicle").LocalPosition(), IsNear(Vec3(0, 3, 0)));
  EXPECT_EQ(Get<Body>("Icicle").Type(), engine::BodyType::Static);
  EXPECT_FALSE(ice.isBroken || ice.isFalling);
}

constexpr std::string_view Jelly = R"(
- name: Jelly
  components: [{BoxCollider: {trigger: true, size: [1, 1]}}, {Jelly: {force: 10}}]
)";

TEST_F(ScenePropsTest, AJellyThrowsTheCarUpAndIsSpentUntilItsColliderComesBack) {
  Scene(Jelly);
  CarBody().SetType(engine::BodyType::Dynamic);
  // The car is dynamic so that the throw can move it, and without gravity the change in its upward
  // speed comes from the jelly.
  Get<Body>("Car").SetGravityScale(0);
  CarBody().SetVelocity({4, -3});
  CarTo(0);
  Step(3);
  EXPECT_NEAR(CarBody().Velocity().x, 4, 0.1f);
  EXPECT_GT(CarBody().Velocity().y, 0.5f) << "the fall is gone and the throw is up";
  EXPECT_FALSE(Get<BoxCollider>("Jelly").IsEnabled());
  // The class needs its namespace here, because the YAML constant of the same name hides it. The
  // call stands for the moment when the collider comes back.
  Get<Cars::Jelly>("Jelly").SwitchOnCollider();
  EXPECT_TRUE(Get<BoxCollider>("Jelly").IsEnabled());
}

constexpr std::string_view Trampoline = R"(
- name: Trampoline
  components: [{BoxCollider: {trigger: true, size: [4, 1]}}, {Trampline: {force: 100, shouldDisableCarDrag: true}}]
)";

// It waits for the car's middle to be within 0.5 of its own, then pushes once, and the car
// cannot be picked up for 0.5 s.
TEST_F(ScenePropsTest, ATrampolinePushesOnceTheCarsMiddleIsOverItsMiddle) {
  Scene(Trampoline);
  CarBody().SetType(engine::BodyType::Dynamic);
  CarBody().SetGravityScale(0);
  // The trigger is 4 wide, so the car is already well inside it, yet at exactly 0.5 aside nothing
  // happens: the limit itself does not count as near enough.
  CarTo(-0.5f);
  Step(3);
  EXPECT_NEAR(CarBody().Velocity().y, 0, 1e-3f) << "exactly 0.5 aside";
  EXPECT_TRUE(Get<BoxCollider>("Trampoline").IsEnabled());
  // The car moves from -0.5 to -0.3 without leaving the trigger, so the trampoline has to keep
  // checking while the car is inside and not just as it enters.
  CarTo(-0.3f);
  Step(3);
  EXPECT_GT(CarBody().Velocity().y, 0.1f);
  // With its collider off the trampoline cannot push again. The ban on dragging comes with
  // `shouldDisableCarDrag` and is lifted after half a second.
  EXPECT_FALSE(Get<BoxCollider>("Trampoline").IsEnabled());
  EXPECT_FALSE(CarWheel::instance->canDragCar);
  RunFor(0.5f);
  EXPECT_TRUE(CarWheel::instance->canDragCar);
}

constexpr std::string_view Penguin = R"(
- name: Penguin
  position: [0, 0]
  components:
    - {Body: {mass: 1, gravityScale: 0}}
    - {PolygonCollider: {points: [[-0.3, -0.5], [0.3, -0.5], [0, 0.5]]}}
    - {Animator: {machine: {parameters: {isFly: bool}, states: {Stand: {}}}}}
    - Penguin
)";

TEST_F(ScenePropsTest, APenguinFliesOffOnceTheWayTheCarGoes) {
  Scene(Penguin);
  CarBody().SetVelocity({5, 0});
  // The car's front comes to x -0.2, just past the penguin's lower left corner at -0.3, so the two
  // touch.
  CarTo(-1.2f);
  Step(3);
  auto& penguin = Get<Body>("Penguin");
  EXPECT_TRUE(Get<engine::Animator>("Penguin").GetBool("isFly"));
  // The collider goes with the first hit, so the car cannot strike the penguin a second time.
  EXPECT_EQ(Get("Penguin").GetComponent<PolygonCollider>(), nullptr);
  // The push grows by 0 to 9 on the least of 30.
  EXPECT_GE(penguin.Velocity().x, 30.f);
  // With a mass of 1 and no gravity the push can be read as speed, so the highest, 30 + 9 = 39,
  // stays below this bound.
  EXPECT_LT(penguin.Velocity().x, 40.f);
  EXPECT_NEAR(penguin.Velocity().y, 15, 0.5f);
  EXPECT_NEAR(penguin.AngularVelocity(), -40, 0.5f) << "spinning forwards";
  EXPECT_NEAR(Get("Penguin").Position().z, 0.2f, 1e-4f);
}

TEST_F(ScenePropsTest, AnAnimationOnTheCarsWayNeedsABoolOrToPlayOnce) {
  // With neither setting the component switches itself off and leaves the animator alone. Set to
  // play once, it holds the animator off until it is wanted. With a bool both stay on.
  struct Case {
    const char* settings;
    bool enabled, animatorEnabled;
  } cases[] = {{"{}", false, true},
               {"{isPlayOnce: true}", true, false},
               {"{boolParameterValue: Open}", true, true}};
  for (const Case& c : cases) {
    // The doubled braces are how fmt writes a single one; the lone pair takes the settings of the
    // case.
    Scene(fmt::format(R"(
- name: Prop
  components:
    - {{BoxCollider: {{trigger: true, size: [1, 1]}}}}
    - {{Animator: {{machine: {{parameters: {{Open: bool}}, states: {{Still: {{}}}}}}}}}}
    - {{OnColliderPlayAnimation: {}}}
)",
                      c.settings));
    EXPECT_EQ(Get<OnColliderPlayAnimation>("Prop").IsEnabled(), c.enabled) << c.settings;
    EXPECT_EQ(Get<engine::Animator>("Prop").IsEnabled(), c.animatorEnabled) << c.settings;
  }
  // The scene of the last case is still loaded, so the one with the bool has to stay last in the
  // table. The bool is set while the car is inside and cleared when it leaves.
  CarTo(0);
  Step(3);
  EXPECT_TRUE(Get<engine::Animator>("Prop").GetBool("Open"));
  CarTo(-10);
  Step(3);
  EXPECT_FALSE(Get<engine::Animator>("Prop").GetBool("Open"));
}

constexpr std::string_view Mole = R"(
- name: Mole
  components:
    - {BoxCollider: {trigger: true, size: [1, 1]}}
    - {Animator: {enabled: false, machine: {states: {MoleInHole: {}, Mole: {seconds: 1, then: MoleInHole}, Wave: {seconds: 5}}}}}
    - {Mole: {animator: .:Animator}}
)";

TEST_F(ScenePropsTest, AMolePopsUpOnlyFromItsHole) {
  Scene(Mole);
  auto& animator = Get<engine::Animator>("Mole");
  CarTo(0);
  Step(3);
  EXPECT_TRUE(animator.IsEnabled());
  EXPECT_TRUE(animator.CurrentState().IsName("Mole"));

  // "Wave" lasts 5 s, so it is still playing when the car comes back a few steps later, and a
  // touch outside the hole state must not cut it short.
  animator.Play("Wave");
  CarTo(-10);
  Step(3);
  CarTo(0);
  Step(3);
  EXPECT_TRUE(animator.CurrentState().IsName("Wave")) << "already out";
}

TEST_F(ScenePropsTest, SnowChildrenRunOffOnlyOnceAndAreGone) {
  Scene(R"(
- name: Kid
  components: [{SnowKidsAnimation: {movePoint: [6, 0]}}]
)");
  auto& kid = Get<SnowKidsAnimation>("Kid");
  kid.Move();
  RunFor(5);
  float x = Get("Kid").LocalPosition().x;
  kid.Move();
  RunFor(0.1f);
  EXPECT_GT(Get("Kid").LocalPosition().x, x) << "the first run goes on, not a new one from here";
  // The run counts from the first call, which makes 10.1 s in all by now; at its end the child is
  // removed from the scene.
  RunFor(5);
  EXPECT_FALSE(Exists("Kid"));
}

// The town's snow children stop their play as the car sends them home: no jump pulls a child
// back from its way.
TEST_F(ScenePropsTest, TheTownsSnowChildrenRunHomeWithoutPlayingOn) {
  // The SnowKids template comes from the built content, which has to be in use before the scene is
  // loaded.
  UseBuiltContent();
  Scene("- {template: cars/scenery/SnowKids, name: Kids, position: [0, 0, 0]}\n");
  RunFor(1.5f);
  CarTo(0, 1);
  Step(3);
  CarTo(-30);
  // Kid1 runs home to (-7, 0.8), coming nearer every frame.
  Ref<SceneObject> kid = Get("Kids/Kid1");
  auto away = [&] { return glm::distance(Vec2(kid->LocalPosition()), Vec2(-7, 0.8f)); };
  float last = away(), lastX = 0;
  for (int frame = 0; frame < 6 * 60 && kid; ++frame) {
    Step();
    // A jump that still moved the child would show up as a frame in which the distance grows. The
    // small allowance is for rounding.
    ASSERT_LE(away(), last + 1e-4f) << "frame " << frame;
    last = away();
    lastX = kid->LocalPosition().x;
  }
  EXPECT_LT(lastX, -3.f) << "on its way home";
}

// Entered, then left 0.3 s later, the house's layer fades down from where it had got to.
TEST_F(ScenePropsTest, AToyHouseFadesFromWhereItWasWhenTheCarTurnsBack) {
  Scene(R"(
- name: House
  components:
    - {Animator: {machine: {states: {Still: {}}, layers: {Awake: {weight: 0, states: {Bob: {}}}}}}}
    - ToysHomeController
)");
  auto& house = Get<ToysHomeController>("House");
  auto& animator = Get<engine::Animator>("House");
  // The number is the animator layer: 0 is the base layer and 1 is "Awake", whose weight starts at
  // 0.
  house.TriggerEnter(1);
  RunFor(0.3f);
  float reached = animator.LayerWeight(1);
  EXPECT_GT(reached, 0.2f);
  EXPECT_LT(reached, 0.9f);
  house.TriggerExit(1);
  Step();
  // One step after turning back the weight is lower, but by less than 0.1. A fade that began from
  // full weight would be above `reached` instead.
  EXPECT_LT(animator.LayerWeight(1), reached);
  EXPECT_GT(animator.LayerWeight(1), reached - 0.1f);
  RunFor(0.8f);
  EXPECT_NEAR(animator.LayerWeight(1), 0, 1e-4f);
}

TEST_F(ScenePropsTest, AStatePicksOneOfItsVariantsFromOne) {
  Scene(R"(
- name: Prop
  components:
    - Animator:
        machine:
          parameters: {RandomIndex: int}
          states:
            Pick: {behaviours: [{type: RandomAnimationPlay, _animationCount: 4}]}
)");
  Step(2);
  // The count of 4 is an upper bound that is itself left out, so the pick is 1, 2 or 3.
  int index = Get<engine::Animator>("Prop").GetInt("RandomIndex");
  EXPECT_GE(index, 1);
  EXPECT_LT(index, 4);
}

// It notes the moment a fast rear wheel leaves it going right, not a slow one, and not again
// within its delay.
TEST_F(ScenePropsTest, AJumpingPlatformNotesAFastRearWheelLeavingIt) {
  Scene(R"(
- {name: Ramp, components: [{Body: {type: Static}}, {BoxCollider: {size: [4, 1]}}, {JumpingPlatform: {delay: 2}}]}
- {name: LooseRearWheel, position: [0, 0.8], components: [{Body: {type: Kinematic}}, {CircleCollider: {radius: 0.4}}]}
)");
  auto& ramp = Get<JumpingPlatform>("Ramp");
  auto& wheel = Get<Body>("LooseRearWheel");
  // Longer than the platform's delay of 2, so a wait counted from the start of the scene cannot
  // hide the fast wheel's first jump.
  RunFor(2.5f);
  struct Case {
    float vx;
    bool noted;
  } cases[] = {{10, false}, {25, true}, {25, false}};
  // The order matters: the last case repeats the speed of the one before and differs just in
  // coming within the delay. In each, the wheel first rests 0.1 deep in the ramp, gets its speed
  // there and is then lifted clear.
  for (const Case& c : cases) {
    float before = ramp.timePlayed;
    Get("LooseRearWheel").SetPosition({0, 0.8f, 0});
    Step(3);
    wheel.SetVelocity({c.vx, 0});
    Get("LooseRearWheel").SetPosition({0, 5, 0});
    Step(3);
    EXPECT_EQ(ramp.timePlayed != before, c.noted) << c.vx;
  }
}

}  // namespace
