#include "core/signals/SceneTransition.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/view/Camera.h"
#include "games/planes/audio/AirVehicleSound.h"
#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/hangars/Hangars.h"
#include "games/planes/heroes/HeroPieces.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/heroes/ManagersController.h"
#include "games/planes/heroes/PlanePaintingInitializator.h"
#include "games/planes/outdoor/PlaneData.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/scenecontrol/MiniGameController.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"
#include "games/planes/vehicles/PlaneManualModeController.h"
#include "games/planes/vehicles/PlaneTakeoffController.h"
#include "games/planes/world/Blocks.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;

class RoadTest : public EngineTest {
 protected:
  RoadTest() { UseBuiltContent(); }

  // The yard's data, with a plane of the city's garage made.
  PlaneData& Choose(std::string_view plane) {
    if (!PlaneData::instance)
      LoadYaml("[{name: Data, components: [PlaneData: {islandType: PlaneStandart}]}]");
    PlaneData& data = *PlaneData::instance;
    data.SetVehicleInMemoryAddress("Planes/Standart/" + std::string(plane));
    RunUntil([&] { return data.VehicleLoadOperation().IsDone(); });
    Step();
    return data;
  }
};

// The second of two choices, made before the first plane is there or after, is the one kept.
TEST_F(RoadTest, ASecondPlaneLetsGoOfTheFirstAndTheDataHoldsTheSecondsParts) {
  LoadYaml("[{name: Data, components: [PlaneData: {islandType: PlaneStandart}]}]");
  PlaneData& data = *PlaneData::instance;
  for (int framesBetween : {0, 1, 30}) {
    SCOPED_TRACE(framesBetween);
    data.SetVehicleInMemoryAddress("Planes/Standart/Biplane");
    Step(framesBetween);
    data.SetVehicleInMemoryAddress("Planes/Standart/Glider");
    RunUntil([&] { return data.VehicleLoadOperation().IsDone(); });
    Step();
    EXPECT_FALSE(Exists("Biplane(Clone)"));
    ASSERT_TRUE(data.planeInMemory);
    EXPECT_EQ(data.planeInMemory->Name(), "Glider(Clone)");
  }
  EXPECT_FALSE(data.planeInMemory->IsActiveSelf());
  for (Ref<Component> part :
       {Ref<Component>(data.currentPlaneView), Ref<Component>(data.currentPlaneBehaviour),
        Ref<Component>(data.currentPlaneLandingController),
        Ref<Component>(data.currentPlaneHitTrigger), Ref<Component>(HeroPlanes::instance)}) {
    ASSERT_TRUE(part);
    EXPECT_TRUE(&part->Object() == &*data.planeInMemory ||
                data.planeInMemory->FindDescendant(part->Object().Name()));
  }
  ASSERT_TRUE(data.planeBodyObject);
  EXPECT_EQ(data.planeBodyObject->Name(), "Body");

  data.UnloadVehicle();
  Step();
  EXPECT_FALSE(data.planeInMemory);
  EXPECT_FALSE(data.currentPlaneBehaviour);
  EXPECT_FALSE(Exists("Glider(Clone)"));
  data.ShowPlane();
}

// In flight the hero and the hit trigger leave the plane's tree; the way to the menu takes them
// too, and nothing of the plane is left behind.
TEST_F(RoadTest, TheMenuTakesThePlaneWithTheHeroAndHitTriggerThatLeftIt) {
  PlaneData& data = Choose("Biplane");
  ASSERT_TRUE(HeroPlanes::instance);
  HeroPlanes::instance->Object().SetParent({});
  data.currentPlaneHitTrigger->Object().SetParent({});
  Step();

  SceneTransition::OnSceneLoadBegin(GlobalSceneManager::MenuSceneName);
  Step();
  EXPECT_FALSE(PlaneData::instance);
  EXPECT_FALSE(HeroPlanes::instance);
  EXPECT_FALSE(Exists("Biplane(Clone)"));
  EXPECT_FALSE(Exists("PlaneHero"));
  EXPECT_FALSE(Exists("HitTrigger"));
}

