/*
 * Checks which clips are heard, and from which sources, when sounds are pooled, played by category
 * or asked of a player that lacks a source. The tests request sounds, let app time pass so that
 * they end or their delays run out, and then compare the names heard since the last look.
 */
#include "shell/services/ShellTest.h"
#include "shell/services/screens/UIController.h"
#include "shell/services/sound/AudioPooling.h"
#include "shell/services/sound/PositionalSounds.h"
#include "shell/services/sound/SoundsPlayer.h"

using namespace Common::Audio;
using Fenra::Common::SoundsPlayer;

namespace {

using SoundsTest = ShellTest;

TEST_F(SoundsTest, ThePoolGrowsOnlyWhileAllItsSourcesPlay) {
  LoadYaml("- template: ShellServices");
  auto pop = Assets::Load<AudioClip>("pop");
  // None of the eleven has ended when the next begins, so each needs a source of its own.
  for (int i = 0; i < 11; ++i) SoundsPlayer::Instance->PlaySoundOneShot(pop, Vec3(), 70);
  SceneObject& pool = AudioPooling::Instance()->Object();
  EXPECT_EQ(pool.ChildCount(), 11);

  // After two seconds the first source is free again. It is moved to the new place and no twelfth
  // is made.
  RunFor(2);
  SoundsPlayer::Instance->PlaySoundOneShot(pop, {3, 4, 0}, 1.7f, 20);
  EXPECT_EQ(pool.ChildCount(), 11);
  EXPECT_THAT(pool.Child(0)->Position(), IsNear(Vec3(3, 4, 0)));

  Signals::Get<SoundSignals::FadeAllSoundsSignal>().Dispatch(true, 0.5f);
  RunFor(0.6f);
  // The last source took no part in the second sound, yet the fade must reach it as well.
  EXPECT_EQ(pool.Child(10)->GetComponent<AudioSource>()->Volume(), 0);
}

TEST_F(SoundsTest, CategoriesPlayInTurnAndKeepOneDelayedSoundPending) {
  LoadYaml(R"(
- template: ShellServices
- name: Cow
  components:
    - PassiveObjectSound:
        audioClipCategories:
          - {audioClips: [pop, drop, boing]}
          - {audioClips: [open, close], useDelay: true, delay: 0.5}
          - {audioClips: [chime], useDelay: true, delay: 0.5}
          - {audioClips: [pop, drop], counter: 5}
)");
  // All cases use the same component, so each goes on where the last one stopped. A category wraps
  // round after its last clip. Of two requests for category 1 only one is heard, and the next
  // gives "close", so the dropped one used up no turn. In {1, 2} the later request replaces the
  // pending one. A counter of 5 with two clips starts at the first, and ids 4 and -1 lie outside
  // the four categories.
  const std::pair<std::vector<int>, Names> cases[] = {
      {{0, 0, 0, 0}, {"pop", "drop", "boing", "pop"}},
      {{1, 1}, {"open"}},
      {{1}, {"close"}},
      {{1, 2}, {"chime"}},
      {{3, 3}, {"pop", "drop"}},
      {{4, -1}, {}},
  };
  for (const auto& [requests, heard] : cases) {
    for (int id : requests) Get<PassiveObjectSound>("Cow").PlaySound(id);
    // Longer than the delay of 0.5, so a pending sound is heard in its own case and not in the
    // next.
    RunFor(1);
    EXPECT_EQ(TakeHeard(), heard);
  }
  EXPECT_THAT(LogText(), testing::HasSubstr("Animation Event for: Cow"));
}

TEST_F(SoundsTest, APlayerWithoutASourceOfItsOwnStaysSilentAndStillKnowsItIsMuted) {
  LoadYaml("- {name: Bare, components: [Fenra.Common.SoundsPlayer]}");
  SoundsPlayer::Instance->PlaySoundOneShot(Assets::Load<AudioClip>("pop"));
  SoundsPlayer::Instance->FadeAudioSource(true, 0.1f);
  SoundsPlayer::Instance->StopPlaying();
  RunFor(0.2f);
  // The mute state follows the fade request even though there is no source to fade.
  EXPECT_TRUE(SoundsPlayer::Instance->IsMuted);
  EXPECT_EQ(TakeHeard(), Names{});
}

TEST_F(SoundsTest, TheMenuStillClicksAfterAGameWithASoundPlayerOfItsOwn) {
  // No services are loaded yet, so this click must pass in silence: the single "click" at the end
  // belongs to the last call.
  UIController::PlayClickSound();
  LoadYaml("- template: ShellServices");
  // The services outlive the game's scene, so their player is there to take over again once the
  // game's own player is gone.
  Get("ShellServices").KeepAcrossScenes();
  LoadYaml("- {name: Game, components: [AudioSource, Fenra.Common.SoundsPlayer]}");
  EXPECT_EQ(SoundsPlayer::Instance->Object().Name(), "Game");
  LoadYaml("- name: Menu");
  UIController::PlayClickSound();
  EXPECT_EQ(TakeHeard(), Names{"click"});
}

}  // namespace
