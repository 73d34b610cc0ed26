/*
 * Plays sounds by group and variation, and music by playlist, through the one SoundManager of a
 * loaded scene. The tests look at the result from three sides: the names of the clips the engine
 * reports as started, the captured output, and the volume, pitch and state of the sources below
 * Sounds. Effects take numbered voices there, while the music has a source of its own.
 */
#include "kit/audio/SoundManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundManagerTest : public EngineTest {
 protected:
  // Listening begins after the scene is loaded, so the list holds what a test starts.
  SoundManagerTest() {
    LoadScene("KitSoundManager");
    Audio::Started().Add(this, [this](const AudioClip& clip) { started.push_back(clip.Name()); });
  }

  static kit::SoundManager& Manager() { return *kit::SoundManager::Instance; }

  // The peak of what was captured in the 5 ms from that moment.
  static float Level(const AudioCapture& capture, double seconds) {
    // 240 frames at 48000 a second are 5 ms. Seconds count from the first captured frame, and at()
    // throws when the capture is too short.
    float peak = 0;
    for (int i = 0; i < 240; ++i)
      peak = std::max(peak, std::abs(capture.frames.at(seconds * 48000 + i).x));
    return peak;
  }

  std::vector<std::string> started;
};

TEST_F(SoundManagerTest, AVariationPlaysAfterItsDelayAtTheGroupsShareOfItsVolume) {
  AudioCapture capture;
  EXPECT_TRUE(Manager().PlaySound("Hero", "yawn", 0.8f, 1.2f, 0.5f));
  RunFor(0.7f);
  EXPECT_THAT(started, ElementsAre("toneB"));
  EXPECT_EQ(Level(capture, 0.4), 0);
  EXPECT_GT(Level(capture, 0.6), 0.05f);
  auto& voice = Get<AudioSource>("Sounds/Voice 0");
  // 0.8 asked for, times the group's 0.5.
  EXPECT_FLOAT_EQ(voice.Volume(), 0.4f);
  EXPECT_FLOAT_EQ(voice.Pitch(), 1.2f);

  // A second sound takes a voice of its own; the group's volume reaches both.
  EXPECT_TRUE(Manager().PlaySound("Hero", "laugh"));
  // Each voice keeps the volume it was asked for, so raising the group to 1 gives 0.8 and 1.
  Manager().SetGroupVolume("Hero", 1);
  EXPECT_FLOAT_EQ(voice.Volume(), 0.8f);
  EXPECT_FLOAT_EQ(Get<AudioSource>("Sounds/Voice 1").Volume(), 1);
}

TEST_F(SoundManagerTest, UnknownGroupsAndVariationsPlayNothing) {
  EXPECT_FALSE(Manager().PlaySound("Nobody", "laugh"));
  EXPECT_FALSE(Manager().PlaySound("Hero", "sneeze"));
  EXPECT_TRUE(Manager().PlaySound("Door"));
  RunFor(0.1f);
  EXPECT_THAT(started, ElementsAre("toneC"));
  EXPECT_THAT(LogText(), HasSubstr("no sound 'sneeze'"));
}

TEST_F(SoundManagerTest, AGroupStopsOrFadesAloneAndStopAllLeavesTheMusic) {
  Manager().ChangePlaylistByName("Crystals");
  Manager().PlaySound("Hero", "laugh");
  Manager().PlaySound("Door", "creak");
  RunFor(0.1f);
  Manager().StopAllOfGroup("Door");
  EXPECT_TRUE(Manager().IsGroupPlaying("Hero"));
  EXPECT_FALSE(Manager().IsGroupPlaying("Door"));

  Manager().FadeOutAllOfGroup("Hero", 1);
  RunFor(0.5f);
  EXPECT_TRUE(Manager().IsGroupPlaying("Hero"));
  // The voice began at the group's 0.5, so anything below that shows the fade at work.
  EXPECT_LT(Get<AudioSource>("Sounds/Voice 0").Volume(), 0.5f);
  RunFor(0.6f);
  EXPECT_FALSE(Manager().IsGroupPlaying("Hero"));

  // A sound played after a fade is heard in full.
  Manager().PlaySound("Hero", "laugh");
  // The same voice is used again, without the volume the fade left on it.
  EXPECT_FLOAT_EQ(Get<AudioSource>("Sounds/Voice 0").Volume(), 0.5f);
  Manager().PlaySound("Door", "creak");
  Manager().StopAllSoundEffects();
  EXPECT_FALSE(Manager().IsGroupPlaying("Hero"));
  EXPECT_FALSE(Manager().IsGroupPlaying("Door"));
  EXPECT_TRUE(Get<AudioSource>("Sounds/Music").IsPlaying());
}

TEST_F(SoundManagerTest, APlaylistPlaysItsClipsInTurnRoundAndRound) {
  Manager().ChangePlaylistByName("Menu");
  RunFor(0.1f);
  EXPECT_THAT(started, ElementsAre("midA"));
  RunFor(4.5f);
  EXPECT_THAT(started, ElementsAre("midA", "midB", "midA"));

  Manager().ChangePlaylistByName("Nowhere");
  // An unknown name does not leave the old playlist running: the music stops.
  EXPECT_FALSE(Get<AudioSource>("Sounds/Music").IsPlaying());
  EXPECT_EQ(Manager().CurrentPlaylistName(), "");
  EXPECT_THAT(LogText(), HasSubstr("no playlist 'Nowhere'"));
}

}  // namespace
