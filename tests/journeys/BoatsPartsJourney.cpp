#include "engine/render/Image.h"
#include "support/Journey.h"

namespace {

// The boats' pieces that the voyage does not use yet, in the scene that shows them.
class BoatsPartsJourney : public Journey {
 protected:
  std::string Said() { return Seen("Hud/Said")["text"].AsText(); }

  // Dark blue pixels in the top twelfth of the screen, where the frame rate is written.
  int FrameRateInk() {
    Image shot = Image::Decode(Screenshot());
    int count = 0;
    for (int y = shot.Height() * 11 / 12; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width() / 3; ++x) {
        Color32 c = shot.At(x, y);
        count += c.b > 90 && c.r < 50 && c.g < 50;
      }
    }
    return count;
  }
};

TEST_F(BoatsPartsJourney, TheAreaHearsTheVoyagesBoatTheChestStaysShutAndTheMouseIsFingerOne) {
  Launch({"--scene", "BoatsParts"});
  Play({"until scene BoatsParts", "wait 0.5"});

  Play({"tap Sail", "wait 3.6"});
  EXPECT_EQ(Said(), "The boat is yours: drag it, or push the sea");
  Play({"touch 0 down 1100,620", "wait 3", "touch 0 up 1100,620", "wait 0.5"});
  EXPECT_EQ(Said(), "The boat has left the zone");
  EXPECT_FALSE(Sees("Zone/Flag"));
  Play({"drag Boat Zone 1.5", "wait 1"});
  EXPECT_EQ(Said(), "The boat is in the zone");
  EXPECT_TRUE(Sees("Zone/Flag"));

  Play({"tap OpenChest", "wait 0.5"});
  EXPECT_EQ(Said(), "The chest stays shut: the voyage gives no sticker");
  EXPECT_TRUE(Sees("Chest/Box"));
  EXPECT_FALSE(Sees("Chest/Painting"));
  // Untapped, the sticker goes on from its place to the painting by itself.
  Play({"tap SendSticker", "wait 8.5"});
  EXPECT_EQ(Said(), "The sticker is on the painting");
  EXPECT_TRUE(Sees("Chest/Painting"));
  EXPECT_FALSE(Sees("Chest/Sticker"));

  Play({"tap Pad", "wait 0.2"});
  EXPECT_EQ(Said(), "Finger 0 tapped");
  Play({"tap Mouse", "tap Pad", "wait 0.2"});
  EXPECT_EQ(Said(), "Finger 1 tapped");
  Play({"drag Pad 400,300 0.5", "wait 0.2"});
  EXPECT_THAT(Said(), testing::StartsWith("Finger 1 lifted after "));

  EXPECT_GT(FrameRateInk(), 300);
  Play({"tap Rate", "wait 0.1"});
  EXPECT_EQ(FrameRateInk(), 0);
  Quit();
}

}  // namespace
