/*
 * Checks that leaving the garage starts a single scene load, however many ways out are used in a
 * row. The fixture packs empty target scenes and counts the loads started; the test then takes one
 * exit first, tries the others as well and looks at where it ended up.
 */
#include "engine/assets/Pack.h"
#include "games/cars/garage/UIGarage.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "shell/services/scenes/QualitySetter.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;
using Game::ScenesScript::GlobalSceneManager;

// The map and the list of cars as empty scenes, for a garage with its row of race buttons.
class GarageLeavingTest : public EngineTest {
 protected:
  GarageLeavingTest() {
    std::vector<PackEntry> entries;
    PackInfo pack{.name = "scenes", .file = "scenes.pack"};
    for (std::string name : {"Map", "OutDoorHD", "OutDoorSD"}) {
      // The two bytes are an empty list, which makes a scene without objects.
      entries.push_back({name, "scene", {}, {'[', ']'}});
      pack.entries["scene"].push_back(name);
      pack.aliases["Assets/Scenes/Cars/" + name + ".orrin"] = name;
    }
    // The pack has to be on disk under the name the catalog gives before that catalog is added.
    ReplaceFile(DataFolder() / pack.file, Pack::Encode(entries));
    Assets::AddCatalog("test", {{pack}}, DataFolder(), Assets::Holds::AllPacks);
    LoadYaml(
        "[{name: Manager, components: [GlobalSceneManager: {loadingScreen: Cover}], children: "
        "[name: Cover]}]");
    // Without this the manager would go with its scene when the test loads the garage.
    Get("Manager").KeepAcrossScenes();
    GlobalSceneManager::Instance->AnySceneLoadStarted.Add(this, [this] { ++loads; });
    Step();
  }

  int loads = 0;
};

TEST_F(GarageLeavingTest, TheGarageIsLeftOnceByWhicheverOfMapAndBackComesFirst) {
  for (bool mapFirst : {true, false}) {
    SCOPED_TRACE(mapFirst ? "map first" : "back first");
    LoadYaml(R"(
- name: Ui
  components: [Canvas, Cars.UIGarage: {raceButton: Race}]
  children:
    - name: Race
      components: [RectTransform]
      children: [{name: Map, components: [RectTransform, Button]}]
)");
    Step();
    // Reset once the garage is up, so that only the exits below are counted.
    loads = 0;
    UIGarage& garage = Get<UIGarage>("Ui");
    if (mapFirst) {
      Get<Button>("Map").Clicked();
    } else {
      garage.GoOutDoor();
    }
    // These three come while the first exit is still under way, and none may start another load or
    // change its target.
    garage.GoMap();
    garage.GoOutDoor();
    Get<Button>("Map").Clicked();
    RunFor(3);
    EXPECT_EQ(loads, 1);
    // The outdoor scene's name ends in the current quality, which is why both OutDoorHD and
    // OutDoorSD are packed.
    EXPECT_EQ(
        Scenes::Active().Name(),
        mapFirst ? std::string("Map") : "OutDoor" + Cars::Scripts::Utils::QualitySetter::Quality());
  }
}

}  // namespace
