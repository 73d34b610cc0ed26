/*
 * Drives a two-wheeled car and then a sleigh over a flat road and checks the trails they leave and
 * how they answer a finger. In the trail tests a wheel on the ground draws a segment, lifting the
 * car cuts it loose as an object of its own, and distance from the car lets it go. The sleigh
 * tests press a side of the screen to push or brake, or drag the sleigh itself. Both fixtures run
 * half a second after loading, so that everything rests on the road before a test acts.
 */
#include "engine/physics/effectors/Effectors.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "games/cars/TwoWheelCar.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/car/SleighActivator.h"
#include "games/cars/race/Sleigh.h"
#include "games/cars/race/SleighTrack.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A two-wheeled car on the winter track's road, whose top is at y -1.5.
const std::string Track = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Road
  tag: Road
  position: [0, -2]
  components: [BoxCollider: {size: [400, 1], friction: 1}]
)" + TwoWheelCar();

class SnowTrailTest : public EngineTest {
 protected:
  SnowTrailTest() {
    UseBuiltContent();
    LoadYaml(Track, "City_Xmas");
    RunFor(0.5f);
  }

  static SleighTrack& Runner() { return Get<SleighTrack>("FrontWheel"); }
  // The body and the wheels together: moving or pushing one alone would strain the joints between
  // them.
  static std::vector<Ref<Body>> Bodies() { return Get("Car").GetComponentsInChildren<Body>(); }
  // Sets the sideways speed again in every frame so friction cannot slow the car, and leaves the
  // vertical speed to gravity and the road. Half a second is 30 frames.
  void Drive(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      for (auto& body : Bodies()) body->SetVelocity({4, body->Velocity().y});
      Step();
    }
  }
  // And stops it there.
  static void Move(Vec2 by) {
    for (auto& body : Bodies()) {
      body->SetPosition(body->Position() + by);
      body->SetVelocity({});
    }
  }
  // A cut segment has no parent, so looking through the scene's roots is enough.
  static std::vector<Ref<SceneObject>> Lying() {
    std::vector<Ref<SceneObject>> trails;
    for (SceneObject& root : Scenes::Active().Roots()) {
      if (root.Name().starts_with("TrackSegment_")) trails.push_back(&root);
    }
    return trails;
  }
};

TEST_F(SnowTrailTest, AGroundedWheelDrawsTwoLinesThatTheAirCutsAndALandingStartsAnew) {
  Drive(1);
  // The reference turns false once its object is destroyed, so the test can follow this segment
  // after the wheel has let go of it.
  Ref<SleighTrackSegment> first = Runner().CurrentSegment();
  ASSERT_TRUE(first);
  auto front = first->FrontLine()->GetComponent<engine::TrailRenderer>();
  auto back = first->BackLine()->GetComponent<engine::TrailRenderer>();
  ASSERT_TRUE(front && back);
  EXPECT_FLOAT_EQ(front->Width(), 0.8f * 1.05f);
  EXPECT_LT(back->Object().Position().y, front->Object().Position().y);
  // The emitters stay below the wheel's centre, unturned, while it rolls.
  EXPECT_NEAR(front->Object().Position().x, Get("FrontWheel").Position().x, 0.05f);

  // A bounce that leaves the snow for a frame keeps the line going.
  SleighOnGround& contact = Get<SleighOnGround>("FrontWheel");
  // The contact flag is cleared by hand for two frames, too short a gap to cut the line, so the
  // segment must be the same one.
  contact.isOnGround = false;
  Step(2);
  contact.isOnGround = true;
  Step();
  EXPECT_EQ(Runner().CurrentSegment().Get(), first.Get());

  Move({0, 3});
  // Eight frames are about 0.13 s: long enough to count as airborne, and far too short to fall
  // three units.
  Step(8);
  EXPECT_FALSE(Runner().CurrentSegment());
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->Object().Parent());
  Vec3 left = first->Object().Position();
  Step(10);
  EXPECT_THAT(first->Object().Position(), IsNear(left));  // it lies where it was cut

  RunUntil([] { return bool(Runner().CurrentSegment()); }, 3);
  ASSERT_TRUE(Runner().CurrentSegment());
  EXPECT_NE(Runner().CurrentSegment().Get(), first.Get());
}

