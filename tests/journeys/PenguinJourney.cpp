#include "support/ThroughTheMenu.h"

namespace {

// From the park's penguin ride into the penguin's book, where the album's present gives stickers.
class PenguinJourney : public ThroughTheMenu {
 protected:
  static constexpr const char* PenguinRide = "PenguinRide(Clone)/Stage";

  void SwipeToPenguin(float screenWidth) {
    for (int swipe = 0; swipe < 10; ++swipe) {
      if (Sees(PenguinRide) && std::abs(RectOf(PenguinRide).Center().x - screenWidth / 2) < 60) {
        return;
      }
      Play({"drag 380,450 700,450 0.4", "wait 2"});
    }
    FAIL() << "The penguin's ride never came to the train";
  }

  void OpenTheAlbum() {
    StartAtMenu({"--size", "1024x768"});
    Open("Park", "BrioA_Menu");
    Play({"wait 6", "until gone Blocker"});
    SwipeToPenguin(1024);
    // The first tap fetches the book, the second opens it.
    const std::string play = std::string(PenguinRide) + "/Sign/Badge/Play";
    if (!Sees(play)) Play({"tap " + std::string(PenguinRide), "until visible " + play, "wait 1"});
    Play({"tap " + std::string(PenguinRide), "until scene Plova_Player", "until gone LoadingScreen",
          "wait 1", "tap ReadMyself", "wait 2", "tap Album", "until visible Present", "wait 1"});
  }
};

TEST_F(PenguinJourney, TheAlbumsPresentGivesAStickerThatStaysWhereItIsPut) {
  OpenTheAlbum();
  Play({"tap Present", "until visible Strip", "wait 1"});
  EXPECT_FALSE(Sees("Present"));
  Json look = Do("look");
  std::vector<std::string> offered;
  for (const Json& object : look["objects"].Items()) {
    std::string path = object["path"].AsText();
    if (path.find("/Strip/Sticker_") != path.npos) offered.push_back(path);
  }
  ASSERT_EQ(offered.size(), 3u);
  // The strip lies below the album: a sticker let go on the strip goes back into it.
  Rect first = RectOf(offered[0]);
  Play({fmt::format("drag \"{}\" {:.0f},{:.0f} 0.4", offered[0], first.Center().x + 8,
                    first.Center().y - 12),
        "wait 1.5"});
  EXPECT_TRUE(Sees(offered[0]));
  EXPECT_NEAR(RectOf(offered[0]).Center().y, first.Center().y, 2);
  // A pull to the album's top left sticks it there, and the rest of the offer goes.
  Play({"drag \"" + offered[1] + "\" 250,250 0.6", "wait 2"});
  std::string stuck = offered[1].substr(offered[1].rfind('/') + 1);
  EXPECT_TRUE(Sees("Board/" + stuck));
  EXPECT_FALSE(Sees(offered[0]));
  Rect place = RectOf("Board/" + stuck);
  EXPECT_NEAR(place.Center().x, 250, 40);
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());

  // The book's next pages have no album; back on its page, the sticker is where it was left.
  Play({"tap Next", "wait 2"});
  EXPECT_FALSE(Sees("Board/" + stuck));
  Play({"tap Previous", "wait 2"});
  EXPECT_TRUE(Sees("Board/" + stuck));
  EXPECT_NEAR(RectOf("Board/" + stuck).Center().x, 250, 40);
}

}  // namespace
