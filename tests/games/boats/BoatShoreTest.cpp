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
    Step();
  }

  static SceneObject& Copy() {
    for (auto& child : Get("Island").Children())
      if (child.GetComponent<IslandBirdMove>()) return child;
    throw std::runtime_error("no flock");
  }
  static IslandBirdMove& Move() { return *Copy().GetComponent<IslandBirdMove>(); }
};

TEST_F(BoatIslandFlockTest, AFlockWaitsThirtyToFortyNineLeftOfItsIslandAfterTheIslandStepsRight) {
  EXPECT_EQ(Get("Island").Position().x, 120);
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
  RunFor(2.2f);
  EXPECT_NEAR(Copy().Position().x, 160, 0.01f);
  EXPECT_NEAR(Copy().Position().y, 20, 0.01f);
}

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
  diamond.Object().SetParent(Ref<SceneObject>(&Get("Octopus")));
  diamond.SetParent({});
  EXPECT_EQ(&*diamond.Object().Parent(), &Get("Octopus")) << "moved once only";
  diamond.SetRigidBody2DIsKinematic(true);
  diamond.SetRigidBody2DIsKinematic(false);
  EXPECT_EQ(Get<Body>("Octopus/Diamond").Type(), BodyType::Kinematic);

  auto& kept = Get<OctopusDiamond>("Octopus/Kept");
  kept.Deactivate();
  kept.SetParent({});
  kept.SetRigidBody2DIsKinematic(true);
  EXPECT_EQ(&*kept.Object().Parent(), &Get("Octopus"));
  EXPECT_EQ(Get<Body>("Octopus/Kept").Type(), BodyType::Dynamic);
}

}  // namespace
