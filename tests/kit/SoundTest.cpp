/*
 * Runs the scene's sound players against a provider that loads clips asynchronously and shares
 * them between players. A request passes from an item's identifier to the provider, and from there
 * to a player's source, and may be stopped, replaced or outrun by another before its clip arrives.
 * The tests therefore check two things together: what is heard, through the started clips and the
 * captured output, and whether each clip goes back to the provider. Most of them hinge on how many
 * frames are run between two calls, so a Step added or left out can change what is being tested.
 */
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
  // Subscribes after the scene is loaded, so sounds of the loading itself do not enter the list.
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
    // IsDone is read in the same frame as the request, so a load that has only just begun counts
    // as not loaded.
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
  // Emptying the frames sets the capture's clock back to 0, so the moments below count from the
  // first Play.
  capture.frames.clear();

  Basic().Play(Item("A"));
  RunFor(0.1f);
  Basic().Play(Item("B"));
  RunFor(0.2f);
  // B is still playing, so TryToPlay does nothing and toneA is not started again; the one-shot
  // sounds on top of B.
  Basic().TryToPlay(Item("A"));
  Basic().PlayOneShot(Item("C"));
  RunFor(0.2f);
  EXPECT_THAT(started, ElementsAre("toneA", "toneB", "toneC"));
  // At 0.25 s B sounds alone, about as loud as a single tone; at 0.45 s B and C add up.
  EXPECT_LT(Level(capture, 0.25), one * 1.25f);
  EXPECT_GT(Level(capture, 0.45), one * 1.4f);
  RunFor(1);
  EXPECT_FALSE(Basic().IsPlaying());
  for (auto item : {"A", "B", "C"}) EXPECT_FALSE(IsLoaded(item)) << item;
  EXPECT_THAT(LogText(), Not(HasSubstr("Fail Dispose")));
}

TEST_F(SoundTest, ALanguageWithoutAListFallsBackAndAnUnknownSoundIsAnError) {
  // "ru" has a list of its own, where this item is toneC. "fr" has none and falls back to toneA,
  // which the item plays when no language is set.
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
  // With B loaded beforehand its request is served first, although A was asked for earlier. A's
  // clip then arrives too late, must not replace B, and goes back unplayed.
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
  // Waits until Basic has played A to its end and given it back, while the looped player is still
  // using the same clip.
  Await(Basic().Play(Item("A")->GetIdentifier()));
  AudioCapture capture;
  RunFor(2);
  EXPECT_GT(Level(capture, 1.7), 0.05f);

  looped.Play(Item("B"));
  Step(5);
  looped.Pause();
  // Pausing a looped player gives its clip back as well.
  EXPECT_FALSE(IsLoaded("B"));
}

TEST_F(SoundTest, EveryPlayerStaysSilentWhenStoppedOrRobbedOfItsSourceDuringALoad) {
  // No frame runs between the Play calls and the stop, so the clips are still on their way.
  // Destroying the sources has to be the second round, as nothing could play after it.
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
  // With the sources gone, Pause and Stop must still be harmless.
  for (const auto& player : FindComponents<kit::BaseSoundPlayer>()) {
    player->Pause();
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
  }
}

TEST_F(SoundTest, AReplacedSoundGivesItsClipBackOnceAndTheNewOneSounds) {
  // Play is called on each player's own type, while the checks go through the common base.
  const std::pair<std::string, std::function<void(Ref<kit::ISoundItem>)>> players[] = {
      {"Basic", [](auto item) { Basic().Play(item); }},
      {"Constrained",
       [](auto item) { Get<kit::ConstrainedSoundPlayer>("Constrained").Play(item); }},
      {"Faded", [](auto item) { Get<FadedSoundPlayer>("Faded").Play(item); }},
      {"Looped", [](auto item) { Get<kit::LoopedSoundPlayer>("Looped").Play(item); }}};
  for (const auto& [name, play] : players) {
    auto& player = Get<kit::BaseSoundPlayer>(name);
    started.clear();
    play(Item("A"));
    RunFor(0.2f);
    play(Item("B"));
    RunFor(0.2f);
    EXPECT_THAT(started, ElementsAre("toneA", "toneB")) << name;
    EXPECT_TRUE(player.IsPlaying()) << name;
    EXPECT_FALSE(IsLoaded("A")) << name;
    player.Stop();
    // Time for a player that does not let go of its clip in the very frame of the Stop.
    RunFor(0.5f);
    EXPECT_FALSE(IsLoaded("B")) << name;
  }
  EXPECT_THAT(LogText(), Not(HasSubstr("Fail Dispose")));
}

