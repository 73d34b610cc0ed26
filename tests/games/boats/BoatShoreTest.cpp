/*
 * Checks a flock that waits beside an island until it is sent across, and an octopus's diamond
 * that moves under the buoys and changes its body type once. Most tests call the components
 * directly on small scenes. The last one taps the diamond on the screen instead, so camera,
 * raycaster, event system and sea have to work together.
 */
#include "engine/render/view/Camera.h"
#include "games/boats/props/BoatSceneController.h"
#include "games/boats/shore/Flock.h"
#include "games/boats/shore/OctopusDiamond.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class BoatIslandFlockTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
- name: Island
  position: [100, 5]
  components: [IslandBird: {_birds: [/Flock]}]
- name: Flock
  position: [0, -100]
  components: [IslandBirdMove: {movementSpeed: 10, _hideDuration: 2, Animators: [Front, Back]}]
  children:
    - {name: Front, components: [Animator: {enabled: false}]}
    - {name: Back, components: [Animator: {enabled: false}]}
)");
    // One step lets the components start: after it the island stands at 120 instead of 100 and has
    // its flock.
    Step();
  }

  // The tests work on the flock found among the island's children, not on the one the scene places
  // at (0, -100).
  static SceneObject& Copy() {
    for (auto& child : Get("Island").Children())
      if (child.GetComponent<IslandBirdMove>()) return child;
    throw std::runtime_error("no flock");
  }
  static IslandBirdMove& Move() { return *Copy().GetComponent<IslandBirdMove>(); }
};

TEST_F(BoatIslandFlockTest, AFlockWaitsThirtyToFortyNineLeftOfItsIslandAfterTheIslandStepsRight) {
  EXPECT_EQ(Get("Island").Position().x, 120);
  // Kept for the second check, which compares the same distance a second later to show that a
  // waiting flock does not drift.
  const float lead = 120 - Copy().Position().x;
  EXPECT_GE(lead, IslandBird::LeastLead);
  EXPECT_LE(lead, IslandBird::MostLead);
  EXPECT_EQ(Copy().Position().y, 5);
  RunFor(1);
  EXPECT_FALSE(Move().isFly());
  EXPECT_NEAR(120 - Copy().Position().x, lead, 0.001f) << "it waits until it is sent";
}

TEST_F(BoatIslandFlockTest, SentOffItFlapsBirdByBirdFliesToTheIslandAndClimbsAway) {
  Move().SetIsFly(true);
  RunFor(0.1f);
  EXPECT_TRUE(Copy().Find("Back")->GetComponent<Animator>()->IsEnabled());
  EXPECT_FALSE(Copy().Find("Front")->GetComponent<Animator>()->IsEnabled()) << "the last first";
  RunFor(0.2f);
  EXPECT_TRUE(Copy().Find("Front")->GetComponent<Animator>()->IsEnabled());
  RunFor(3.5f);
  ASSERT_FALSE(Move().isFly()) << "at the island";
  // The 2.2 s cover the _hideDuration of 2. The climb ends 40 to the right of the island and 15
  // above it: from (120, 5) to (160, 20).
  RunFor(2.2f);
  EXPECT_NEAR(Copy().Position().x, 160, 0.01f);
  EXPECT_NEAR(Copy().Position().y, 20, 0.01f);
}

// Holds two diamonds, because each can be moved and changed only once: one test object uses that
// up, the other is deactivated first.
class OctopusDiamondTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
- {name: Scene, components: [BoatSceneController: {bouyContainer: /Buoys}]}
- name: Buoys
- name: Octopus
  children:
    - {name: Diamond, components: [Body, OctopusDiamond]}
    - {name: Kept, components: [Body, OctopusDiamond]}
)");
    Step();
  }
};

TEST_F(OctopusDiamondTest, TheDiamondMovesToTheBuoysAndChangesItsBodyOnceAndNotAfterDeactivate) {
  auto& diamond = Get<OctopusDiamond>("Octopus/Diamond");
  diamond.SetParent({});
  EXPECT_EQ(&*diamond.Object().Parent(), &Get("Buoys"));
  // Put back by hand, so that a second move would show up as the buoys being its parent again.
  diamond.Object().SetParent(Ref<SceneObject>(&Get("Octopus")));
  diamond.SetParent({});
  EXPECT_EQ(&*diamond.Object().Parent(), &Get("Octopus")) << "moved once only";
  diamond.SetRigidBody2DIsKinematic(true);
  // Has no effect, since the call before it used up the one change; the body stays kinematic.
  diamond.SetRigidBody2DIsKinematic(false);
  EXPECT_EQ(Get<Body>("Octopus/Diamond").Type(), BodyType::Kinematic);

  auto& kept = Get<OctopusDiamond>("Octopus/Kept");
  // Deactivated first, this diamond ignores both calls below and keeps its parent and its dynamic
  // body.
  kept.Deactivate();
  kept.SetParent({});
  kept.SetRigidBody2DIsKinematic(true);
  EXPECT_EQ(&*kept.Object().Parent(), &Get("Octopus"));
  EXPECT_EQ(Get<Body>("Octopus/Kept").Type(), BodyType::Dynamic);
}

// The octopus's own diamond, let go by a tap under a boat that stands over it: it comes up through
// the boat to the surface and stays there.
class OctopusDiamondFloatTest : public EngineTest {
 protected:
  OctopusDiamondFloatTest() { UseBuiltContent(); }
};

TEST_F(OctopusDiamondFloatTest, LetGoTheDiamondFloatsOnTheSeaAndTheBoatSailsThroughIt) {
  // The surface lies level at -1.5, as the swell is 0. The boat's box spans x 7 to 10 and y -2 to
  // -1 and its body is static, so a diamond that collided with it would be held below the surface.
  LoadYaml(R"(
- name: Camera
  tag: MainCamera
  position: [0, -2, -10]
  components: [Camera: {size: 5}, ColliderRaycaster, EventSystem]
- {name: Scene, components: [BoatSceneController: {bouyContainer: /Buoys}]}
- name: Buoys
- name: Sea
  position: [0, -1.5]
  components: [SeaSurface: {width: 60, depth: 4.5, swellHeight: 0}]
  children: [{name: Frontwater, layer: Water}]
- name: Boat
  tag: Boat
  position: [8.5, -1.5]
  components: [Body: {type: Static}, BoxCollider: {size: [3, 1]}]
- {name: Shore, template: SeaOctopus, position: [8, -4.6]}
)");
  RunFor(0.5f);
  SceneObject& diamond = Get("Shore/Octopus/Diamond");
  Tap(Vec2(Camera::Main()->WorldToScreen(diamond.Position())));
  RunFor(8);
  EXPECT_EQ(&*diamond.Parent(), &Get("Buoys")) << "it was let go";
  EXPECT_NEAR(diamond.Position().y, -1.5f, 0.5f) << "it floats at the surface";
  // A second look tells floating from passing by: a diamond still on its way up or down at the
  // first check would leave the band of half a unit.
  RunFor(3);
  EXPECT_NEAR(diamond.Position().y, -1.5f, 0.5f) << "and stays there";
}

}  // namespace
