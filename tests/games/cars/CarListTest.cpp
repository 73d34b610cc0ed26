#include "analytics/AppTrackZolt.h"
#include "analytics/StoredRows.h"
#include "engine/assets/Pack.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/physics/Body.h"
#include "engine/pointers/EventTrigger.h"
#include "engine/render/view/Camera.h"
#include "games/cars/ConstantsCars.h"
#include "games/cars/car/CarData.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/cars/track/Decorations.h"
#include "games/cars/ui/SceneControls.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;
using Game::ScenesScript::GlobalSceneManager;

PackEntry Entry(std::string kind, std::string name, std::string_view text) {
  return {std::move(name), std::move(kind), {}, Bytes(text.begin(), text.end())};
}

// Two garages as empty scenes and two cars, with the loader of scenes, the tracker and the kept
// car living across the loads.
class CarListTest : public EngineTest {
 protected:
  CarListTest() {
    std::vector<PackEntry> entries{Entry("scene", "Garage_Standart", "[]"),
                                   Entry("scene", "Garage_Christmas", "[]"),
                                   Entry("template", "Racer", R"({"name":"Racer"})"),
                                   Entry("template", "Sledge", R"({"name":"Sledge"})")};
    PackInfo pack{.name = "cars", .file = "cars.pack"};
    for (const PackEntry& entry : entries) pack.entries[entry.kind].push_back(entry.name);
    for (std::string garage : {"Garage_Standart", "Garage_Christmas"}) {
      pack.aliases["Assets/Scenes/Cars/" + garage + ".orrin"] = garage;
    }
    ReplaceFile(DataFolder() / pack.file, Pack::Encode(entries));
    Assets::AddCatalog("test", {{pack}}, DataFolder(), Assets::Holds::AllPacks);
    LoadYaml(R"(
- {name: Hub, components: [AnalyticCompositor, Ruzud, EventParams, AppTrackZolt, CarData, ScenesManager]}
- {name: Manager, components: [GlobalSceneManager: {loadingScreen: Cover}], children: [name: Cover]}
)");
    Get("Hub").KeepAcrossScenes();
    Get("Manager").KeepAcrossScenes();
    GlobalSceneManager::Instance->AnySceneLoadStarted.Add(this, [this] { ++loads; });
    Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
    RunUntil([] { return GlobalSceneManager::Instance->IsLoadingScreenHidden; }, 5);
  }

  void LoadList() {
    LoadYaml(R"(
- name: RacerEntry
  children:
    - {name: Tile, components: [Cars.CarListItem: {_type: Standart, sceneName: Garage_Standart, car: Racer}]}
- name: SledgeEntry
  children:
    - {name: Tile, components: [Cars.CarListItem: {_type: Christmas, sceneName: Garage_Christmas, car: Sledge}]}
)",
             "OutDoorHD");
    loads = 0;
  }

  std::vector<std::string> TapsSent() {
    std::vector<std::string> taps;
    for (const formats::Hashtable& row : StoredRows(DataFolder())) {
      if (row.Get("event", "") == "indoor_tapon_subgame") taps.push_back(Summary(row));
    }
    return taps;
  }

  int loads = 0;
};

// The first tap keeps its car and opens its garage, and the garage's word lifts the loading
// screen; a second tap, on another car, while the first is under way, is lost.
TEST_F(CarListTest, TwoFastTapsOpenTheGarageOfTheFirstCarOnly) {
  LoadList();
  Get<CarListItem>("RacerEntry/Tile").OnClick();
  Get<CarListItem>("SledgeEntry/Tile").OnClick();
  RunUntil([] { return Scenes::Active().Name() == "Garage_Standart"; }, 10);
  RunFor(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Scenes::Active().Name(), "Garage_Standart");
  EXPECT_EQ(CarData::Instance->CarInMemory()->Name(), "Racer(Clone)");
  EXPECT_EQ(UserPreferences::Instance()->GarageName(), IslandType::Standart);
  ASSERT_EQ(TapsSent().size(), 1u);
  EXPECT_THAT(TapsSent()[0], testing::EndsWith("|Standart RacerEntry"));
  // Not taken down by the load: the garage does that once its car stands ready.
  EXPECT_TRUE(Get("Cover").IsActive());
}

TEST_F(CarListTest, ATapWhileTheLoadingScreenIsUpDoesNothing) {
  LoadList();
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(true);
  RunUntil([] { return !GlobalSceneManager::Instance->IsLoadingScreenHidden; }, 5);
  Get<CarListItem>("SledgeEntry/Tile").OnClick();
  RunFor(2);
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(CarData::Instance->CarInMemory());
}