TEST_F(RoadTest, SwitchingTheFlightOffLeavesOnlyTheTakeOffWhenAsked) {
  PlaneData& data = Choose("Biplane");
  data.ShowPlane();
  Step();
  data.TogglePlaneComponents(false, true);
  EXPECT_FALSE(data.currentPlaneBehaviour->IsEnabled());
  EXPECT_FALSE(data.currentPlaneManualModeController->IsEnabled());
  EXPECT_FALSE(data.currentPlaneLandingController->IsEnabled());
  EXPECT_FALSE(data.currentPlaneHitTrigger->IsEnabled());
  EXPECT_FALSE(data.animator->IsEnabled());
  ASSERT_TRUE(data.currentPlaneSound);
  EXPECT_FALSE(data.currentPlaneSound->IsEnabled());
  EXPECT_TRUE(data.currentPlaneTakeoffController->IsEnabled());
  EXPECT_EQ(data.currentPlaneBehaviour->Mode(), PlaneMode::None);
  // The hero sits at its seat, at its own scale.
  SceneObject& hero = HeroPlanes::instance->Object();
  EXPECT_EQ(&*hero.Parent(), &*data.currentPlaneController->heroPosition);
  EXPECT_THAT(hero.LocalScale(), IsNear(Vec3(1.4f, 1.4f, 1)));
  // The engine is heard again once the plane rolls out, and falls silent with the flight.
  data.SetPlaneSoundActive();
  EXPECT_TRUE(data.currentPlaneSound->IsEnabled());
  data.TogglePlaneComponents(false, false);
  EXPECT_FALSE(data.currentPlaneSound->IsEnabled());
}

// Made in the yard, a plane is drawn as the yard's; the flight draws it on the planes' layer.
TEST_F(RoadTest, APlaneMadeInTheYardIsDrawnAsTheYards) {
  PlaneData& data = Choose("Biplane");
  auto& group = *data.planeInMemory->GetComponent<SortingGroup>();
  EXPECT_EQ(group.GetSortingLayer(), SortingLayer::Default);
  EXPECT_EQ(group.Order(), 2);
  data.currentPlaneController->OnPlanesLoaded();
  EXPECT_EQ(group.GetSortingLayer(), SortingLayer::Vehicle);
}

// A zone gives the plane back through the data as its game ends: parked at the zone's exit point,
// followed by the view, ready for a take-off; the child's tap takes it up again and it flies on.
TEST_F(RoadTest, LeavingAZoneParksThePlaneForATakeOffThatTheNextTapStarts) {
  PlaneData& data = Choose("Biplane");
  LoadYaml(R"(
- name: Camera
  components: [Camera, VirtualCamera, PlaneCamera]
- name: Flight
  components: [PlaneDataLink]
- name: Zone
  position: [40, 10]
  components:
    - BoxCollider: {size: [8, 8], trigger: true}
    - MiniGameController:
        cameraTarget: Spot
        planeExitOffset: [6, 0]
        onMinigameExit: [{target: /Flight, call: PlaneDataLink.ExitFromMiniGame}]
  children: [{name: Spot}]
)",
           "Flight");
  data.SetPlaneActive();
  PlaneBehaviour& plane = *data.currentPlaneBehaviour;
  plane.SetMinY(plane.StartMinY() + ConstantsPlanes::roadNewPositionY);
  plane.SetMode(PlaneMode::Manual);
  data.currentPlaneTakeoffController->SetEnabled(false);
  data.currentPlaneManualModeController->SetCanControl(true);
  Step();
  auto& zone = Get<MiniGameController>("Zone");
  zone.Init();
  Step();
  EXPECT_EQ(&*PlaneCamera::instance->Target(), &Get("Zone/Spot"));
  zone.Exit();
  Step();
  EXPECT_TRUE(data.planeInMemory->IsActive());
  EXPECT_THAT(data.planeInMemory->Position(), IsNear(Vec3(46, 10, 0), 0.01f));
  EXPECT_EQ(PlaneCamera::instance->Target(), data.planeInMemory);
  EXPECT_EQ(plane.Mode(), PlaneMode::None);
  EXPECT_EQ(plane.Orientation(), PlaneOrientation::Right);
  EXPECT_FLOAT_EQ(plane.MinY(), plane.StartMinY());
  EXPECT_TRUE(data.currentPlaneManualModeController->IsEnabled());
  EXPECT_FALSE(data.currentPlaneManualModeController->CanControl());
  EXPECT_TRUE(data.currentPlaneTakeoffController->IsEnabled());
  RunFor(1);
  EXPECT_THAT(data.planeInMemory->Position(), IsNear(Vec3(46, 10, 0), 0.01f));
  Tap({5, 5});
  RunFor(2.5f);
  EXPECT_EQ(plane.Mode(), PlaneMode::Autopilot);
  EXPECT_TRUE(data.currentPlaneManualModeController->CanControl());
  EXPECT_FLOAT_EQ(plane.MinY(), plane.StartMinY() + ConstantsPlanes::roadNewPositionY);
  EXPECT_GT(data.planeInMemory->Position().x, 60);
  EXPECT_GT(data.planeInMemory->Position().y, 15);
}