TEST_F(SoundTest, TwoIdentifiersOfOneClipAreForgottenTogetherAndSharedAgain) {
  auto& clips = Get<kit::AudioClipProviderAsync>("Providers");
  // Two different identifiers that lead to the same clip. One Dispose of that clip answers both
  // requests and must clear both entries.
  Ref<kit::ISoundIdentifier> item = Get<kit::RandomSoundItem>("C").GetIdentifier();
  Ref<kit::ISoundIdentifier> inSequence = Get<kit::SequenceSoundItem>("C").GetIdentifier();
  kit::SharedClip clip = Await(clips.Get(item));
  Await(clips.Get(inSequence));
  clips.Dispose(clip);

  // Neither entry is left behind to start loads that nobody gives back.
  for (const auto& identifier : {item, inSequence}) {
    kit::SharedClip again = Await(clips.Get(identifier));
    // The second request is served at once from the first one's clip.
    EXPECT_TRUE(clips.Get(identifier).IsDone());
    clips.Dispose(again);
  }
  EXPECT_THAT(LogText(), Not(HasSubstr("Fail Dispose")));
}

TEST_F(SoundTest, AStoppedSequencesLateClipLeavesTheNextSequenceSounding) {
  auto& twoItems = Get<kit::SequenceSoundItems>("BThenC");
  auto& sequenced = Get<kit::SequencedSoundPlayer>("Sequenced");
  auto& looped = Get<kit::LoopedSequencedSoundPlayer>("LoopedSequenced");
  const std::pair<kit::BaseSoundPlayer*, std::function<void(Ref<kit::SequenceSoundItems>)>>
      players[] = {{&sequenced, [&](auto items) { sequenced.Play(items); }},
                   {&looped, [&](auto items) { looped.Play(items); }}};
  for (const auto& [player, play] : players) {
    // Loads the second sequence's first clip in advance, so it can begin while the first sequence
    // still waits for toneA. This is repeated for each player, since stopping the previous one
    // gives the clip back.
    Get<SoundPreloader>("Routine").PreloadIdentifier(
        Get<kit::SequenceSoundItem>("B").GetIdentifier());
    Step(2);
    started.clear();
    AudioCapture capture;
    // The first clip of the first sequence arrives a frame after the second has begun.
    play(Three());
    play(twoItems);
    RunFor(0.4f);
    EXPECT_THAT(started, ElementsAre("toneB"));
    EXPECT_GT(Level(capture, 0.3), 0.05f);
    player->Stop();
  }
}

TEST_F(SoundTest, ACrossFadeStoppedWhileItsNextClipLoadsStaysSilent) {
  auto& player = Get<kit::CrossFadingSoundPlayer>("CrossFading");
  Ref<AudioSource> source = player.Object().GetComponentInChildren<AudioSource>();
  player.Play(Get<kit::SoundItems>("Three"));
  // Stops at the moment when the first tone has been started but the source holds no clip, which
  // is while the next one loads.
  RunUntil([&] { return started.size() == 1 && !source->Clip(); });
  player.Stop();
  AudioCapture capture;
  RunFor(1);
  EXPECT_THAT(started, ElementsAre("toneA"));
  EXPECT_EQ(Level(capture, 0.5), 0);
  EXPECT_THAT(TakeCaughtErrors(), IsEmpty());
}

