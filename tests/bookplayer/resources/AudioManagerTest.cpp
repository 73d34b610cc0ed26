#include "bookplayer/resources/AudioManager.h"

#include "bookplayer/BookTest.h"
#include "bookplayer/resources/GlobalAudio.h"

namespace BookPlayer {
namespace {

using AudioManagerTest = BookTest;

TEST_F(AudioManagerTest, TipsAndNarrationSwitchEachOtherOff) {
  Open("[{id: 1}]");
  AudioManager& audio = *player->audioManager;
  std::string changes;
  audio.onChange.Add(this,
                     [&](const std::string& tag, bool on) { changes += (on ? "+" : "-") + tag; });
  audio.Set("narration", true);
  audio.Set("tips", true);
  audio.Set(" SoundFX", false);
  EXPECT_EQ(changes, "+tips-narration- SoundFX");
  EXPECT_FALSE(audio.Get("soundfx"));
}

TEST_F(AudioManagerTest, ASoundShotCompletesUnlessItIsRemoved) {
  Open("[{id: 1}]");
  auto clip = AudioClip::FromSamples("shot", {.samples = std::vector<float>(4800)});
  int completed = 0;
  for (bool removed : {false, true}) {
    Ref source = player->audioManager->PlaySoundShot(clip, 1, {this, [&] { ++completed; }});
    if (removed) player->audioManager->RemoveAll();
    RunFor(0.3f);
    EXPECT_FALSE(source);
    EXPECT_EQ(completed, 1);
  }
}

// The games of the popups destroy the objects of the sounds they still hear when they close.
TEST_F(AudioManagerTest, ASoundShotsObjectIsItsOwn) {
  Open("[{id: 1}]");
  auto clip = AudioClip::FromSamples("shot", {.samples = std::vector<float>(48000)});
  Ref<AudioSource> first = player->audioManager->PlaySoundShot(clip);
  Ref<AudioSource> second = player->audioManager->PlaySoundShot(clip);
  first->Object().Destroy();
  RunFor(0.1f);
  EXPECT_FALSE(first);
  ASSERT_TRUE(player) << "the player went with the sound";
  EXPECT_TRUE(second && second->IsPlaying());
  player->audioManager->RemoveAll();
  RunFor(0.1f);
  EXPECT_FALSE(second);
}

TEST_F(AudioManagerTest, TheBookWideSoundOutlivesPagesFollowsItsTagAndFadesToTheNext) {
  AddSound("tune", 1);
  AddSound("jingle", 1);
  Open("[{id: 1}, {id: 2}]");
  GlobalAudio& global = *GlobalAudio::Of(*player);
  Ref tune = global.Play("tune", true, 0.5f, 1, "music");
  ASSERT_TRUE(RunUntil([&] { return tune->IsPlaying(); }));
  player->NextPage();
  Settle();
  EXPECT_EQ(global.Play("tune", true, 1, 1, "music"), tune);
  EXPECT_FLOAT_EQ(tune->Volume(), 0.5f);
  for (bool on : {false, true}) {
    player->audioManager->Set("music", on);
    EXPECT_EQ(tune->audioSource->IsPlaying(), on);
  }

  int completed = 0;
  Ref jingle = global.Play("jingle", false, 1, 1, "", {this, [&] { ++completed; }});
  EXPECT_TRUE(RunUntil([&] { return !tune && !jingle; }));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(player->assetsManager->GetResource("tune")->referenceCount, 0);
}

}  // namespace
}  // namespace BookPlayer