// In the painting garage the hero waves hello when the child has not touched the screen for 7 s.
TEST_F(RoadTest, TheHeroWavesInTheGarageAfterALongQuiet) {
  Choose("Biplane");
  LoadScene("PaintingGarageIndoorPlanes");
  RunFor(6.5f);
  HeroPlanes& hero = *HeroPlanes::instance;
  EXPECT_FALSE(hero.IsInState("Hello"));
  RunFor(0.8f);
  EXPECT_TRUE(hero.IsInState("Hello"));
}

// The flight's sky deepens as the plane climbs: pale by the road, a darker blue near the ceiling.
TEST_F(RoadTest, TheFlightsSkyDarkensAsThePlaneClimbs) {
  PlaneData& data = Choose("Biplane");
  LoadScene("Planes");
  RunFor(0.5f);
  const auto& sky = *Get<canvas::Image>("SkyBack/Gradient").SharedMaterial();
  Color low = sky.GetColor("_Color2");
  data.planeInMemory->SetPosition({0, 100, 0});
  Step();
  Color high = sky.GetColor("_Color2");
  EXPECT_LT(high.r, low.r - 0.2f);
  EXPECT_LT(sky.GetColor("_Color").r, low.r);
}

// A helicopter's rotor is its single sound: kept with the plane's parts and switched with them.
TEST_F(RoadTest, AHelicoptersRotorIsKeptAndSwitchedWithTheFlight) {
  PlaneData& data = Choose("Biplane");
  EXPECT_FALSE(data.currentSinglePlaneSound);
  data.SetVehicleInMemoryAddress("Planes/Helicopters_New/Chopper");
  RunUntil([&] { return data.VehicleLoadOperation().IsDone(); });
  Step();
  ASSERT_TRUE(data.currentSinglePlaneSound);
  EXPECT_TRUE(data.currentSinglePlaneSound->Object().GetComponent<HelicopterPropellerSound>());
  data.TogglePlaneComponents(false, false);
  EXPECT_FALSE(data.currentSinglePlaneSound->IsEnabled());
  data.TogglePlaneComponents(true, false);
  EXPECT_TRUE(data.currentSinglePlaneSound->IsEnabled());
}