TEST_F(SoundTest, ARequestBeforeTheFirstFrameWaitsForIt) {
  Ref<SceneObject> late = SceneObject::Create("Late");
  late->AddComponent<kit::SoundPlayer>();
  late->AddComponent<kit::LoopedSoundPlayer>();
  late->AddComponent<kit::SequencedSoundPlayer>();
  late->AddComponent<kit::LoopedSequencedSoundPlayer>();
  late->AddComponent<kit::CrossFadingSoundPlayer>();
  late->AddComponent<FadedSoundPlayer>();
  late->AddComponent<SoundPlayerRoutine>();
  // Until their sources are there, the players have nothing to stop.
  for (const auto& each : late->GetComponents<kit::BaseSoundPlayer>()) {
    each->Pause();
    each->Stop();
    each->StopSoundTrack("Music");
    EXPECT_FALSE(each->IsPlaying());
  }
  // Added after the loop above, and stopped before it is asked to play: the early Stop must not
  // cancel the later request, which is carried out once frames run.
  auto player = late->AddComponent<kit::ConstrainedSoundPlayer>();
  player->Stop();
  player->Play(Item("A"));
  EXPECT_FALSE(player->IsPlaying());
  RunFor(0.3f);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(SoundTest, TwentySequencedClipsSoundWithoutAGapOrACut) {
  // Over longer clips, a schedule that runs ahead of the sound would catch up with it sooner.
  for (auto [list, clip] : {std::pair{"Twenty", "toneA"}, {"TwentyLong", "midA"}}) {
    started.clear();
    AudioCapture capture;
    Await(Get<kit::SequencedSoundPlayer>("Sequenced")
              .PlaySoundItems(Get<kit::SequenceSoundItems>(list)));
    // Keeps the capture going past the last clip, so that the silence after the end can be read.
    RunFor(0.2f);
    // The sequence is scheduled 0.1 s ahead, hence the silence at 0.09 s and the sound from 0.101
    // s on.
    double end = 0.1 + 20 * Assets::Load<AudioClip>(clip)->Seconds();
    EXPECT_EQ(started.size(), 20u);
    EXPECT_EQ(Level(capture, 0.09), 0);
    // Windows of 5 ms taken every 5 ms leave no stretch unheard. ASSERT ends the test at the first
    // gap instead of reporting thousands.
    for (double at = 0.101; at < end - 0.005; at += 0.005)
      ASSERT_GT(Level(capture, at), 0.01f) << list << " " << at;
    EXPECT_EQ(Level(capture, end + 0.01), 0);
  }
}

TEST_F(SoundTest, LoopedListsGoRoundAndStartOver) {
  auto& looped = Get<kit::LoopedSequencedSoundPlayer>("LoopedSequenced");
  auto& routine = Get<SoundPlayerRoutine>("Routine");
  auto check = [&](auto& player) {
    started.clear();
    player.Play(Three());
    // The fourth start is the first clip again, so the list has gone round once. Playing it anew
    // adds the fifth, toneA from the beginning, and the two seconds after the stop show that
    // nothing follows.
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
  // Levels are shares of the undisturbed level at 5 s. They fit a first clip that ends at 10 s and
  // fades of one second: full at 8.9, half at 9.5, silent at 10, half again at 10.5.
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
  // The second Fade comes while the first has already lowered the volume. The player must return
  // to the volume from before both, 1, and not to the lowered one.
  for (int i = 0; i < 2; ++i) {
    Step(4);
    faded.Fade(0);
  }
  RunFor(0.25f);
  EXPECT_FALSE(faded.IsPlaying());
  EXPECT_EQ(faded.Object().GetComponentInChildren<AudioSource>()->Volume(), 1);

  // A sound played during a fade is neither faded nor cut off.
  faded.Play(Item("A"));
  Step(5);
  faded.Fade(0);
  Step(6);
  // Comes 6 frames into the fade, which must let go of the source and put its volume back for B.
  faded.Play(Item("B"));
  RunFor(0.3f);
  EXPECT_TRUE(faded.IsPlaying());
  EXPECT_EQ(faded.Object().GetComponentInChildren<AudioSource>()->Volume(), 1);

  // A group stop called on one player reaches the others, but only for sounds of that group. It
  // works at once: no frame runs before the check.
  Basic().StopSoundsGroup("Common");
  EXPECT_TRUE(faded.IsPlaying());
  Basic().StopSoundsGroup("Tones");
  EXPECT_FALSE(faded.IsPlaying());
}

}  // namespace
