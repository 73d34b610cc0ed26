/*
 * Checks how scenes are loaded, reported and covered by the loading screen, and where the menu key
 * leads. The fixture writes a pack of three empty scenes, registers it and creates a manager whose
 * loading screen is the object Cover. Completed loads are noted in events, a menu load as the
 * scene's name followed by "main". Loading takes time to finish, so tests run the loop before
 * looking at the result.
 */
#include "shell/services/scenes/GlobalSceneManager.h"

#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class GlobalSceneManagerTest : public EngineTest {
 protected:
  GlobalSceneManagerTest() {
    std::vector<PackEntry> entries;
    // The menu is requested by its key, which the alias turns into the scene "Menu".
    PackInfo pack{.name = "scenes",
                  .file = "scenes.pack",
                  .aliases = {{GlobalSceneManager::MenuKey, "Menu"}}};
    for (const char* name : {"Menu", "Game", "Park"}) {
      entries.push_back({name, "scene", {}, {'[', ']'}});
      pack.entries["scene"].push_back(name);
    }
    ReplaceFile(DataFolder() / pack.file, Pack::Encode(entries));
    Assets::AddCatalog("test", {{pack}}, DataFolder(), Assets::Holds::AllPacks);

    LoadYaml(
        "[{name: Manager, components: [GlobalSceneManager: {loadingScreen: Cover}], children: "
        "[name: Cover]}]");
    // The instance is there only once the YAML above has created the manager.
    scenes = GlobalSceneManager::Instance;
    scenes->AnySceneLoadCompleted.Add(this,
                                      [this] { events.push_back(scenes->CurrentSceneName()); });
    scenes->MainMenuLoadCompleted.Add(this, [this] { events.push_back("main"); });
  }

  bool IsCoveredAfter(float seconds) {
    RunFor(seconds);
    return Get("Cover").IsActive();
  }

  Ref<GlobalSceneManager> scenes;
  std::vector<std::string> events;
};

TEST_F(GlobalSceneManagerTest, OnlyTheFirstMenuLoadLeavesTheScreenUp) {
  scenes->LoadScene(GlobalSceneManager::MenuKey);
  EXPECT_TRUE(IsCoveredAfter(1));
  scenes->LoadScene(GlobalSceneManager::MenuKey);
  EXPECT_FALSE(IsCoveredAfter(1));
  EXPECT_THAT(events, ElementsAre("Menu", "main", "Menu", "main"));
}

TEST_F(GlobalSceneManagerTest, ALoadKillsTweensAndHidesAfterItsDelayInRealTime) {
  Tween tween = Tweens::Move(Get("Manager"), {1, 1, 1}, 9);
  Time::SetScale(0);
  // Game time stands still here, so the half second can pass only in real time: the screen is
  // still up after 0.4 and gone by 0.7.
  scenes->LoadScene("Game", {}, {}, 0.5f);
  EXPECT_FALSE(tween.IsActive() || scenes->IsLoadingScreenHidden);
  EXPECT_TRUE(IsCoveredAfter(0.4f));
  EXPECT_FALSE(IsCoveredAfter(0.3f));
  EXPECT_EQ(scenes->PreviousSceneName, "Test");
}

TEST_F(GlobalSceneManagerTest, ASceneCanTakeOverTheEndOfItsLoad) {
  scenes->LoadScene("Game");
  // Set while the load is still under way, this keeps the manager from reporting the end by
  // itself.
  scenes->SelfInitializeScreen = true;
  RunFor(1);
  EXPECT_THAT(events, ElementsAre());
  // The scene reports its own end; a second report adds no event. The screen stays up until the
  // signal takes it down.
  for (int time = 0; time < 2; ++time) scenes->SceneLoadCompleted({}, 0, true, "Game");
  EXPECT_THAT(events, ElementsAre("Game"));
  EXPECT_TRUE(IsCoveredAfter(1));
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  EXPECT_FALSE(IsCoveredAfter(0));
}

TEST_F(GlobalSceneManagerTest, ASceneThatCannotBeLoadedLeadsToTheMenu) {
  scenes->LoadScene("Nowhere");
  RunFor(1);
  EXPECT_THAT(events, ElementsAre("Menu", "main"));
}

// The park is a second menu: its games come home to it, its own way home leads to the ring.
TEST_F(GlobalSceneManagerTest, TheMenuLeadsBackToTheMenuTheChildCameIn) {
  auto loadAndSee = [this](const std::string& scene) {
    scenes->LoadScene(scene);
    RunFor(1);
    return scenes->CurrentSceneName();
  };
  loadAndSee("Park");
  // From Game the menu key leads to Park. Used in Park itself, it leads to Menu and clears
  // ReturnMenu, so the next game goes home to Menu.
  scenes->ReturnMenu = "Park";
  loadAndSee("Game");
  EXPECT_EQ(loadAndSee(GlobalSceneManager::MenuKey), "Park");
  EXPECT_EQ(loadAndSee(GlobalSceneManager::MenuKey), "Menu");
  EXPECT_EQ(scenes->ReturnMenu, "");
  loadAndSee("Game");
  EXPECT_EQ(loadAndSee(GlobalSceneManager::MenuKey), "Menu");
}

TEST_F(GlobalSceneManagerTest, AReturnMenuThatCannotBeLoadedLeadsToTheRing) {
  scenes->ReturnMenu = "Gone";
  scenes->LoadScene(GlobalSceneManager::MenuKey);
  RunFor(1);
  EXPECT_EQ(scenes->CurrentSceneName(), "Menu");
  // The failed name is cleared too, so it is not tried again on the next way home.
  EXPECT_EQ(scenes->ReturnMenu, "");
}

}  // namespace