// On the road the plane stands still on its wheel, the pilot with it; in the air, once the climb is
// over, it bobs, and with its gear down for a landing it stands still again.
TEST_F(RoadTest, APlaneBobsOnlyInTheAirWithItsGearUp) {
  PlaneData& data = Choose("Biplane");
  data.SetPlaneActive();
  PlaneBehaviour& plane = *data.currentPlaneBehaviour;
  SceneObject& body = *data.planeBodyObject;
  Ref<SceneObject> wheel = data.rotatingBody->Find("Gear");
  ASSERT_TRUE(wheel);
  Vec3 gap = body.LocalPosition() - wheel->LocalPosition();
  // How far the body moves about the plane's own place, its wheel staying at its side throughout.
  auto sway = [&](float seconds) {
    float most = 0;
    Vec3 first = body.Position() - plane.Object().Position();
    for (float t = 0; t < seconds; t += 1 / 30.f) {
      Step();
      EXPECT_THAT(body.LocalPosition() - wheel->LocalPosition(), IsNear(gap, 1e-3f));
      Vec3 now = body.Position() - plane.Object().Position();
      most = std::max(most, std::abs(now.y - first.y));
    }
    return most;
  };
  EXPECT_LT(sway(2.5f), 1e-3f);
  data.currentPlaneTakeoffController->Takeoff();
  RunFor(2.1f);
  ASSERT_EQ(plane.Mode(), PlaneMode::Autopilot);
  EXPECT_GT(sway(2.5f), 0.03f);
  plane.ShowChassis();
  RunFor(0.3f);
  EXPECT_LT(sway(2.5f), 1e-3f);
}

// The jet's flame is out where the jet is made, is lit as its flight starts, and grows with its
// speed.
TEST_F(RoadTest, TheJetsFlameIsLitInFlightAndGrowsWithItsSpeed) {
  LoadYaml("[{name: Data, components: [PlaneData: {islandType: PlaneWonderPlane}]}]");
  PlaneData& data = *PlaneData::instance;
  data.SetVehicleInMemoryAddress("Planes/Tumble_Jets/Jet");
  RunUntil([&] { return data.VehicleLoadOperation().IsDone(); });
  Step();
  ASSERT_TRUE(data.planeInMemory);
  Ref<SceneObject> flame = data.planeInMemory->FindDescendant("Flame");
  ASSERT_TRUE(flame);
  Ref<SceneObject> fire = flame->Find("Fire");
  ASSERT_TRUE(fire);
  data.ShowPlane();
  Step(3);
  EXPECT_FALSE(fire->IsActiveSelf());
  LoadYaml(
      "[{name: Camera, components: [Camera, PlaneCamera]}, {name: Flight, components: "
      "[PlanesSceneLoaded]}]");
  Step(3);
  EXPECT_TRUE(fire->IsActiveSelf());
  EXPECT_NEAR(flame->LocalScale().x, 0.6f, 0.01f);
  data.currentPlaneBehaviour->SetVelocity(24);
  Step();
  EXPECT_NEAR(flame->LocalScale().x, 1, 0.01f);
}

// Twice in the garage with the same plane: one outline, off once the garage goes.
TEST_F(RoadTest, TheGarageGivesThePlaneOneOutlineHoweverOftenItComes) {
  PlaneData& data = Choose("Glider");
  for (int visit : {1, 2}) {
    SCOPED_TRACE(visit);
    LoadYaml("[{name: Garage, components: [PlanePaintingInitializator]}]", "Garage");
    Step(2);
    ASSERT_TRUE(data.planeBodyCollider);
    EXPECT_TRUE(data.planeBodyCollider->IsEnabled());
    EXPECT_EQ(data.planeBodyObject->GetComponents<PolygonCollider>().size(), 1u);
    EXPECT_TRUE(data.planeInMemory->IsActive());
    EXPECT_THAT(data.planeInMemory->Position(), IsNear(Vec3(0, -1.1f, 0)));
    Get("Garage").Destroy();
    Step();
    EXPECT_FALSE(data.planeBodyCollider->IsEnabled());
  }
}

// In the painting garage the hero's eyes follow the brush while the child paints on the plane,
// and it likes or dislikes the paste as the finger lifts.
TEST_F(RoadTest, TheHeroFollowsTheBrushAndJudgesEachPaste) {
  Choose("Biplane");
  LoadScene("PaintingGarageIndoorPlanes");
  RunFor(1);
  HeroPlanes& hero = *HeroPlanes::instance;
  Camera& camera = *Camera::Main();
  Vec2 body = Vec2(camera.WorldToScreen(PlaneData::instance->planeBodyObject->Position()));
  Press(body);
  MoveFinger(body + Vec2(20, 5));
  RunFor(0.5f);
  EXPECT_TRUE(hero.HeroAnimator()->GetBool("IsFollowingColoring"));
  EXPECT_EQ(hero.stalkingEyes->Target(), Vehicles::PaintDepartment::instance->BrushPoint());
  EXPECT_TRUE(hero.IsInState("Follow_Inside"));
  Release(body + Vec2(20, 5));
  Step(2);
  EXPECT_TRUE(hero.IsInState("Like") || hero.IsInState("DontLike"));
  EXPECT_FALSE(hero.HeroAnimator()->GetBool("IsFollowingColoring"));
}

