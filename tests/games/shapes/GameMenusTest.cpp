#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "games/shapes/GameMenus.h"
#include "games/shapes/Popups.h"
#include "support/EngineTest.h"

using namespace Shapes;

namespace {

class GameMenusTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
      - name: Popups
        components: [Canvas, Shapes.PopupsContainer]
        children:
          - name: Menu
            components:
              - Shapes.MainGameMenuPopup:
                  mNextLevelButton: Next
                  mPrevLevelButton: Previous
                  mCloseButton: Close
                  mLevelText: Level
                  mReplayButton: Replay
                  mPlayButton: Play
                  mPlayNextButton: PlayNext
            children:
              - {name: Next, components: [Button]}
              - {name: Previous, components: [Button]}
              - {name: Close, components: [Button]}
              - {name: Level, components: [Text]}
              - {name: Replay}
              - {name: Play}
              - {name: PlayNext}
    )");
    menu = &Get<MainGameMenuPopup>("Popups/Menu");
  }

  // Which of the menu's controls a child can use or see, as one line.
  std::string Looks() {
    auto usable = [](const char* name) {
      return Get<Button>(fmt::format("Popups/Menu/{}", name)).IsInteractable() ? name : "-";
    };
    auto shown = [](const char* name) {
      return Get(fmt::format("Popups/Menu/{}", name)).IsActiveSelf() ? name : "-";
    };
    return fmt::format("{} {} {} {} {} {} {}", usable("Previous"), usable("Next"), usable("Close"),
                       Get<Text>("Popups/Menu/Level").GetText(), shown("Replay"), shown("Play"),
                       shown("PlayNext"));
  }

  MainGameMenuPopup* menu = nullptr;
};

TEST_F(GameMenusTest, TheLevelMenuOffersTheNextLevelOnlyAfterACompletedOneUntilTheChoiceMoves) {
  menu->Reset();
  menu->SetMaxLevelId(4);
  menu->SetLevelId(3);
  menu->SetCurrentLevelId(3);
  menu->SetIsLevelComplete(true);
  EXPECT_EQ(Looks(), "Previous Next - 3 - - PlayNext");
  menu->OnNextLevelButton();
  EXPECT_EQ(Looks(), "Previous - - 4 - Play -");
  menu->OnPrevLevelButton();
  EXPECT_EQ(Looks(), "Previous Next - 3 Replay - -");

  // A pause in the only level open so far.
  menu->Reset();
  menu->SetMaxLevelId(1);
  menu->SetLevelId(1);
  menu->SetCurrentLevelId(1);
  EXPECT_EQ(Looks(), "- - Close 1 Replay - -");
}

TEST_F(GameMenusTest, TheChosenLevelStaysWithinTheLevelsOpen) {
  menu->Reset();
  menu->SetMaxLevelId(5);
  for (auto [asked, given] : {std::pair{0, 1}, {-3, 1}, {9, 5}, {4, 4}}) {
    menu->SetLevelId(asked);
    EXPECT_EQ(menu->LevelId(), given) << asked;
  }
}

TEST_F(GameMenusTest, TheMenusAnswerIsThereWhenItHasGone) {
  PopupsContainer& popups = *PopupsContainer::Instance;
  std::vector<GameMenuResult> answers;
  menu->Reset();
  ASSERT_TRUE(popups.Open("Menu", [&] { answers.push_back(menu->Result()); }));
  EXPECT_FALSE(popups.Open("Menu", [&] { answers.push_back(GameMenuResult::None); }));
  menu->OnHomeButton();
  RunFor(0.5f);
  EXPECT_EQ(answers, std::vector{GameMenuResult::Home});
  EXPECT_FALSE(Get("Popups/Menu").IsActiveSelf());
}

}  // namespace
