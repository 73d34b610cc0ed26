/*
 * Opens drag games from the ring through their menus and tiles, drags things to their places, and
 * checks the sounds, what is in view and what still takes a tap. OpenGame remembers the game's
 * menu and LeaveBy waits for that menu before going home, so a test calls them in this order.
 * Between them, a game that ends with a Restart button is taken through its finale and begun
 * again.
 */
#include <map>

#include "analytics/StoredRows.h"
#include "support/ThroughTheMenu.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

// The five drag games, each played from the ring to its end, restarted and left.
class JumbloJourney : public ThroughTheMenu {
 protected:
  void OpenGame(const std::string& platform, const std::string& menu, const std::string& tile,
                const std::string& scene) {
    StartAtMenu({"--size", "1024x768"});
    Open(platform, menu);
    _menu = menu;
    Play({"wait 1", "tap Tile." + tile, "until scene " + scene, "until gone LoadingScreen"});
  }

  // The way out of a game leads to the game's own menu, and from there home.
  void LeaveBy(std::initializer_list<std::string> commands) {
    Play(commands);
    Play({"until scene " + _menu, "until gone LoadingScreen", "wait 1"});
    EXPECT_TRUE(Sees("Home"));
    GoHome();
  }

  void AwaitFinaleAndRestart() {
    Play({"until visible Restart", "wait 0.5"});
    EXPECT_THAT(TakeOutputs("sounds"), IsSupersetOf({"fanfare", "hooray"}));
    Play({"tap Restart", "until gone Restart", "wait 3"});
  }

 private:
  // The scene that LeaveBy waits for, empty until OpenGame has set it.
  std::string _menu;
};

TEST_F(JumbloJourney, SizesFillsTheShelfRowByRowAndStartsAgain) {
  OpenGame("Sizes", "SizesMenu", "Shelf", "Sizes");
  Do("wait 1");
  Vec2 home = RectOf("Bear1").Center();
  // A bear of size 1 on the place for size 3: the drop has to sound wrong and the bear has to
  // return to within 3 of where it was.
  DragTo("Bear1", "Bear3Shadow");
  Do("wait 0.5");
  EXPECT_THAT(TakeOutputs("sounds"), Contains("wrong"));
  EXPECT_LT(glm::distance(RectOf("Bear1").Center(), home), 3);
  for (std::string_view set : {"Bear", "Ball", "Duck"}) {
    for (int size = 1; size <= 3; ++size) {
      DragTo(fmt::format("{}{}", set, size), fmt::format("{}{}Shadow", set, size));
    }
    // Once its set is in place a toy takes no more taps; the restart below has to undo this.
    EXPECT_FALSE(Seen(fmt::format("{}1", set))["tappable"].AsBool());
  }
  AwaitFinaleAndRestart();
  EXPECT_TRUE(Seen("Bear1")["tappable"].AsBool());
  // Leaving in the middle of a drag.
  Vec2 bear = RectOf("Bear2").Center();
  // The finger is still down when back is pressed and is lifted only in the menu, so the drag
  // loses its scene halfway.
  LeaveBy({fmt::format("touch 0 down {:.0f},{:.0f}", bear.x, bear.y), "touch 0 move 500,300",
           "back", "until scene SizesMenu", "touch 0 up 500,300"});
}

TEST_F(JumbloJourney, PuzzlesBuildsTheRobotDressesItAndPutsItOnStage) {
  OpenGame("Puzzles", "PuzzlesMenu", "Robot", "Puzzles");
  for (std::string_view piece : {"Legs", "Body", "LeftArm", "RightArm", "Head"}) {
    DragTo(std::string(piece), fmt::format("{}Shadow", piece));
  }
  Play({"until visible Apply", "wait 0.5", "tap Crown", "wait 0.5"});
  // A second hat after the first: the top hat has to be the one worn, and the crown has to be in
  // its cell.
  DragTo("TopHat", "Head");
  EXPECT_THAT(TakeOutputs("sounds"), Contains("upgrade"));
  EXPECT_TRUE(Sees("Hat/TopHat"));
  EXPECT_TRUE(Sees("Cell2/Crown"));
  Play({"tap Apply", "wait 1.5"});
  EXPECT_TRUE(Sees("Stage"));
  EXPECT_THAT(TakeOutputs("sounds"), IsSupersetOf({"apply", "show"}));
  Play({"until visible Next", "wait 0.5", "tap Next"});
  AwaitFinaleAndRestart();
  EXPECT_TRUE(Sees("Workshop"));
  EXPECT_TRUE(Seen("Head")["tappable"].AsBool());
  LeaveBy({"tap Home"});
  // The way back to the game's menu is told apart from the way home to the ring.
  Quit();
  std::vector<std::string> events = StoredEvents(DataFolder());
  // LeaveBy passes two home buttons, the game's own and then the menu's, and each has to be stored
  // once under its own name.
  EXPECT_EQ(std::ranges::count(events, "tapon_backingame"), 1);
  EXPECT_EQ(std::ranges::count(events, "tapon_home"), 1);
}

