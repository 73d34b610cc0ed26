#include "analytics/AppTrackZolt.h"
#include "analytics/StoredRows.h"
#include "engine/assets/Pack.h"
#include "games/cars/car/CarData.h"
#include "games/cars/scenes/ScenesManager.h"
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

}  // namespace
