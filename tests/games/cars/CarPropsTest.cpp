#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "games/cars/props/CarProps.h"
#include "games/cars/scenes/ScenesManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

class CarPropsTest : public EngineTest {
 protected:
  // One of the game's cars on "City", its body moved by hand, after the track has loaded.
  Body& CarOnATrack(std::string_view car) {
    LoadYaml(fmt::format(R"(
- name: Hub
  components: [ScenesManager]
- {{template: cars/cars/{}, name: Car}}
)",
                         car),
             "City");
    auto& body = Get<Body>("Car");
    body.SetType(engine::BodyType::Kinematic);
    ScenesManager::OnTrackLoaded();
    return body;
  }
};

// A car kept hidden until the garage stands ready, as the garage shows it: the roof box stays home
// from the start, and comes along again once a track has loaded.
TEST_F(CarPropsTest, ObjectsHiddenInOneSceneAreHiddenAsACarFirstShowsThere) {
  LoadYaml(R"(
- name: Hub
  components: [ScenesManager]
- name: Car
  active: false
  children:
    - name: RoofBox
    - name: RoofBoxSwitch
      components: [DisableObjectsInScene: {scenesName: Garage_Standart, objectsShouldDisable: [../RoofBox]}]
)",
           "Garage_Standart");
  Get("Car").SetActive(true);
  EXPECT_FALSE(Get("RoofBox").IsActive());

  Get("Car").KeepAcrossScenes();
  LoadYaml("- name: Hub\n  components: [ScenesManager]\n", "City");
  ScenesManager::OnLoadingDone();
  EXPECT_TRUE(Get("RoofBox").IsActive());
}

// The digger's beacon: the garage shows the car, as it does, once its load has been told; the
// beacon stands still from that first look, and flashes once a track has loaded.
TEST_F(CarPropsTest, AnAnimatorOnACarStandsStillInTheGarageAndRunsOnATrack) {
  UseBuiltContent();
  LoadYaml(R"(
- name: Hub
  components: [ScenesManager]
- {template: cars/cars/CarDigger, name: Car, active: false}
)",
           "Garage_Standart");
  Get("Car").SetActive(true);
  Step(2);
  EXPECT_FALSE(Get<engine::Animator>("Car/Beacon").IsEnabled());

  ScenesManager::OnTrackLoaded();
  EXPECT_TRUE(Get<engine::Animator>("Car/Beacon").IsEnabled());
}

TEST_F(CarPropsTest, TheDrillTurnsOnlyOnTheSnowyTrackOrOutsideTheGame) {
  struct Case {
    const char* scene;
    bool withManager, drillShown;
  } cases[] = {{"Garage_Standart", true, false},
               {"City", true, false},
               {"City_Xmas", true, true},
               {"Test", false, true}};
  for (const Case& c : cases) {
    LoadYaml(std::string(c.withManager ? "- name: Hub\n  components: [ScenesManager]\n" : "") + R"(
- name: Holder
  components: [DrillAnimation: {mask: Cover, drill: Drill}]
  children:
    - {name: Drill, active: false}
    - {name: Cover}
)",
             c.scene);
    EXPECT_EQ(Get("Drill").IsActiveSelf(), c.drillShown) << c.scene;
    EXPECT_EQ(Get("Cover").IsActiveSelf(), !c.drillShown) << c.scene;
  }
}

TEST_F(CarPropsTest, TheWaterCarsFishStayStillForTwoSecondsAndThenSwimWhileItGoes) {
  UseBuiltContent();
  CarOnATrack("CarWater").SetVelocity({5, 0});
  RunFor(1.8f);
  EXPECT_FALSE(Get<engine::Animator>("Car/Tank").GetBool("IsMoving"));
  RunFor(0.8f);
  EXPECT_TRUE(Get<engine::Animator>("Car/Tank").GetBool("IsMoving"));
}

// The racer's flame grows with its speed out of its exhaust, behind the body.
TEST_F(CarPropsTest, TheRacersFlameGrowsWithItsSpeedAtTheExhaust) {
  UseBuiltContent();
  Body& body = CarOnATrack("CarRacer");
  Step(2);
  EXPECT_NEAR(Get("Car/Flame").LocalScale().x, 0, 1e-3) << "no flame while it stands";

  body.SetVelocity({10, 0});
  Step(2);
  SceneObject& flame = Get("Car/Flame");
  EXPECT_GT(flame.LocalScale().x, 0.5f);
  EXPECT_LT(flame.LocalPosition().x, -1.45f) << "behind the body";
}

}  // namespace