TEST_F(RoadTest, AGarageWithNoPlaneSaysSo) {
  LoadYaml("[{name: Garage, components: [PlanePaintingInitializator]}]");
  Step(2);
  EXPECT_THAT(LogText(), testing::HasSubstr("Vehicle is null in Garage"));
  TakeCaughtErrors();
}

// A plane facing left at x = 100 stops 40 units before its hangar; the take-off sends it away.
TEST_F(RoadTest, TheHangarStandsAheadOfAPlaneThatStopsUntilItTakesOff) {
  PlaneData& data = Choose("Biplane");
  LoadYaml(R"(
- name: Templates
  active: false
  children:
    - {name: Island}
    - {name: Stretch}
    - {name: Hangar, position: [0, 0, 3]}
- name: Camera
- name: Blocks
- name: World
  components:
    - BlockManagerNew:
        camera: /Camera
        blockContainer: /Blocks
        templates: [{island: /Templates/Island, subIsland: /Templates/Stretch, hangar: /Templates/Hangar, islandType: PlaneStandart}]
- {name: Hangars, components: [HangarManager]}
)",
           "World");
  Step(2);
  auto& hangars = Get<HangarManager>("Hangars");
  PlaneBehaviour& plane = *data.currentPlaneBehaviour;
  plane.Object().SetPosition({100, 0, 0});
  plane.SetOrientation(-1);
  Ref<SceneObject> placed = hangars.CreateHangar(plane, -1.2f, 7.5f);
  ASSERT_TRUE(placed);
  EXPECT_TRUE(placed->IsActiveSelf());
  EXPECT_FLOAT_EQ(placed->Position().x, 60);
  EXPECT_FLOAT_EQ(placed->Position().y, -6.2f);
  PlaneTakeoffController::onTakeoffCompleteAction();
  EXPECT_FALSE(placed->IsActiveSelf());
  EXPECT_FALSE(hangars.HangarObject());
}

// Found only in a sorted list.
TEST_F(RoadTest, AHangarLinkIsFoundByItsBlockOnceTheLinksAreSorted) {
  HangarLinkContainer links;
  links._links = {{"c", "3"}, {"a", "1"}, {"b", "2"}};
  links.Sort();
  for (auto [block, hangar] : {std::pair{"a", "1"}, {"b", "2"}, {"c", "3"}}) {
    const HangarLink* link = links.Get(block);
    ASSERT_TRUE(link) << block;
    EXPECT_EQ(link->HangarId(), hangar);
  }
  EXPECT_FALSE(links.Get("d"));
  EXPECT_EQ(links._links[0].CompareTo(nullptr), -1);
}

// A later scene's copy goes at once; the first keeps the managers it made, once.
TEST_F(RoadTest, OnlyTheFirstManagersControllerStaysAndMakesTheManagers) {
  constexpr std::string_view Scene = R"(
- {name: Templates, active: false, children: [{name: Managers}]}
- name: Controller
  components: [Planes.ManagersController: {globalManagersTemplate: /Templates/Managers}]
)";
  LoadYaml(Scene, "First");
  Ref<ManagersController> first = ManagersController::instance;
  ASSERT_TRUE(first);
  LoadYaml(Scene, "Second");
  Step();
  EXPECT_EQ(ManagersController::instance, first);
  EXPECT_EQ(first->Object().ChildCount(), 1);
  int controllers = 0;
  for (const Ref<SceneObject>& root : Scenes::Roots()) controllers += root->Name() == "Controller";
  EXPECT_EQ(controllers, 1);
}

}  // namespace
