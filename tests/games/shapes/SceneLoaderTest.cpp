/*
 * Follows a scene switch from the request to its end, checking that the action given with it is
 * handed over in LoadEndAction and left for others to call. Two empty scenes in a pack serve as
 * destinations.
 */
#include "games/shapes/SceneLoader.h"

#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace Shapes {
using Game::ScenesScript::GlobalSceneManager;

namespace {

class SceneLoaderTest : public EngineTest {
 protected:
  SceneLoaderTest() {
    std::vector<PackEntry> entries;
    PackInfo pack{.name = "scenes", .file = "scenes.pack"};
    for (const char* name : {"Game_Shapes_MainMenu", "Game_Shapes_MainGame"}) {
      entries.push_back({name, "scene", {}, {'[', ']'}});
      pack.entries["scene"].push_back(name);
    }
    // The pack is written first, so that the file exists when the catalog that names it is added.
    ReplaceFile(DataFolder() / pack.file, Pack::Encode(entries));
    Assets::AddCatalog("test", {{pack}}, DataFolder(), Assets::Holds::AllPacks);
    LoadYaml(R"(
      - {name: Manager, components: [GlobalSceneManager: {loadingScreen: Cover}], children: [name: Cover]}
      - {name: Kernel, components: [Shapes.SceneLoader]}
    )");
    // The loader is used after each switch, so its object must survive the change of scene.
    Get("Kernel").KeepAcrossScenes();
    loader = Get("Kernel").GetComponent<SceneLoader>();
  }

  Ref<SceneLoader> loader;
};

TEST_F(SceneLoaderTest, AFinishedSwitchKeepsTheActionItWasGivenWithoutRunningIt) {
  int runs = 0;
  std::vector<std::string> heard;
  loader->LoadEndEvent.Add(this, [&](SceneLoader& self) {
    heard.push_back(self.SceneName() + (self.LoadEndAction ? " kept" : " none"));
  });

  ASSERT_TRUE(loader->SwitchToScene("Game_Shapes_MainMenu", [&] { ++runs; }));
  // The action is not visible while the switch is under way; it appears only with the new scene.
  EXPECT_FALSE(loader->LoadEndAction);
  RunFor(0.5f);
  ASSERT_EQ(loader->SceneName(), "Game_Shapes_MainMenu");
  ASSERT_TRUE(loader->LoadEndAction);
  EXPECT_EQ(runs, 0);
  loader->LoadEndAction();
  EXPECT_EQ(runs, 1);

  // A switch without one leaves none.
  loader->SwitchToScene("Game_Shapes_MainGame");
  RunFor(0.5f);
  EXPECT_EQ(loader->SceneName(), "Game_Shapes_MainGame");
  EXPECT_EQ(loader->PreviousSceneName(), "Game_Shapes_MainMenu");
  // The first switch's action must not linger, or a caller would run it for the wrong scene.
  EXPECT_FALSE(loader->LoadEndAction);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Shapes
