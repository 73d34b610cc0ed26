#include "support/Journey.h"

namespace {

class FairgroundJourney : public Journey {
 protected:
  void OpenFairground(const char* size) {
    Launch({"--scene", "fair/Fairground", "--size", size});
    Play({"wait 1"});
  }
};

// The lever leans the carousel's riders forwards to the right and back to the left, and where it
// is let go they keep leaning.
TEST_F(FairgroundJourney, TheRidersLeanTheWayTheLeverIsPushed) {
  OpenFairground("1024x768");
  float resting = RectOf("Carousel/Horse").Center().x;
  float unicornResting = RectOf("Carousel/Unicorn").Center().x;
  Rect track = RectOf("Lever/Track");
  float y = track.Center().y;
  Play({fmt::format("drag Lever/Travel/Handle {:.0f},{:.0f} 1", track.x + track.width, y),
        "wait 0.5"});
  float forwards = RectOf("Carousel/Horse").Center().x;
  EXPECT_GT(forwards, resting + 10);
  Play({"wait 1"});
  EXPECT_NEAR(RectOf("Carousel/Horse").Center().x, forwards, 3);

  Play({fmt::format("drag Lever/Travel/Handle {:.0f},{:.0f} 2", track.x, y), "wait 0.5"});
  EXPECT_LT(RectOf("Carousel/Horse").Center().x, resting - 10);
  EXPECT_LT(RectOf("Carousel/Unicorn").Center().x, unicornResting - 10);
}

// The sign is set in the letters of its language: Russian takes its first entry, smaller, and
// not the larger one after it; back in English it is as it was.
TEST_F(FairgroundJourney, TheSignTakesTheLettersAndSizeOfTheChosenLanguage) {
  OpenFairground("1560x720");
  Json english = Seen("Sign/Label");
  EXPECT_EQ(english["text"].AsText(), "English");
  float englishHeight = RectOf("Sign/Label").height;

  Play({"tap Russian", "wait 0.5"});
  EXPECT_EQ(Seen("Sign/Label")["text"].AsText(), "Русский");
  float russianHeight = RectOf("Sign/Label").height;
  EXPECT_LT(russianHeight, englishHeight * 0.8f);
  EXPECT_GT(russianHeight, englishHeight * 0.5f);

  Play({"tap English", "wait 0.5"});
  EXPECT_NEAR(RectOf("Sign/Label").height, englishHeight, 1);
}

// The paint stall is a ride of its own: a tap clicks and opens its game.
TEST_F(FairgroundJourney, ATapOnThePaintStallOpensTheEasel) {
  OpenFairground("1024x768");
  TakeOutputs("sounds");
  Play({"tap Stall/Stage", "until scene Easel", "until gone LoadingScreen", "wait 0.5"});
  EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("click"));
  EXPECT_TRUE(Sees("Picture"));
}

}  // namespace
