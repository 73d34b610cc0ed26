#include "support/Journey.h"

namespace {

class CupboardJourney : public Journey {
 protected:
  // The sum that the parents' gate asks for, read from its question ("10 + 6 =").
  int AskedSum() {
    std::string question = Seen("Gate/Panel/Title")["text"].AsText();
    int first = 0, second = 0;
    EXPECT_EQ(std::sscanf(question.c_str(), "%d + %d =", &first, &second), 2) << question;
    return first + second;
  }

  // The answer button that shows the sum, or one that does not.
  std::string Answer(bool right) {
    int sum = AskedSum();
    for (const char* button : {"Gate/Panel/A", "Gate/Panel/B", "Gate/Panel/C"}) {
      int shown = std::stoi(Seen(std::string(button) + "/Label")["text"].AsText());
      if ((shown == sum) == right) return button;
    }
    ADD_FAILURE() << "no answer is " << (right ? "right" : "wrong");
    return "Gate/Panel/A";
  }
};

TEST_F(CupboardJourney, TheChestOpensOnlyForTheRightSum) {
  Launch({"--scene", "shelf/Cupboard", "--size", "1024x768"});
  // The lock sinks and lights under the finger, and is itself again once let go.
  Play({"wait 0.5", "touch 0 down Lock", "wait 0.1"});
  float size = RectOf("Lock").width;
  EXPECT_NEAR(size, 150 * 0.9f, 2);
  EXPECT_TRUE(Sees("Lock/Shade"));
  Play({"touch 0 up Lock", "wait 0.15"});
  EXPECT_NEAR(RectOf("Lock").width, 150, 1);
  EXPECT_FALSE(Sees("Lock/Shade"));
  // At 4:3 the camera shows 18 units from top to bottom, and the pond keeps its size.
  EXPECT_NEAR(RectOf("Clown").width, 2 * 768 / 18.0f, 2);
  Play({"until visible Gate/Panel/Title", "wait 0.7"});
  EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("click"));
  int sum = AskedSum();
  EXPECT_GE(sum, 11);
  EXPECT_LE(sum, 19);
  std::set<std::string> values;
  for (const char* label : {"Gate/Panel/A/Label", "Gate/Panel/B/Label", "Gate/Panel/C/Label"})
    values.insert(Seen(label)["text"].AsText());
  EXPECT_EQ(values.size(), 3u) << "two answers are the same";

  Play({"tap " + Answer(false), "until gone Gate/Panel", "wait 0.3"});
  EXPECT_TRUE(Sees("Chest/Closed"));
  EXPECT_FALSE(Sees("Chest/Open"));

  // A new question, with the buttons in new places.
  Play({"tap Lock", "until visible Gate/Panel/Title", "wait 0.7"});
  Play({"tap " + Answer(true), "until gone Gate/Panel", "wait 0.3"});
  EXPECT_TRUE(Sees("Chest/Open"));
  EXPECT_FALSE(Sees("Chest/Closed"));

  // The back key closes a gate without opening anything.
  Play({"tap Chest/Open", "wait 0.3", "tap Lock", "until visible Gate/Panel/Title", "wait 0.7",
        "back", "until gone Gate/Panel", "wait 0.3"});
  EXPECT_TRUE(Sees("Chest/Closed"));
  EXPECT_FALSE(Sees("Quit/Panel")) << "the back key did two things at once";
}

TEST_F(CupboardJourney, TheLampSwitchesTheFishFollowASwipeAndTheWaitingScreensHoldTheRoom) {
  Launch({"--scene", "shelf/Cupboard", "--size", "1560x720"});
  Play({"wait 0.5", "tap LampOn", "wait 0.2"});
  EXPECT_TRUE(Sees("Lamp/Bright"));
  EXPECT_FALSE(Sees("Lamp/Dark"));
  EXPECT_THAT(TakeOutputs("sounds"), testing::Contains("click"));
  Play({"tap LampOff", "wait 0.2"});
  EXPECT_TRUE(Sees("Lamp/Dark"));
  EXPECT_FALSE(Sees("Lamp/Bright"));

  // The sign of tales is for English.
  EXPECT_TRUE(Sees("TaleSign"));

  // On a wide screen the camera shows 16 units from top to bottom, and the pond is a tenth larger:
  // a fish of 2 units is 2 x 1.1 x 720 / 16 pixels wide.
  EXPECT_NEAR(RectOf("Clown").width, 99, 2);

  Rect pond = RectOf("Pond");
  float before = RectOf("Clown").x;
  float y = pond.y + pond.height / 2;
  // A short slow drag carries the fish with the finger, and they settle in the row again.
  Play({fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f} 0.6", pond.x + 400, y, pond.x + 550, y),
        "wait 1"});
  float after = RectOf("Clown").x;
  EXPECT_NE(after, before);
  std::vector<float> xs;
  for (const char* fish : {"Clown", "Blue", "Puffer"}) {
    Rect at = RectOf(fish);
    EXPECT_GT(at.x + at.width, 0) << fish << " swam off the screen";
    EXPECT_LT(at.x, pond.x + pond.width) << fish << " swam off the screen";
    xs.push_back(at.x);
  }
  std::ranges::sort(xs);
  EXPECT_NEAR(xs[1] - xs[0], xs[2] - xs[1], 2) << "the row lost its spacing";

  Play({"tap SandGlass", "until visible Loading/Veil", "wait 0.3", "tap Loading/Veil",
        "until gone Loading/Veil"});

  // While the clock's waiting screen is up the lamp hears nothing; once it has gone, it does.
  Play({"tap Clock", "until visible Waiting/Screen/Dots", "wait 0.6", "tap LampOn", "wait 0.3"});
  EXPECT_TRUE(Sees("Lamp/Dark"));
  float first = RectOf("Dots/D1").width, third = RectOf("Dots/D3").width;
  EXPECT_GT(std::abs(first - third), 5) << "the dots do not wave";
  Play({"until gone Waiting/Screen", "wait 0.2", "tap LampOn", "wait 0.3"});
  EXPECT_TRUE(Sees("Lamp/Bright"));
}

TEST_F(CupboardJourney, TheBackKeyAsksBeforeQuittingAndNoKeepsTheRoom) {
  Launch({"--scene", "shelf/Cupboard", "--size", "1024x768"});
  Play({"wait 0.5", "back", "until visible Quit/Panel/Title", "wait 0.7"});
  EXPECT_FALSE(Seen("Quit/Panel/Title")["text"].AsText().empty());
  Play({"tap Quit/Panel/No", "until gone Quit/Panel", "wait 0.3"});
  EXPECT_TRUE(Sees("Lock"));

  Play({"back", "until visible Quit/Panel/Yes", "wait 0.7"});
  Try("tap Quit/Panel/Yes");
  EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(CupboardJourney, InGermanTheTaleSignIsAwayAndTheQuitQuestionIsAskedInGerman) {
  LaunchInLanguage("de_DE.UTF-8", {"--scene", "shelf/Cupboard", "--size", "1560x720"});

  Play({"wait 0.5"});
  EXPECT_TRUE(Sees("Lock"));
  EXPECT_FALSE(Sees("TaleSign"));
  Play({"back", "until visible Quit/Panel/Title", "wait 0.7"});
  EXPECT_NE(Seen("Quit/Panel/Title")["text"].AsText(), "Do you want to leave Zolt?");
  Play({"back", "until gone Quit/Panel"});
}

}  // namespace
