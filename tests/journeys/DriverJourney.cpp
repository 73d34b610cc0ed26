#include "support/Journey.h"

using testing::Contains;

namespace {

using DriverJourney = Journey;

TEST_F(DriverJourney, TheSameSeedGivesTheSameMovingPicture) {
  std::vector<Bytes> pictures;
  for (const char* seed : {"1", "1", "2"}) {
    Launch({"--scene", "Loading", "--seed", seed, "--size", "640x360"});
    Do("wait 1");
    pictures.push_back(Screenshot());
  }
  Do("wait 0.5");
  EXPECT_TRUE(pictures[0] == pictures[1]);
  EXPECT_TRUE(pictures[0] != pictures[2]);
  EXPECT_TRUE(pictures[2] != Screenshot());
  EXPECT_THAT(TakeOutputs("sounds"), Contains("hello"));
}

TEST_F(DriverJourney, TapsByNameAndRefusesWhatItCannotDo) {
  Launch({"--scene", "Shore", "--size", "1024x768"});
  EXPECT_EQ(RectOf("Sail"), (Rect{412, 284, 200, 200}));
  EXPECT_TRUE(Seen("Sail")["tappable"].AsBool());
  EXPECT_EQ(Seen("Sign")["text"].AsText(), "Over the sea to the island");
  for (const char* command : {"tap Whale", "wait soon", "dance", "until scene Moon"}) {
    EXPECT_FALSE(Try(command)["ok"].AsBool()) << command;
  }
  Play({"tap Sail", "until scene TransitionScene", "until scene Island"});
}

}  // namespace
