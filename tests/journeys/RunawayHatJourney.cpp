#include "support/EngineTest.h"
#include "support/Journey.h"

using testing::HasSubstr;

namespace {

using RunawayHatJourney = Journey;

TEST_F(RunawayHatJourney, IsLeafedThroughInBothLanguages) {
  for (const char* edition : {"files/101-en", "books/101-de"}) {
    Launch({"--size", "1024x768", "--book", BuildFolder() / edition});
    Do("until visible Title");
    for (const char* sight : {"butterfly", "Frog", "Bird"}) {
      Play({"wait 1", "drag 800,250 200,250 0.3", fmt::format("until visible {}", sight)});
      EXPECT_TRUE(Sees("Text"));
    }
  }
}

TEST_F(RunawayHatJourney, IsReadAloudAndEveryPageAnswersAFinger) {
  Launch({"--size", "1560x720", "--book", BuildFolder() / "files/101-en"});
  Do("until visible ReadToMe");
  EXPECT_FALSE(Sees("Next"));
  auto sounds = [&] { return Join(TakeOutputs("sounds"), " "); };
  sounds();

  // The story is told, and the wind takes the hat from page to page.
  Play({"tap ReadToMe", "until visible butterfly", "wait 1"});
  EXPECT_THAT(sounds(), HasSubstr("speech-"));
  EXPECT_FALSE(Sees("Previous"));
  Play({"tap Hat", "wait 0.5"});
  EXPECT_THAT(sounds(), HasSubstr("wind-"));
  Play({"until visible Frog", "tap Next", "until visible Bird"});

  // The snail is pulled along its trail in the grass, and stays on it.
  Rect snail = RectOf("Snail");
  Play({fmt::format("drag Snail {},{} 0.8", snail.Center().x + 150, snail.Center().y - 80),
        "wait 0.5"});
  EXPECT_NEAR(RectOf("Snail").x, snail.x + 150, 20);
  EXPECT_NEAR(RectOf("Snail").y, snail.y, 20);
  Play({"tap Next", "until visible Wheel"});

  // The big wheel turns under the finger and keeps going.
  Rect wheel = RectOf("Wheel");
  Vec2 hub = wheel.Center();
  float reach = wheel.width * 0.35f;
  Play({fmt::format("drag {},{} {},{} 0.2", hub.x + reach, hub.y, hub.x, hub.y - reach),
        "wait 0.5"});
  EXPECT_THAT(sounds(), HasSubstr("swish-"));
  Rect hatOnWheel = RectOf("Hat");
  Do("wait 0.5");
  EXPECT_NE(RectOf("Hat").x, hatOnWheel.x);

  // The hat is carried back to Pim, stays on his head as he jumps for joy, and the story goes on
  // by itself.
  Play({"tap Next", "until visible Cow", "drag Hat Pim 0.6", "wait 0.45"});
  float hatBefore = RectOf("Hat").y, pimBefore = RectOf("Pim").y;
  Do("wait 0.15");
  float pimRose = pimBefore - RectOf("Pim").y;
  EXPECT_GT(pimRose, 10);
  EXPECT_NEAR(hatBefore - RectOf("Hat").y, pimRose, 2);
  Do("until visible lemon");
  EXPECT_THAT(sounds(), HasSubstr("success-"));
  Play({"tap lemon", "tap Hat", "wait 0.5"});
  EXPECT_THAT(sounds(), HasSubstr("sparkle-"));

  // A finger drawn over the evening sky leaves a trail of ten little stars.
  Play({"tap Next", "until visible Kite", "tap Next", "until visible hedgehog"});
  auto stars = [&] {
    int count = 0;
    Json look = Do("look");
    for (const Json& object : look["objects"].Items()) {
      count += object["path"].AsText().ends_with("/Twinkle");
    }
    return count;
  };
  EXPECT_EQ(stars(), 0);
  Play({"drag 800,250 1300,400 0.5", "wait 0.2"});
  EXPECT_EQ(stars(), 10);

  // Read aloud, the book ends on the page that asks for another time.
  Play({"tap Next", "until visible Book"});
  EXPECT_FALSE(Sees("Next"));

  // Every page is a tap away in the strip that slides down from the corner.
  EXPECT_FALSE(Sees("Strip"));
  Play({"tap Pages", "wait 1"});
  EXPECT_TRUE(Sees("Strip"));
  Play({"tap Button", "wait 1"});
  Quit();
}

TEST_F(RunawayHatJourney, ReadAloneItEndsByCheeringTheReader) {
  Launch({"--size", "1560x720", "--book", BuildFolder() / "files/101-en"});
  Play({"until visible ReadMyself", "tap ReadMyself", "until visible butterfly"});
  for (const char* sight :
       {"Frog", "Bird", "Wheel", "Cow", "lemon", "Kite", "hedgehog", "Popper"}) {
    Play({"tap Next", fmt::format("until visible {}", sight)});
  }
  EXPECT_FALSE(Sees("Next"));
  EXPECT_FALSE(Sees("Book"));
  Quit();
}

TEST_F(RunawayHatJourney, SendsUpBubblesThatPopAndKeepsAButtonForTheFairsJigsaw) {
  Launch({"--size", "1024x768", "--book", BuildFolder() / "files/101-en"});
  auto count = [&](std::string_view part) {
    Json seen = Do("look")["objects"];
    return std::ranges::count_if(seen.Items(), [part](const Json& object) {
      return object["path"].AsText().find(part) != std::string::npos;
    });
  };
  auto bubbles = [&] { return count("/Bubbles"); };
  Play({"until visible ReadMyself", "tap ReadMyself", "until visible butterfly", "tap Next",
        "until visible Frog", "wait 1"});
  EXPECT_EQ(bubbles(), 1);
  Play({"tap 1", "wait 0.4", "tap 1", "wait 0.4"});
  EXPECT_EQ(bubbles(), 3);
  Do("wait 3");
  EXPECT_EQ(bubbles(), 1);

  // The jigsaw's button waits in the display's bar until the page has opened the jigsaw.
  Play({"tap Next", "until visible Bird", "tap Next", "until visible Wheel"});
  EXPECT_EQ(count("/PopupButtons/popup-"), 1);
  Play({"tap Puzzle", "until visible Jigsaw", "wait 1"});
  EXPECT_EQ(count("/PopupButtons/popup-"), 1);
  Quit();
}

TEST_F(RunawayHatJourney, TheFishLeapsByItsPlayerTheBalloonsRiseAndTheLullabyOpens) {
  Launch({"--size", "1024x768", "--book", BuildFolder() / "files/101-en"});
  Play({"until visible ReadMyself", "tap ReadMyself", "until visible butterfly", "tap Next",
        "until visible Frog", "wait 1"});

  // The player below the pond plays the fish's leap, frame by frame, and scrubs it.
  EXPECT_TRUE(Sees("PlayButton"));
  EXPECT_FALSE(Sees("PauseButton"));
  Rect resting = RectOf("1");
  Play({"tap PlayButton", "wait 0.5"});
  EXPECT_TRUE(Sees("PauseButton"));
  EXPECT_LT(RectOf("1").y, resting.y);
  Play({"wait 2"});
  EXPECT_TRUE(Sees("PlayButton"));
  Rect bar = RectOf("ProgressHandler");
  Play({fmt::format("drag ProgressButton {},{} 0.3", bar.x + bar.width * 0.5f, bar.Center().y),
        "wait 0.2"});
  Rect scrubbed = RectOf("1");
  EXPECT_GT(scrubbed.x, resting.x);
  EXPECT_LT(scrubbed.y, resting.y);

  // At the fair, a finger pulls the balloons past their window, and the thumb follows.
  Play({"tap Next", "until visible Bird", "tap Next", "until visible Wheel", "wait 1"});
  Rect thumb = RectOf("BalloonThumb");
  Vec2 window = RectOf("Balloons").Center();
  Play({fmt::format("touch 0 down {},{}", window.x, window.y),
        fmt::format("touch 0 move {},{}", window.x, window.y - 40),
        fmt::format("touch 0 move {},{}", window.x, window.y - 120), "wait 0.1"});
  EXPECT_GT(RectOf("BalloonThumb").y, thumb.y);
  Play({fmt::format("touch 0 up {},{}", window.x, window.y - 120)});

  // On the last page the lullaby opens over the page and folds up again.
  Play({"tap Next", "until visible Cow", "tap Next", "until visible lemon", "tap Next",
        "until visible Kite", "tap Next", "until visible hedgehog", "wait 1"});
  Rect card = RectOf("LullabyText");
  EXPECT_FALSE(Sees("Close"));
  Play({"tap Open", "wait 1"});
  EXPECT_TRUE(Sees("Close"));
  EXPECT_FALSE(Sees("Open"));
  EXPECT_GT(RectOf("LullabyText").width, card.width * 1.5f);
  Play({"tap Close", "wait 1"});
  EXPECT_TRUE(Sees("Open"));
  EXPECT_NEAR(RectOf("LullabyText").width, card.width, 2);
  Quit();
}

}  // namespace
