#include "kit/audio/SceneSounds.h"
#include "kit/audio/SequencePlayers.h"
#include "support/EngineTest.h"

namespace {

using namespace CommonBehaviours;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SoundTest : public EngineTest {
 protected:
  SoundTest() {
    LoadScene("KitSounds");
    Audio::Started().Add(this, [this](const AudioClip& clip) { started.push_back(clip.Name()); });
  }

  static Ref<kit::ISoundItem> Item(std::string_view name) { return Get<kit::ISoundItem>(name); }
  static kit::SoundPlayer& Basic() { return Get<kit::SoundPlayer>("Basic"); }
  static kit::SequenceSoundItems& Three() { return Get<kit::SequenceSoundItems>("Three"); }

  // The peak of what was captured in the 5 ms from that moment.
  static float Level(const AudioCapture& capture, double seconds) {
    float peak = 0;
    for (int i = 0; i < 240; ++i)
      peak = std::max(peak, std::abs(capture.frames.at(seconds * 48000 + i).x));
    return peak;
  }

  // A clip that has not gone back is there at once.
  static bool IsLoaded(std::string_view item) {
    return Get<kit::AudioClipProviderAsync>("Providers").Get(Item(item)->GetIdentifier()).IsDone();
  }

  std::vector<std::string> started;
};

TEST_F(SoundTest, ATapPlaysAndTheNextSoundReplacesItWhileOneShotsOverlap) {
  AudioCapture capture;
  Tap(Vec2(Screen::Size()) / 2.f);
  RunFor(0.2f);
  float one = Level(capture, 0.15);
  EXPECT_GT(one, 0.05f);

  RunFor(1);
  started.clear();
  capture.frames.clear();

  Basic().Play(Item("A"));
  RunFor(0.1f);
  Basic().Play(Item("B"));
  RunFor(0.2f);
  Basic().TryToPlay(Item("A"));
  Basic().PlayOneShot(Item("C"));
  RunFor(0.2f);
  EXPECT_THAT(started, ElementsAre("toneA", "toneB", "toneC"));
  EXPECT_LT(Level(capture, 0.25), one * 1.25f);
  EXPECT_GT(Level(capture, 0.45), one * 1.4f);
  RunFor(1);
  EXPECT_FALSE(Basic().IsPlaying());
  for (auto item : {"A", "B", "C"}) EXPECT_FALSE(IsLoaded(item)) << item;
  EXPECT_THAT(LogText(), Not(HasSubstr("Fail Dispose")));
}

TEST_F(SoundTest, ALanguageWithoutAListFallsBackAndAnUnknownSoundIsAnError) {
  for (auto language : {"ru", "fr"}) {
    Get<kit::AudioClipProviderAsync>("Providers").SetLocalization(language);
    Await(Basic().Play(Item("A")->GetIdentifier()));
  }
  Basic().Play(Item("Unknown"));
  Step(5);
  EXPECT_THAT(started, ElementsAre("toneC", "toneA"));
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre(HasSubstr("no sound 'z'")));
}

TEST_F(SoundTest, TheNewestRequestWinsThoughAnOlderClipArrivesLater) {
  Get<SoundPreloader>("Routine").Preload(Get<kit::SoundItem>("B"));
  Step(5);
  Basic().Play(Item("A"));
  Basic().Play(Item("B"));
  Step(5);
  EXPECT_THAT(started, ElementsAre("toneB"));
  EXPECT_TRUE(Basic().IsPlaying());
  EXPECT_FALSE(IsLoaded("A"));
}

TEST_F(SoundTest, GivingBackASharedClipLeavesTheOtherPlayerSounding) {
  auto& looped = Get<kit::LoopedSoundPlayer>("Looped");
  looped.Play(Item("A"));
  Await(Basic().Play(Item("A")->GetIdentifier()));
  AudioCapture capture;
  RunFor(2);
  EXPECT_GT(Level(capture, 1.7), 0.05f);

  looped.Play(Item("B"));
  Step(5);
  looped.Pause();
  EXPECT_FALSE(IsLoaded("B"));
}