// Back from the map or a town: to the garage of the car's garage type, once.
TEST_F(CarListTest, TheWayBackLeadsToTheGarageOfThePickedCarOnce) {
  UserPreferences::Instance()->SetGarageName(IslandType::Christmas);
  LoadYaml("[{name: Back, components: [Cars.SceneLoader]}]", "Map");
  loads = 0;
  Get<SceneLoader>("Back").BackToGarage();
  Get<SceneLoader>("Back").BackToGarage();
  RunUntil([] { return Scenes::Active().Name() == "Garage_Christmas"; }, 10);
  RunFor(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Scenes::Active().Name(), "Garage_Christmas");
}

class CarListSceneTest : public EngineTest {};

// The camera stands still and the row moves the road and the town under it at their own paces:
// from the row's start to its end, on the narrowest and the widest screen, the road's two tiles
// and the town's two strips lie under the whole width of the view, with no gap and no end.
TEST_F(CarListSceneTest, TheRoadAndTheTownGoOnUnderTheWholeScreenAlongTheRow) {
  for (std::string_view scene : {"OutDoorHD", "OutDoorSD"}) {
    for (Vec2Int screen : {Vec2Int(1024, 768), Vec2Int(1560, 720)}) {
      SCOPED_TRACE(fmt::format("{} {}x{}", scene, screen.x, screen.y));
      Screen::Resize(screen);
      LoadScene(ConstantsCars::GetScenePathByName(scene));
      Step(2);
      Camera& camera = *Camera::Main();
      const float half = camera.OrthographicSize() * camera.Aspect();
      auto covered = [&](std::initializer_list<const char*> strips, float length) {
        float left = camera.Object().Position().x - half, right = left + 2 * half;
        std::vector<float> starts;
        for (const char* each : strips) starts.push_back(Get(each).Position().x);
        std::ranges::sort(starts);
        // The strips may meet a hair apart, never a visible gap.
        const float seam = 0.01f;
        return starts[0] <= left && starts[1] <= starts[0] + length + seam &&
               starts[1] + length >= right;
      };
      const float road = Get<StartScreenTilling>("Ground/Strips").roadOffset;
      const float town = Get<StartScreenTilling>("Town").housesOffset;
      // In fifty frames from one end to the other: faster than the fastest fling.
      auto& row = Get<ScrollView>("Row/View");
      for (int step = 0; step <= 50; ++step) {
        row.SetHorizontalNormalizedPosition(step / 50.0f);
        Step();
        EXPECT_TRUE(covered({"Ground/Strips/Tile1", "Ground/Strips/Tile2"}, road)) << step;
        EXPECT_TRUE(covered({"Town/StripA", "Town/StripB"}, town)) << step;
      }
    }
  }
}

// A child scrolls the row to and fro, then taps the car park's sign again and again, one car
// having landed on its roof: the row's cars rock but stay where they stand, and after every tap
// each car, parked or on the row, rests on its wheels.
TEST_F(CarListSceneTest, EveryCarComesToRestOnItsWheelsHoweverOftenTheCarParkIsTapped) {
  Screen::Resize({1280, 720});
  LoadScene(ConstantsCars::GetScenePathByName("OutDoorHD"));
  Step(2);
  std::vector<std::pair<Ref<SceneObject>, float>> row;
  for (SceneObject& car : Get("Cars").Children()) row.emplace_back(&car, car.LocalPosition().x);
  for (int fling = 0; fling < 6; ++fling) {
    Drag({200, 450}, {1100, 450});
    Drag({1100, 450}, {200, 450});
  }
  RunFor(3);
  auto tilt = [](const SceneObject& car) {
    Quat q = car.Rotation();
    return std::abs(std::remainder(glm::degrees(2 * std::atan2(q.z, q.w)), 360.0f));
  };
  auto& sign = Get<engine::EventTrigger>("Row/View/Content/ParkingTile");
  for (int tap = 0; tap < 5; ++tap) {
    SCOPED_TRACE(tap);
    sign.Click(PointerEvent{});
    RunFor(3);
    for (const Ref<SceneObject>& car : FindObjectsWithTag("Car")) {
      if (car->IsActive()) EXPECT_LT(tilt(*car), 20) << car->Name();
    }
    for (const auto& [car, x] : row) EXPECT_NEAR(car->LocalPosition().x, x, 0.01f) << car->Name();
    if (tap == 1) Get<Body>("ParkedTuk").SetRotation(180);
  }
}

}  // namespace
