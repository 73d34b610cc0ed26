/*
 * Covers the life of a game around its play: the loader puts a game's template below itself and
 * starts it, RestartGame starts it over, and the finale runs its timed steps at the end. The tests
 * observe this through signals, the log, static flags and which objects are active.
 */
#include "engine/scene/SceneReader.h"
#include "games/jumblo/JumbloTest.h"
#include "games/jumblo/scene/GameWithLoadableAssetInitializer.h"
#include "games/jumblo/scene/RestartGame.h"
#include "shell/services/Placements.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Jumblo {
namespace {

class LoaderTest : public JumbloTest {
 protected:
  void LoadWithGame(std::string_view game) {
    UseBuiltContent();
    LoadGame(fmt::format(R"(
- name: Game
  components: [GameWithLoadableAssetInitializer: {{previewGame: "{}"}}, Jumblo.RestartGame]
- template: finale/Finale
  name: Finale
)",
                         game));
    // The game appears some time after the scene loads, so this waits for a child for up to five
    // seconds. The extra step lets the new objects run once before a test looks at them.
    RunUntil([] { return Get("Game").ChildCount() > 0; }, 5);
    Step();
  }

  static int Count(std::string_view text, std::string_view part) {
    int count = 0;
    // Moves on by one character after each match, so overlapping matches count as well: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
};

TEST_F(LoaderTest, TheGameStartsBelowTheLoaderAndHidesTheLoadingScreen) {
  std::vector<bool> loadingScreen;
  Signals::Get<ToggleLoadingScreenSignal>().AddListener(
      this, [&](bool shown) { loadingScreen.push_back(shown); });
  // Has to be stored before the load, since the loader takes it over into IsPassTutorial when it
  // starts the game.
  UserPreferences::Instance()->SetTutorialPass("Test", true);
  LoadWithGame("Shelf");
  EXPECT_TRUE(GameWithLoadableAssetInitializer::Instance->IsPassTutorial);
  EXPECT_TRUE(Get("Game/Shelf(Clone)/Pieces/Bear1").IsActive());
  EXPECT_THAT(loadingScreen, testing::ElementsAre(false));
  // The listener holds a reference to the local vector, so it must be gone before the test
  // returns.
  Signals::Get<ToggleLoadingScreenSignal>().RemoveListenersOf(this);
}

TEST_F(LoaderTest, EachRestartStartsTheGameOverAndAsksForTheInterstitialOnce) {
  LoadWithGame("Shelf");
  auto& controller = Get<SceneController>("Game/Shelf(Clone)");
  EXPECT_FALSE(controller.IsOnRestart);
  for (int restart = 1; restart <= 2; ++restart) {
    Get<RestartGame>("Game").RestartScene();
    Step();
    EXPECT_TRUE(controller.IsOnRestart);
    // The log keeps growing, so the total equals the number of restarts so far: 1, then 2.
    EXPECT_EQ(Count(LogText(), "No web app for 'InterTrigger'"), restart);
  }
}

TEST_F(LoaderTest, AGameWithoutATemplateIsLoggedAndLeft) {
  LoadGame("- {name: Game, components: [GameWithLoadableAssetInitializer]}");
  Step(3);
  EXPECT_THAT(LogText(), testing::HasSubstr("cannot start. It was given no template."));
  EXPECT_EQ(Get("Game").ChildCount(), 0);
}

// Its waits are the child's, whatever the clock of the game does.
TEST_F(LoaderTest, TheFinaleCountsRealTimeAndNeedsNoRestartControl) {
  LoadGame(R"(
- name: Finale
  components: [FinalParticlesController, SwitchSceneComplete: {secondaryEffects: [Effects]}]
  children: [{name: Effects}]
)");
  SceneObject& finale = Get("Finale");
  // Finds the operation by name on the finale, the way a scene's text refers to it, and calls it
  // without an argument.
  auto call = [&](const char* name) {
    auto found = SceneReader::FindOperation(finale, name);
    found.operation->call(*found.target, nullptr);
  };
  // The scene text doesn't make the finale inactive; it hides itself at the start.
  EXPECT_FALSE(finale.IsActive());
  call("EnableRaccon");
  EXPECT_TRUE(finale.IsActive());
  EXPECT_FALSE(Get("Finale/Effects").IsActive());
  Time::SetScale(0.1f);
  call("ActivateButton");
  EXPECT_TRUE(Get("Finale/Effects").IsActive());
  // The wait ends between 2.3 and 2.6 real seconds. On the slowed clock only 0.26 would have
  // passed by then, and IsPlay would still be true.
  RunFor(2.3f);
  EXPECT_TRUE(FinalParticlesController::IsPlay);
  RunFor(0.3f);
  EXPECT_FALSE(FinalParticlesController::IsPlay);
  call("DisableRaccon");
  RunFor(1.9f);
  EXPECT_TRUE(finale.IsActive());
  RunFor(0.2f);
  EXPECT_FALSE(finale.IsActive());
  // The scale is global, so it is put back for the tests that follow.
  Time::SetScale(1);
}

}  // namespace
}  // namespace Jumblo