TEST_F(SoundTest, EveryPlayerStaysSilentWhenStoppedOrRobbedOfItsSourceDuringALoad) {
  for (bool destroySources : {false, true}) {
    for (auto name : {"Basic", "Constrained", "Faded"})
      Get<kit::ItemSoundPlayer>(name).Play(Item("A"));
    Get<kit::LoopedSoundPlayer>("Looped").Play(Item("A"));
    Get<kit::SequencedSoundPlayer>("Sequenced").Play(Three());
    Get<kit::LoopedSequencedSoundPlayer>("LoopedSequenced").Play(Three());
    Get<SoundPlayerRoutine>("Routine").Play(Three());
    Get<kit::CrossFadingSoundPlayer>("CrossFading").Play(Get<kit::SoundItems>("Three"));
    for (const auto& player : FindComponents<kit::BaseSoundPlayer>()) {
      if (!destroySources) player->Stop();
    }
    for (const auto& source : FindComponents<AudioSource>()) {
      if (destroySources) source->Object().DestroyNow();
    }
    RunFor(1);
    EXPECT_THAT(started, IsEmpty());
    EXPECT_FALSE(IsLoaded("A"));
  }
  for (const auto& player : FindComponents<kit::BaseSoundPlayer>()) {
    player->Pause();
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
  }
}

TEST_F(SoundTest, ARequestBeforeTheFirstFrameWaitsForIt) {
  auto player = SceneObject::Create("Late")->AddComponent<kit::ConstrainedSoundPlayer>();
  player->Stop();
  player->Play(Item("A"));
  EXPECT_FALSE(player->IsPlaying());
  RunFor(0.3f);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(SoundTest, TwentySequencedClipsSoundWithoutAGapOrACut) {
  AudioCapture capture;
  Await(Get<kit::SequencedSoundPlayer>("Sequenced")
            .PlaySoundItems(Get<kit::SequenceSoundItems>("Twenty")));
  RunFor(0.2f);
  double end = 0.1 + 20 * Assets::Load<AudioClip>("toneA")->Seconds();
  EXPECT_EQ(started.size(), 20u);
  EXPECT_EQ(Level(capture, 0.09), 0);
  for (double at = 0.101; at < end - 0.005; at += 0.005) ASSERT_GT(Level(capture, at), 0.01f) << at;
  EXPECT_EQ(Level(capture, end + 0.01), 0);
}

TEST_F(SoundTest, LoopedListsGoRoundAndStartOver) {
  auto& looped = Get<kit::LoopedSequencedSoundPlayer>("LoopedSequenced");
  auto& routine = Get<SoundPlayerRoutine>("Routine");
  auto check = [&](auto& player) {
    started.clear();
    player.Play(Three());
    RunUntil([&] { return started.size() == 4; });
    player.Play(Three());
    RunFor(0.3f);
    player.StopSoundTrack("Music");
    RunFor(2);
    EXPECT_THAT(started, ElementsAre("toneA", "toneB", "toneC", "toneA", "toneA"));
  };
  check(looped);
  check(routine);
}

TEST_F(SoundTest, ACrossFadeBeginsOneFadeBeforeTheEndAndSurvivesShortClips) {
  auto& player = Get<kit::CrossFadingSoundPlayer>("CrossFading");
  AudioCapture capture;
  Await(player.PlayInner(Get<kit::SoundItems>("Long")));
  float full = Level(capture, 5);
  for (auto [at, share] :
       {std::pair{8.9, 1.f}, {9.5, 0.5f}, {10., 0.f}, {10.5, 0.5f}, {12., 1.f}}) {
    EXPECT_NEAR(Level(capture, at) / full, share, 0.15f) << at;
  }
  Await(player.PlayInner(Get<kit::SoundItems>("Three")));
  EXPECT_THAT(started, ElementsAre("longA", "longB", "toneA", "toneB", "toneC"));
}

TEST_F(SoundTest, TheFadedPlayerRegainsItsVolumeAndObeysGroupStops) {
  auto& faded = Get<FadedSoundPlayer>("Faded");
  faded.Play(Item("A"));
  for (int i = 0; i < 2; ++i) {
    Step(4);
    faded.Fade(0);
  }
  RunFor(0.25f);
  EXPECT_FALSE(faded.IsPlaying());
  EXPECT_EQ(faded.Object().GetComponentInChildren<AudioSource>()->Volume(), 1);

  faded.Play(Item("A"));
  Step(5);
  Basic().StopSoundsGroup("Common");
  EXPECT_TRUE(faded.IsPlaying());
  Basic().StopSoundsGroup("Tones");
  EXPECT_FALSE(faded.IsPlaying());
}

}  // namespace
