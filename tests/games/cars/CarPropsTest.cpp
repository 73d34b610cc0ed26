#include "engine/animation/Animator.h"
#include "games/cars/props/CarProps.h"
#include "games/cars/scenes/ScenesManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

class CarPropsTest : public EngineTest {};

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

}  // namespace
