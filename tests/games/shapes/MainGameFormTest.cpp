/*
 * Plays levels to their end under an open level form, then checks the stored level and what the
 * menu offers. SetUp writes a file of three levels, loads it into the field and only then opens
 * the form. Win starts a level and makes its one fit by hand.
 */
#include "games/shapes/CircleField.h"
#include "games/shapes/FormsFixture.h"
#include "games/shapes/GameMenus.h"
#include "games/shapes/Levels.h"
#include "games/shapes/MainGame.h"
#include "games/shapes/Statistics.h"

namespace Shapes {
namespace {

// A level form over a field of three one-step levels, each won by one fit.
class MainGameFormTest : public FormsFixture {
 protected:
  void SetUp() override {
    // Registered before the level form opens, so that the form can find it from the start.
    GameBase::IoC::AddInstance(statistics);
    LoadForms(std::string(MainGame::CircleField) + R"(
- name: Templates
  active: false
  children:
    - {name: MainGame, components: [Canvas, Shapes.MainGameForm: {menuName: MainGameMenu}]}
    - {name: MainGameMenu, components: [Canvas, Shapes.MainGameMenuPopup]}
- {name: Popups, components: [Shapes.PopupsContainer]}
- {name: Input, components: [EventSystem]}
)");
    MainGame::GiveTheFieldItsTemplates(Get("Field"), Get("ShapeTemplates/circle"),
                                       Get("HoleTemplates/circle"));
    std::filesystem::create_directories(LevelDownloader::LevelsPath());
    std::string levels = "<Levels>";
    for (int id = 1; id <= 3; ++id) {
      levels += fmt::format(
          R"(<Level Id="{}"><Step Id="1" IsFinal="1"><Shape Form="circle" IsHole="1"/><Shape Form="circle"/></Step></Level>)",
          id);
    }
    ReplaceFile(Path(LevelDownloader::LevelsPath()) / "sizes.xml", AsBytes(levels + "</Levels>"));
    ASSERT_TRUE(Field().Load("Sizes"));
    manager->Activate("MainGame");
  }
  static MainGame::GameField& Field() { return Get<MainGame::GameField>("Field"); }
  // Plays that level to its end, as a child who fits its one shape.
  void Win(int level) {
    Field().StartLevel(level);
    // The pieces of a step appear over time; the shape and its hole are there after 1.2 seconds.
    RunFor(1.2f);
    ASSERT_EQ(Field().Shapes().size(), 1u);
    MainGame::Shape& shape = *Field().Shapes()[0];
    MainGame::Hole& hole = *Field().Holes()[0];
    shape.FixTo(hole, 0.2f);
    // FixTo moves the shape, and the event that a drag would raise is raised here by hand, so the
    // field learns of the fit.
    shape.FixingEvent(shape, hole);
    RunFor(1.5f);
  }
  MainGameMenuPopup* Menu() const { return manager->Get<MainGameMenuPopup>("MainGameMenu"); }

  StatisticManager statistics;
};

TEST_F(MainGameFormTest, AWonLevelOpensTheNextOneAndNeverLowersTheLevelReached) {
  struct Case {
    // The stored level becomes the larger of reached and won + 1, and the menu offers at most
    // level 3. With 2 reached and 3 won, 4 is kept and 3 offered; with 5 reached and 1 won, 5
    // stays.
    int reached, won, kept, offered;
  };
  // The menu offers what is open, up to the last level there is.
  for (Case c : {Case{2, 3, 4, 3}, {5, 1, 5, 3}, {1, 1, 2, 2}}) {
    SCOPED_TRACE(fmt::format("{} reached, {} won", c.reached, c.won));
    statistics.SetValue(StatisticKey::SizesLevel, c.reached);
    Win(c.won);
    EXPECT_EQ(statistics.GetValue(StatisticKey::SizesLevel), c.kept);
    MainGameMenuPopup* menu = Menu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsLevelComplete());
    EXPECT_EQ(menu->MaxLevelId(), c.offered);
    EXPECT_EQ(menu->LevelId(), c.won);
    menu->OnCloseButton();
    // The menu has to be gone before the next case, or Menu would find the old one.
    RunFor(1);
    ASSERT_FALSE(Menu());
  }
}

}  // namespace
}  // namespace Shapes