TEST_F(JumbloJourney, LullabyPutsThePandaToBedAndCountsSheep) {
  OpenGame("Lullaby", "LullabyMenu", "Panda", "Lullaby");
  Do("wait 11");
  EXPECT_THAT(TakeOutputs("sounds"), Contains("lullaby-blanket"));
  Vec2 bed = RectOf("Bed/Frame").Center();
  // Straight down across the middle of the bed: with its centre at 400,500 the finger goes from
  // 400,440 to 400,560. The drag after the lamp goes up, in the same example from 520 to 320.
  Do(fmt::format("drag {0:.0f},{1:.0f} {0:.0f},{2:.0f} 0.4", bed.x, bed.y - 60, bed.y + 60));
  Do("tap Lamp");
  Do(fmt::format("drag {0:.0f},{1:.0f} {0:.0f},{2:.0f} 0.4", bed.x, bed.y + 20, bed.y - 180));
  Play({"wait 2", "until visible Closed", "until visible Sheep1", "wait 2"});
  EXPECT_THAT(TakeOutputs("sounds"), IsSupersetOf({"switch", "blanket", "lullaby"}));
  Play({"tap Sheep1", "wait 0.5"});
  EXPECT_THAT(TakeOutputs("sounds"), Contains("baa"));
  LeaveBy({"tap Home"});
}

TEST_F(JumbloJourney, CategoriesPutsVegetablesInThePotAndFruitInTheBowl) {
  OpenGame("Categories", "CategoriesMenu", "Kitchen", "Categories");
  const std::set<std::string> vegetables{"Carrot", "Broccoli", "Tomato", "Eggplant"};
  for (int thing = 0; thing < 8; ++thing) {
    Do("wait 0.7");
    std::vector<std::string> shown = Waiting({"Things"});
    // One thing waits at a time. The test has to stop here if there is none, since front() of an
    // empty list is undefined.
    ASSERT_EQ(shown.size(), 1u) << "thing " << thing;
    // What is not in the set of vegetables counts as fruit, so a new vegetable in the game has to
    // be added there too.
    DragTo(shown.front(),
           vegetables.contains(NameOf(shown.front())) ? "Pot/Picture" : "Bowl/Picture");
  }
  AwaitFinaleAndRestart();
  EXPECT_EQ(Waiting({"Things"}).size(), 1u);
  LeaveBy({"tap Home"});
}

TEST_F(JumbloJourney, AnimalsBringsEveryAnimalOfTheFarmHome) {
  OpenGame("Animals", "AnimalsMenu", "Farm", "Animals");
  const std::vector<std::string> flyers{"BirdHome", "ButterflyHome", "BeeHome"};
  // The second game follows a restart, which has to bring the flyers' outlines back.
  for (int game = 0; game < 2; ++game) {
    Do("wait 3");
    // A flyer rests on its place only until it takes off and crosses the sky again and again, so
    // the way to play again is to keep clear of where it rests.
    std::map<std::string, Rect> rests;
    for (const std::string& outline : flyers) rests[outline] = RectOf(outline);
    std::vector<std::string> home;
    for (int round = 0; round < 3; ++round) {
      // The names are read anew in each round, three at a time, which makes nine animals in a
      // game.
      std::vector<std::string> waiting = Waiting({"Up", "Middle", "Down"});
      ASSERT_EQ(waiting.size(), 3u) << "game " << game << ", round " << round;
      for (const std::string& animal : waiting) DragTo(animal, NameOf(animal) + "Home");
      home.insert(home.end(), waiting.begin(), waiting.end());
      Do("wait 0.6");
    }
    Play({"until visible Restart", "wait 2"});
    // The flyers leave no bare outline behind, and the way to play again covers no animal.
    for (const std::string& outline : flyers) EXPECT_FALSE(Sees(outline)) << outline;
    Rect restart = RectOf("Restart");
    for (const std::string& animal : home) {
      // A flyer is on the move by now, so it is judged by the place noted at the start; another
      // animal is judged by where it stands, if it is in view.
      auto rest = rests.find(NameOf(animal) + "Home");
      if (rest != rests.end()) {
        EXPECT_FALSE(rest->second.Overlaps(restart)) << animal;
      } else if (Sees(animal)) {
        EXPECT_FALSE(RectOf(animal).Overlaps(restart)) << animal;
      }
    }
    // The second game is not restarted, so that the way out below begins in its finale.
    if (game == 1) break;
    Play({"tap Restart", "until gone Restart", "wait 0.5"});
    for (const std::string& outline : flyers) EXPECT_TRUE(Sees(outline)) << outline;
  }
  // Leaving in the middle of the finale.
  LeaveBy({"back"});
}

}  // namespace
