/*
 * Checks how sounds named in the game's data reach the audio engine: first the clean-up of a
 * clip's name on its own, then players and screen sounds against a SoundManager with two groups.
 * The fixture logs the name of every clip that starts, so most tests compare that log, while the
 * stopping test asks the manager which groups still play.
 */
#include "engine/audio/Audio.h"
#include "games/spellnook/sounds/Sounds.h"
#include "support/EngineTest.h"

namespace {

using namespace Spellnook;
using testing::ElementsAre;
using testing::IsEmpty;

// Both slash styles count as folders, and an empty name stays empty.
TEST(SoundNameTest, PlaysTheClipsNameWithoutFoldersOrExtension) {
  struct Case {
    const char *name, *toPlay;
  } cases[] = {{"Voices/pop_1.wav", "pop_1"},
               {"pop_1", "pop_1"},
               {"a/b/laugh-2.ogg", "laugh-2"},
               {"Voices\\yawn.wav", "yawn"},
               {"", ""}};
  for (const Case& each : cases) {
    SoundName name{._name = each.name};
    EXPECT_EQ(name.NameToPlay(), each.toPlay) << each.name;
  }
}

class SpellnookSoundsTest : public EngineTest {
 protected:
  SpellnookSoundsTest() {
    UseBuiltContent();
    LoadYaml(R"(
- name: Sounds
  components:
    - SoundManager:
        groups:
          - {name: Hero, variations: [{name: joy, clip: kit/midA}, {name: yawn, clip: kit/longA}]}
          - {name: Menu, variations: [{name: sparkle, clip: kit/toneC}]}
- name: Player
  components:
    - Spellnook.SoundPlayer:
        soundPlayerItems:
          - {sound: {soundGroupName: {name: Hero}, soundName: {name: Voices/yawn.wav}}}
          - {sound: {soundGroupName: {name: Menu}, soundName: {name: sparkle}}, delay: 0.5}
- {name: Empty, components: [Spellnook.SoundPlayer]}
- name: Screens
  components:
    - ScreenShowSound: {soundPlayerItem: {sound: {soundGroupName: {name: Menu}, soundName: {name: sparkle}}}}
    - GroupSoundPlayer: {soundGroup: Hero, clipName: joy}
)");
    // The log holds the clip behind a variation, not the variation's name: Voices/yawn.wav is
    // played as yawn, whose clip kit/longA is logged as "longA".
    Audio::Started().Add(this, [this](const AudioClip& clip) { started.push_back(clip.Name()); });
  }
  static SoundPlayer& Player(const char* name = "Player") { return Get<SoundPlayer>(name); }
  static kit::SoundManager& Manager() { return *kit::SoundManager::Instance; }

  std::vector<std::string> started;
};

TEST_F(SpellnookSoundsTest, APlayerPlaysOnlyTheItemsItHolds) {
  SoundPlayer& player = Player();
  // The player holds items 0 and 1, so -1 and 2 lie just outside on either side and must be
  // ignored.
  player.PlaySound(-1);
  player.PlaySound(2);
  RunFor(0.1f);
  EXPECT_THAT(started, IsEmpty());
  player.PlaySound(0);
  player.PlaySound(1);
  // Long enough for the second item's 0.5 s delay.
  RunFor(0.6f);
  EXPECT_THAT(started, ElementsAre("longA", "toneC"));
  started.clear();
  Player("Empty").PlayRandomSound();
  RunFor(0.1f);
  EXPECT_THAT(started, IsEmpty());
}

TEST_F(SpellnookSoundsTest, AGroupStopsAtOnceOrFadesOverASecond) {
  SoundPlayer& player = Player();
  player.PlaySound(0);
  player.PlaySound(1);
  RunFor(0.6f);
  // The argument is an item's index, and that item's group is stopped: 5 matches no item and does
  // nothing, 1 stops Menu and leaves Hero playing.
  player.StopSoundGroup(5);
  player.StopSoundGroup(1);
  EXPECT_TRUE(Manager().IsGroupPlaying("Hero"));
  EXPECT_FALSE(Manager().IsGroupPlaying("Menu"));
  player.FadeOutSoundGroup(0);
  // Still audible at 0.8 s, gone by 1.1 s: the fade takes a second.
  RunFor(0.8f);
  EXPECT_TRUE(Manager().IsGroupPlaying("Hero"));
  RunFor(0.3f);
  EXPECT_FALSE(Manager().IsGroupPlaying("Hero"));
}

TEST_F(SpellnookSoundsTest, AnyScreenShownSoundsAndAGroupPlayerPlaysItsOneClip) {
  Signals::Get<ShowScreenSignal>().Dispatch(7);
  Get<GroupSoundPlayer>("Screens").PlaySound();
  Step(2);
  EXPECT_THAT(started, ElementsAre("toneC", "midA"));
  started.clear();
  // A disabled component must stay deaf to the signal.
  Get("Screens").GetComponent<ScreenShowSound>()->SetEnabled(false);
  Signals::Get<ShowScreenSignal>().Dispatch(7);
  Step(2);
  EXPECT_THAT(started, IsEmpty());
}

}  // namespace