TEST_F(SnowTrailTest, ATrailLeftLyingGoesOnlyOnceTheWheelIsTwentyAway) {
  Drive(0.5f);
  Move({0, 3});
  Step(8);
  std::vector<Ref<SceneObject>> cut = Lying();
  ASSERT_EQ(cut.size(), 2u);  // one a wheel
  // Time alone must not remove the trails. The same eight seconds are run again after a move of
  // 40, past the limit of twenty, and then they are gone.
  RunFor(8);                  // the car stands near them
  EXPECT_TRUE(std::ranges::all_of(cut, [](auto& trail) { return bool(trail); }));
  Move({40, 0});
  RunFor(8);
  EXPECT_TRUE(std::ranges::none_of(cut, [](auto& trail) { return bool(trail); }));

  // Taking the runners off cuts what they draw, and that trail still goes in its time.
  Drive(0.5f);
  Ref<SleighTrackSegment> drawn = Runner().CurrentSegment();
  ASSERT_TRUE(drawn);
  // From here on the trail is reached through `drawn`, as the runner that made it is taken off.
  Get("Car").GetComponent<CarWheelSleighActivator>()->RemoveSleighTracks();
  Step();
  ASSERT_TRUE(drawn);
  Vec3 left = drawn->Object().Position();
  Drive(0.5f);
  EXPECT_THAT(drawn->Object().Position(), IsNear(left));
  Move({40, 0});
  RunFor(8);
  EXPECT_FALSE(drawn);
}

// A sleigh on the road, the camera following it.
constexpr std::string_view Sleigh = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}, ColliderRaycaster, EventSystem]
- name: Road
  tag: Road
  position: [0, -2]
  components: [BoxCollider: {size: [1000, 1], friction: 0.05}]
- name: Sleigh
  position: [0, -1.15]
  components:
    - Body: {mass: 1}
    - BoxCollider: {size: [1.6, 0.6], friction: 0.05}
    - SleighOnGround
    - SleighDirection
    - SleighMovement
    - SleighDrag
    - SleighCamera: {_mainCamera: /Camera}
)";

class SleighTest : public EngineTest {
 protected:
  SleighTest() {
    UseBuiltContent();
    LoadYaml(Sleigh);
    // The sleigh's underside starts at -1.15 - 0.3 = -1.45, just above the road's top at -1.5, and
    // drops that 0.05 here.
    RunFor(0.5f);
  }
  static Body& Sled() { return Get<Body>("Sleigh"); }
  // A point at a share of the screen's width: 0.9 lies ahead of the sleigh and 0.1 behind it.
  static Vec2 Side(float share) {
    return {engine::Screen::Width() * share, engine::Screen::Height() * 0.3f};
  }
};

TEST_F(SleighTest, TheHalfAheadPushesUpToTenAndTheHalfBehindBrakesAndTurnsItRound) {
  Press(Side(0.9f));
  RunFor(4);
  EXPECT_NEAR(Sled().Velocity().x, 10, 0.6f);
  EXPECT_THAT(Get("Camera").Position(), IsNear(Get("Sleigh").Position() + Vec3(0, 0, -10)));
  Release(Side(0.9f));
  RunFor(0.5f);
  EXPECT_GT(Sled().Velocity().x, 8);  // it coasts
  EXPECT_NEAR(Get<engine::ConstantForce>("Sleigh").Force().x, 0, 0.5f);

  Press(Side(0.1f));
  auto& direction = Get<SleighDirection>("Sleigh");
  // The turn has to wait for the brake: at the moment the direction flips, the speed must be down
  // to 0.5 or less.
  EXPECT_TRUE(RunUntil([&] { return direction.Direction() == MovementDirrection::backward; }, 5));
  EXPECT_LE(std::abs(Sled().Velocity().x), 0.5f);
}

TEST_F(SleighTest, ASleighCarriedUpsideDownIsHeldWithinAQuarterTurn) {
  Vec2 centre = {engine::Screen::Width() / 2.f, engine::Screen::Height() / 2.f};
  Vec2 sleigh = centre;  // where the camera keeps it
  Press(sleigh);
  MoveFinger(sleigh + Vec2(0, 40));
  MoveFinger(sleigh + Vec2(0, 120));
  auto& drag = Get<SleighDrag>("Sleigh");
  ASSERT_TRUE(drag.IsDragging());
  EXPECT_FALSE(Get<SleighMovement>("Sleigh").IsEnabled());
  // Turned by hand far past the limit, the sleigh has to be brought back within 90 degrees in two
  // frames while the finger still holds it.
  Sled().SetRotation(170);
  Step(2);
  EXPECT_LE(std::abs(Sled().Rotation()), 90);
  Release(sleigh + Vec2(0, 120));
  EXPECT_FALSE(drag.IsDragging());
  EXPECT_TRUE(Get<SleighMovement>("Sleigh").IsEnabled());
}

}  // namespace
