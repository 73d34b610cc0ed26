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

// The centres of the pieces of one kind on the field, in pixels from the top left.
std::vector<Vec2> Pieces(const Json& look, std::string_view kind) {
  std::vector<Vec2> centres;
  for (const Json& object : look["objects"].Items()) {
    if (object["path"].AsText().find(kind) != std::string::npos) {
      centres.push_back(FromJson<Rect>(object["rect"]).Center());
    }
  }
  return centres;
}

TEST_F(ShapesJourney, AChildFitsEveryShapeOfALevelHearsItNamedAndGoesOnToTheNext) {
  StartAtMenu();
  Open("Shapes", "Game_Shapes_MainMenu");
  Play({"wait 1", "tap Colors", "until scene Game_Shapes_MainGame", "wait 3.5"});
  TakeOutputs("sound_keys");
  // Let go on the grass, a shape glides back to where it was taken.
  Vec2 first = Pieces(Do("look"), "/Field/Shapes/").at(0), grass = RectOf("/Ground").Center();
  Do(fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f} 0.3", first.x, first.y, grass.x, grass.y));
  Do("wait 0.8");
  EXPECT_THAT(TakeOutputs("sound_keys"), testing::ElementsAre("common/sounds/swish"));
  EXPECT_THAT(Pieces(Do("look"), "/Field/Shapes/"), testing::Contains(first));
  // Each shape is tried on each hole, let go a little off its middle as a small hand does:
  // another glides back, its own takes it.
  for (int fitted = 0; fitted < 4 && !Sees("MainGameMenu/Panel/PlayNext"); ++fitted) {
    Json look = Do("look");
    std::vector<Vec2> shapes = Pieces(look, "/Field/Shapes/"),
                      holes = Pieces(look, "/Field/Holes/");
    ASSERT_FALSE(shapes.empty()) << "step " << fitted;
    for (Vec2 hole : holes) {
      Do(fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f} 0.3", shapes[0].x, shapes[0].y, hole.x + 12,
                     hole.y - 12));
      Do("wait 0.8");
      if (Pieces(Do("look"), "/Field/Shapes/").size() < shapes.size()) break;
    }
    Do("wait 2.5");
  }
  std::vector<std::string> heard = TakeOutputs("sound_keys");
  EXPECT_THAT(heard, testing::Contains("shapes/voice/en/red"));
  EXPECT_THAT(heard, testing::Contains("shapes/voice/en/circle"));

  // The finished level's menu stays on the back key, and the next level starts where it was left.
  Play({"wait 1.5", "back", "wait 1"});
  ASSERT_TRUE(Sees("MainGameMenu/Panel/PlayNext"));
  // A press while the menu still leaves is refused; the level's menu button then pauses the new
  // level, whose menu closes again by its close button.
  Play({"tap MainGameMenu/Panel/PlayNext", "wait 0.3", "back", "wait 3.2"});
  EXPECT_FALSE(Sees("MainGameMenu/Panel/PlayNext"));
  EXPECT_THAT(Pieces(Do("look"), "/Field/Shapes/"), testing::SizeIs(3));
  Play({"tap MainGame/Menu", "wait 1"});
  ASSERT_TRUE(Sees("MainGameMenu/Panel/Close"));
  Play({"tap MainGameMenu/Panel/Close", "wait 1"});
  EXPECT_FALSE(Sees("MainGameMenu/Panel/Home"));
  Play({"tap MainGame/HomeButton/Home", "until scene Game_Shapes_MainMenu", "wait 1", "tap Colors",
        "until scene Game_Shapes_MainGame", "wait 1", "back", "wait 1"});
  EXPECT_EQ(Seen("MainGameMenu/Panel/Level")["text"].AsText(), "2");
  EXPECT_TRUE(TakeOutputs("errors").empty());
}

