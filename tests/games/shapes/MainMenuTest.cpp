/*
 * Switches between the menu form and a popup through the form manager, and reads the best score
 * from a world text that has to follow the stored statistic whenever the menu is back on top.
 */
#include "engine/text/WorldText.h"
#include "games/shapes/FormsFixture.h"
#include "games/shapes/Statistics.h"

namespace Shapes {
namespace {

class MainMenuTest : public FormsFixture {
 protected:
  void SetUp() override {
    // Registered before LoadForms, so that the forms it builds can already find this object in the
    // container.
    GameBase::IoC::AddInstance(statistics);
    LoadForms(R"(
      - name: Templates
        active: false
        children:
          - {name: MainMenu, components: [Canvas, Shapes.MainMenuForm: {mType: Basic}]}
          - {name: Popup, components: [Canvas, Shapes.Form]}
      - name: Score
        components: [Shapes.ExtraGameView: {mScoreObject: /Score, mScoreText: /Score/Value}]
        children: [{name: Value, components: [WorldText]}]
      - {name: Input, components: [EventSystem]}
    )");
  }
  static std::string Score() { return Get<WorldText>("Score/Value").GetText(); }

  StatisticManager statistics;
};

TEST_F(MainMenuTest, TheBestScoreIsRedrawnEachTimeTheMenuIsOnTopAgain) {
  statistics.SetValue(StatisticKey::ExtraGameBestScore, 12);
  manager->Activate("MainMenu");
  EXPECT_EQ(Score(), "12");

  // A popup over the menu closes with a new best score to show, before any frame has passed.
  manager->Activate("Popup");
  // The value changes while the popup covers the menu and no frame is run afterwards, so 30 has to
  // be written during Deactivate itself; a redraw put off to the next frame would still show 12.
  statistics.SetValue(StatisticKey::ExtraGameBestScore, 30);
  manager->Deactivate("Popup");
  EXPECT_EQ(Score(), "30");
}

}  // namespace
}  // namespace Shapes
