/*
 * Drives the level menu through its setters and button handlers, then compares the state of its
 * controls or the answer it leaves on closing. SetUp shows the popup, so a test starts with an
 * open menu. Looks turns the controls into one line of text for comparison. Hiding takes time, so
 * the tests run half a second before they rely on the menu being gone.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "games/shapes/FormsFixture.h"
#include "games/shapes/GameMenus.h"

namespace Shapes {
namespace {

class GameMenusTest : public FormsFixture {
 protected:
  void SetUp() override {
    LoadForms(R"(
      - name: Templates
        active: false
        children:
          - name: Menu
            components:
              - Canvas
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
      - {name: Popups, components: [Shapes.PopupsContainer]}
      - {name: Input, components: [EventSystem]}
    )");
    menu = PopupForm::Show<MainGameMenuPopup>("Menu");
  }

  // Which of the menu's controls a child can use or see, as one line.
  std::string Looks() {
    auto usable = [](const char* name) {
      return Get<Button>(fmt::format("UI/Menu/{}", name)).IsInteractable() ? name : "-";
    };
    // Replay, Play and PlayNext have no Button in this scene, so just their active flag can be
    // asked.
    auto shown = [](const char* name) {
      return Get(fmt::format("UI/Menu/{}", name)).IsActiveSelf() ? name : "-";
    };
    // A close button that shows must close.
    auto offered = [](const char* name) {
      std::string path = fmt::format("UI/Menu/{}", name);
      if (!Get(path).IsActiveSelf()) return "-";
      return Get<Button>(path).IsInteractable() ? name : "dead";
    };
    // A name means yes and a dash no. "Previous Next - 3 - - PlayNext" reads: both arrows work,
    // Close is hidden, level 3 is chosen and PlayNext shows.
    return fmt::format("{} {} {} {} {} {} {}", usable("Previous"), usable("Next"), offered("Close"),
                       Get<Text>("UI/Menu/Level").GetText(), shown("Replay"), shown("Play"),
                       shown("PlayNext"));
  }

  MainGameMenuPopup* menu = nullptr;
};

TEST_F(GameMenusTest, TheLevelMenuOffersTheNextLevelOnlyAfterACompletedOneUntilTheChoiceMoves) {
  menu->Reset();
  // The maximum goes in before the level, because the chosen level is held between 1 and this
  // maximum.
  menu->SetMaxLevelId(4);
  menu->SetLevelId(3);
  menu->SetCurrentLevelId(3);
  menu->SetIsLevelComplete(true);
  EXPECT_EQ(Looks(), "Previous Next - 3 - - PlayNext");
  menu->OnNextLevelButton();
  // Level 4 is the maximum, so Next goes dead, and Play shows because 4 is not the current level
  // 3. Going back to 3 brings Replay, not PlayNext.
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
  std::vector<GameMenuResult> answers;
  menu->Hide();
  // The menu from SetUp has to be gone first, since showing one that is still open is refused.
  RunFor(0.5f);
  Form::Handler note{
      this, [&](Form& form) { answers.push_back(static_cast<MainGameMenuPopup&>(form).Result()); }};
  ASSERT_EQ(PopupForm::Show<MainGameMenuPopup>("Menu", {}, note), menu);
  menu->Reset();
  // Refused while open, and its handler must not be added, or answers would hold Home twice.
  EXPECT_FALSE(PopupForm::Show<MainGameMenuPopup>("Menu", {}, note));
  menu->OnHomeButton();
  RunFor(0.5f);
  EXPECT_EQ(answers, std::vector{GameMenuResult::Home});
  EXPECT_FALSE(Get("UI/Menu").IsActiveSelf());
}

}  // namespace
}  // namespace Shapes
