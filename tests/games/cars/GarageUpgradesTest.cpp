#include "engine/render/view/Camera.h"
#include "games/cars/car/CarData.h"
#include "games/cars/car/CarView.h"
#include "games/cars/garage/GarageController.h"
#include "games/cars/garage/Upgrades.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A car of 4 × 2 units in the middle, an empty roof platform below it and one of its upgrades
// on it, its attach point half a unit under its middle.
class GarageUpgradesTest : public EngineTest {
 protected:
  GarageUpgradesTest() {
    LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{Camera: {size: 5}}, ColliderRaycaster, EventSystem]}
- name: Car
  tag: Car
  components: [SpriteRenderer, BoxCollider: {size: [4, 2]}, CarView]
  children: [{name: Upgrades}]
- {name: Shop, components: [UpgradeDepartment]}
- name: Roof
  position: [0, -4]
  components: [UpgradePlatform: {upgradeType: Roof}]
  children:
    - name: Crown
      position: [0, 0.5]
      components: [BoxCollider: {trigger: true, size: [1, 1]}, DragableUpgrade: {key: crown, type: Roof, attachPoint: Attach, yOffset: 0}]
      children: [{name: Attach, position: [0, -0.5]}]
)",
             "Garage_Test");
    Step();
  }

  static CarView& View() { return Get<CarView>("Car"); }
  static Vec2 Screen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }

  // Carries the crown so that its middle comes to `to`, held there until it has caught up.
  void Carry(Vec3 to) {
    Vec2 from = Screen(Get("Crown").Position()), target = Screen(to);
    Press(from);
    for (int i = 1; i <= 10; ++i) MoveFinger(glm::mix(from, target, i / 10.0f));
    for (int i = 0; i < 20; ++i) MoveFinger(target + Vec2(i % 2, 0));
    Release(target);
  }
};

TEST_F(GarageUpgradesTest, AnUpgradeDroppedWithinReachOfTheCarGoesOnIt) {
  struct Case {
    const char* name;
    // Where the crown's middle is let go, and where its attach point then rests.
    Vec3 drop, attached;
  };
  for (const Case& c : {
           Case{"on the car", {1, 0.5f, 0}, {1, 0, 0}},
           // Taken off the car again, its attach point let go 0.8 over the roof: it comes down onto
           // the roof.
           Case{"just over it", {0, 2.3f, 0}, {0, 1, 0}},
       }) {
    SCOPED_TRACE(c.name);
    Carry(c.drop);
    RunFor(0.5f);
    auto& crown = Get<DragableUpgrade>("Crown");
    EXPECT_EQ(crown.upgradeState, UpgradeState::Attached);
    EXPECT_EQ(crown.Object().Parent(), Ref<SceneObject>(Get("Car/Upgrades")));
    EXPECT_NEAR(Get("Crown/Attach").Position().x, c.attached.x, 0.11f);
    EXPECT_NEAR(Get("Crown/Attach").Position().y, c.attached.y, 0.11f);
    ASSERT_EQ(View().upgrades.size(), 1u);
    EXPECT_EQ(View().upgrades[0].key, "crown");
    EXPECT_EQ(View().upgrades[0].type, "Roof");
  }
}

TEST_F(GarageUpgradesTest, AnUpgradeDroppedFarFromTheCarFallsAndItsKeyGoesBackInTheQueue) {
  Carry({0, 3.5f, 0});
  RunFor(1.4f);
  EXPECT_FALSE(Exists("Crown"));
  EXPECT_TRUE(View().upgrades.empty());
  EXPECT_THAT(Get<UpgradePlatform>("Roof").Queue(), testing::ElementsAre("crown"));
}

// The car keeps its upgrades from one garage to the next, and each can be taken off there: it
// belongs to the platform of its family in the garage now open.
TEST_F(GarageUpgradesTest, AnUpgradeOnTheCarCanBeTakenOffInTheNextGarage) {
  Carry({1, 0.5f, 0});
  RunFor(0.5f);
  ASSERT_EQ(Get<DragableUpgrade>("Crown").upgradeState, UpgradeState::Attached);
  Get("Car").KeepAcrossScenes();
  Get("Car").AddComponent<CarData>()->currentCarView = &View();

  LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{Camera: {size: 5}}, ColliderRaycaster, EventSystem]}
- {name: Shop, components: [UpgradeDepartment]}
- {name: Roof, position: [0, -4], components: [UpgradePlatform: {upgradeType: Roof, upgradesKeys: [crown]}]}
- {name: Garage, components: [GarageController]}
)",
           "Garage_Next");
  Step(3);
  EXPECT_TRUE(Get<UpgradePlatform>("Roof").Queue().empty());

  Carry({0, 3.5f, 0});
  RunFor(1.4f);
  EXPECT_FALSE(Exists("Crown"));
  EXPECT_TRUE(View().upgrades.empty());
  EXPECT_THAT(Get<UpgradePlatform>("Roof").Queue(), testing::ElementsAre("crown"));
}

}  // namespace
