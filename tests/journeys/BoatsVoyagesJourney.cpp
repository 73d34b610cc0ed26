#include "support/ThroughTheMenu.h"

using testing::IsEmpty;

namespace {

// A child who sails again and again: each voyage held on the sea from the start button to the
// finish, the finger still down as the garage comes, then through the garage and the chart to the
// next voyage, which must sail as the first did; and once more after Home and the ring.
class BoatsVoyagesJourney : public ThroughTheMenu {
 protected:
  // Ahead of the boat, on the sea's side of the screen.
  static constexpr const char* Ahead = "1190,400";
  static constexpr const char* Port = "PortPirate_start/Garage/Front/House";

  void ToTheGarage() {
    Open("Boats", "BoatsSelectionMenu");
    Play({"wait 1", "tap Superhero", "until scene GarageBoats", "until gone LoadingScreen",
          "wait 1"});
  }

  void ToTheChart() {
    for (int press = 0; press < 6 && !Sees("Ui/Race/RaceButton"); ++press) {
      Play({"tap Ui/Right", "wait 1.5"});
    }
    Play({"tap Ui/Race/RaceButton", "until scene Map", "until gone LoadingScreen", "wait 1"});
  }

  void Voyage(int number) {
    SCOPED_TRACE(number);
    Play({"tap Routes/PortPirate", "until scene Boats", "until gone LoadingScreen", "wait 4"});
    ASSERT_TRUE(Sees("Ui/Start/Button")) << "no start button";
    const float port = RectOf(Port).x;
    Play({"tap Ui/Start/Button", "wait 1", std::string("touch 0 down ") + Ahead, "wait 4"});
    // The held finger carries the boat away from its port.
    EXPECT_TRUE(!Sees(Port) || RectOf(Port).x < port - 200) << "the boat stays at its port";
    for (int wait = 0; wait < 30 && SceneName() == "Boats"; ++wait) Do("wait 5");
    Play({"until scene GarageBoats", "until gone LoadingScreen", "wait 1",
          std::string("touch 0 up ") + Ahead, "wait 0.5"});
    // Nothing rides on deck into the garage.
    Json look = Do("look");
    for (const Json& object : look["objects"].Items()) {
      EXPECT_EQ(object["path"].AsText().find("/Hold/"), std::string::npos)
          << object["path"].AsText();
    }
  }
};

TEST_F(BoatsVoyagesJourney, EveryVoyageSailsAsTheFirstAfterAFinishAndAfterHome) {
  StartAtMenu({"--size", "1280x720"});
  ToTheGarage();
  ToTheChart();
  Voyage(1);
  ToTheChart();
  Voyage(2);
  Play({"tap Home"});
  AwaitMenu();
  ToTheGarage();
  ToTheChart();
  Voyage(3);
  EXPECT_THAT(TakeOutputs("errors"), IsEmpty());
  Quit();
}

}  // namespace
