/*
 * Checks which events the scene hub raises when a load begins and ends, and how it gets scene
 * names from paths and build numbers. The fixture listens to eight static events and writes a word
 * for each into one list, so a test compares both the events and their order. In() loads a hub
 * under a given scene name, and the tests then call the hub's static functions themselves.
 */
#include "games/cars/scenes/ScenesManager.h"

#include "games/cars/ConstantsCars.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// Records which of the hub's events a step raised, in order.
class ScenesManagerTest : public EngineTest {
 protected:
  ScenesManagerTest() {
    std::pair<Event<>*, const char*> events[] = {
        {&ScenesManager::OnBeginLoadScene, "begin"}, {&ScenesManager::OnGarageLoad, "garage load"},
        {&ScenesManager::OnTrackLoad, "track load"}, {&ScenesManager::OnLoadingDone, "done"},
        {&ScenesManager::OnCarsListLoaded, "list"},  {&ScenesManager::OnMapLoaded, "map"},
        {&ScenesManager::OnGarageLoaded, "garage"},  {&ScenesManager::OnTrackLoaded, "track"}};
    for (auto [event, name] : events) {
      event->Add(this, [this, name = std::string(name)] { raised.push_back(name); });
    }
  }
  // Must name the same events as the constructor: they are static, and one left out would keep
  // calling into a destroyed fixture.
  ~ScenesManagerTest() override {
    for (Event<>* event : {&ScenesManager::OnBeginLoadScene, &ScenesManager::OnGarageLoad,
                           &ScenesManager::OnTrackLoad, &ScenesManager::OnLoadingDone,
                           &ScenesManager::OnCarsListLoaded, &ScenesManager::OnMapLoaded,
                           &ScenesManager::OnGarageLoaded, &ScenesManager::OnTrackLoaded}) {
      event->RemoveAllOf(this);
    }
  }

  void In(const std::string& scene) {
    LoadYaml("- name: Hub\n  components: [ScenesManager]\n", scene);
    // Drops whatever the load itself raised, so the list holds just what the test's own call
    // causes.
    raised.clear();
  }

  std::vector<std::string> raised;
};

TEST_F(ScenesManagerTest, ACompletedLoadIsToldByTheKindOfTheActiveScene) {
  using Names = std::vector<std::string>;
  struct Case {
    std::string scene;
    Names raised;
  };
  // "City_Xmas" counts as a track like "City", but "MapHD" is not taken for "Map" and gets "done"
  // alone, as "Menu" does.
  for (const Case& c :
       {Case{"OutDoorHD", {"done", "list"}}, Case{"OutDoorSD", {"done", "list"}},
        Case{"Map", {"done", "map"}}, Case{"MapHD", {"done"}},
        Case{"Garage_Standart", {"done", "garage"}}, Case{"City", {"done", "track"}},
        Case{"City_Xmas", {"done", "track"}}, Case{"Menu", {"done"}}}) {
    SCOPED_TRACE(c.scene);
    In(c.scene);
    ScenesManager::ExecuteOnSceneLoadedAction();
    EXPECT_EQ(raised, c.raised);
  }
}

TEST_F(ScenesManagerTest, ALoadThroughTheHubStartsByTheRequestedKeyAndTheSceneBeingLeft) {
  using Names = std::vector<std::string>;
  struct Case {
    std::string from, to;
    Names raised;
  };
  // A garage as the target gives "garage load", even when a track is left for it. Leaving a track
  // for the map gives "track load", and going to a track adds nothing to "begin".
  for (const Case& c :
       {Case{"City", "Garage_Standart", {"begin", "garage load"}}, Case{"Map", "City", {"begin"}},
        Case{"City_Xmas", "Map", {"begin", "track load"}},
        Case{"OutDoorHD", "Garage_Standart", {"begin", "garage load"}}}) {
    SCOPED_TRACE(c.from + " to " + c.to);
    In(c.from);
    ScenesManager::ExecuteOnSceneLoadBegin(ConstantsCars::GetScenePathByName(c.to));
    EXPECT_EQ(raised, c.raised);
  }
}

TEST_F(ScenesManagerTest, AScenesNameIsWhatLiesBetweenTheLastSlashAndTheLastDot) {
  EXPECT_EQ(
      ScenesManager::GetSceneNameFromScenePath(ConstantsCars::GetScenePathByName("City_Xmas")),
      "City_Xmas");
  EXPECT_EQ(ScenesManager::GetSceneNameFromScenePath("Map"), "Map");
  // The dot in the folder "a.b" comes before the last slash and must not cut the name.
  EXPECT_EQ(ScenesManager::GetSceneNameFromScenePath("a.b/c/Garage_Standart.orrin"),
            "Garage_Standart");
}

TEST_F(ScenesManagerTest, TheWayBackByNumberGoesToTheSceneBeforeOnTheRoad) {
  UseBuiltContent();
  EXPECT_EQ(ScenesManager::GetSceneNameByBuildIndex(23), "Map");
  EXPECT_EQ(ScenesManager::GetSceneNameByBuildIndex(22), "Garage_Standart");
  // A number that leads to no scene gives an empty name.
  EXPECT_EQ(ScenesManager::GetSceneNameByBuildIndex(19), "");
}

}  // namespace