TEST_F(ShapesJourney, TheEndlessGameScoresAFitEndsAtTheThirdLossAndKeepsTheRecord) {
  StartAtMenu();
  Open("Shapes", "Game_Shapes_MainMenu");
  Play({"wait 1", "tap Extra", "until scene Game_Shapes_ExtraGame", "wait 2.5"});
  EXPECT_THAT(Pieces(Do("look"), "/Pools/Holes/"), testing::SizeIs(2));
  std::vector<Vec2> holes = Pieces(Do("look"), "/Pools/Holes/");
  for (Vec2 hole : holes) {
    Vec2 shape = Pieces(Do("look"), "/Pools/Shapes/").at(0);
    Do(fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f} 0.25", shape.x, shape.y, hole.x - 12,
                   hole.y + 12));
    Do("wait 0.8");
    if (Seen("ExtraGame/Score/Value")["text"].AsText() == "100") break;
  }
  ASSERT_EQ(Seen("ExtraGame/Score/Value")["text"].AsText(), "100");

  // Nothing more is caught: three shapes fall out, and the round is over.
  Play({"until visible ExtraGameMenu/Panel/Restart"});
  EXPECT_THAT(TakeOutputs("sound_keys"), testing::Contains("common/sounds/boing"));
  EXPECT_FALSE(Sees("ExtraGame/Hearts/Heart1"));
  EXPECT_EQ(Seen("ExtraGameMenu/Panel/Score/Value")["text"].AsText(), "100");
  EXPECT_FALSE(Sees("ExtraGameMenu/Panel/Close"));
  Play({"back", "wait 1"});
  ASSERT_TRUE(Sees("ExtraGameMenu/Panel/Restart"));
  Play({"tap ExtraGameMenu/Panel/Restart", "wait 1"});
  EXPECT_TRUE(Sees("ExtraGame/Hearts/Heart3"));
  EXPECT_EQ(Seen("ExtraGame/Score/Value")["text"].AsText(), "0");
  Play({"tap ExtraGame/HomeButton/Home", "until scene Game_Shapes_MainMenu", "wait 1"});
  EXPECT_EQ(Seen("/Score/Value")["text"].AsText(), "100");
  EXPECT_TRUE(TakeOutputs("errors").empty());
}

TEST_F(ShapesJourney, TheEndlessGamesShapesFallInSightOfTheChildAtEveryWidth) {
  for (const char* size : {"1024x768", "1560x720"}) {
    StartAtMenu({"--size", size});
    Open("Shapes", "Game_Shapes_MainMenu");
    Play({"wait 1", "tap Extra", "until scene Game_Shapes_ExtraGame"});
    std::vector<Rect> board = {RectOf("ExtraGame/HomeButton"), RectOf("ExtraGame/Hearts"),
                               RectOf("ExtraGame/Score")};
    Rect forms = RectOf("ExtraGame/Forms");
    // Enough spawns to come from each point, seen as they fall past the top of the screen.
    int seen = 0;
    for (int step = 0; step < 40; ++step) {
      Do("wait 0.25");
      Json look = Do("look");
      // The forms lie on the grass under the holes: a shape that missed its hole leaves the play
      // across them, and only such a one may cover them.
      float holesLine = forms.y;
      for (Vec2 hole : Pieces(look, "/Pools/Holes/")) holesLine = std::min(holesLine, hole.y);
      for (const Json& object : look["objects"].Items()) {
        if (object["path"].AsText().find("/Pools/Shapes/") == std::string::npos) continue;
        ++seen;
        Rect shape = FromJson<Rect>(object["rect"]);
        for (const Rect& part : board) EXPECT_FALSE(part.Overlaps(shape)) << size << " " << step;
        if (shape.y + shape.height / 2 < holesLine) {
          EXPECT_FALSE(forms.Overlaps(shape)) << size << " " << step;
        }
      }
    }
    EXPECT_GT(seen, 0) << size;
    Quit();
  }
}

}  // namespace
