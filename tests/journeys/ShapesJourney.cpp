#include "support/ThroughTheMenu.h"

namespace {

class ShapesJourney : public ThroughTheMenu {};

TEST_F(ShapesJourney, TheGrownUpsCornerAndTheGamesMenusCloseByTheBackKeyInTurn) {
  StartAtMenu();
  Open("Shapes", "Game_Shapes_MainMenu");
  Play({"wait 1", "tap Settings"});
  PassTheGate();
  Play({"tap Language", "wait 1"});
  ASSERT_TRUE(Sees("Languages/Panel/en"));
  EXPECT_TRUE(Sees("Settings/Panel/Language"));

  Play({"back", "wait 1"});
  EXPECT_FALSE(Sees("Languages/Panel/en"));
  EXPECT_TRUE(Sees("Settings/Panel/Language"));
  Play({"back", "wait 1"});
  EXPECT_FALSE(Sees("Settings/Panel/Language"));
  EXPECT_EQ(SceneName(), "Game_Shapes_MainMenu");

  // A game's menu opens over the play, and its home leads back to the game's own menu.
  Play({"tap Colors", "until scene Game_Shapes_MainGame", "wait 1", "back", "wait 1"});
  ASSERT_TRUE(Sees("MainGameMenu/Panel/Home"));
  Play({"back", "wait 1"});
  EXPECT_FALSE(Sees("MainGameMenu/Panel/Home"));
  Play({"back", "wait 1", "tap MainGameMenu/Panel/Home", "until scene Game_Shapes_MainMenu",
        "wait 1"});
  EXPECT_TRUE(Sees("UI/MainMenu/Settings"));

  // The back key in the game's menu leads home, and nothing of the game stays.
  Play({"back", "until scene Menu", "until gone LoadingScreen", "wait 1"});
  EXPECT_FALSE(Sees("UI/MainMenu/Settings"));
  EXPECT_TRUE(TakeOutputs("errors").empty());
}

}  // namespace
