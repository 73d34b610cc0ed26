/*
 * Plays clips built in memory through a Shapes.AudioManager and checks which player serves them,
 * how loud they are and when they end. The tests let engine time run with RunFor, then read
 * ActiveCount and PooledCount to see whether a player is still in use or back in the pool.
 */
#include "games/shapes/engine/Audio.h"
#include "support/EngineTest.h"

namespace Shapes {
namespace {

// One channel at 48000 samples a second, so 0.2 s gives 9600 samples, all at 0.25.
std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
  return AudioClip::FromSamples(
      name, {48000, 1, std::vector(static_cast<size_t>(48000 * seconds), 0.25f)});
}

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
      - {name: Sfx, components: [Shapes.AudioManager]}
    )");
    sfx = &Get<AudioManager>("Sfx");
  }

  AudioManager* sfx = nullptr;
};

TEST_F(AudioTest, AFinishedSoundsPlayerServesTheNextSound) {
  auto pop = Tone("pop", 0.2f);
  AudioPlayer* first = sfx->Play(pop);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Object().Name(), "pop");
  EXPECT_EQ(sfx->ActiveCount(), 1u);
  RunFor(0.4f);
  EXPECT_EQ(sfx->ActiveCount(), 0u);
  EXPECT_EQ(sfx->PooledCount(), 1u);
  EXPECT_FALSE(first->Object().IsActiveSelf());

  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(sfx->Play(pop), first);
    RunFor(0.4f);
  }
  // Six plays one after another leave a single child, so the pooled player was reused each time.
  EXPECT_EQ(sfx->Object().Children().size(), 1u);
  EXPECT_EQ(sfx->Play(nullptr), nullptr);
}

TEST_F(AudioTest, ASingleSoundIsNotPlayedTwiceAtOnce) {
  auto hello = Tone("hello", 0.2f);
  AudioPlayer* player = sfx->PlaySingle(hello, true);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->GetState(), AudioPlayer::State::Normal);
  EXPECT_EQ(sfx->PlaySingle(hello), nullptr);
  // It never loops, so it ends, and may come again.
  RunFor(0.4f);
  EXPECT_NE(sfx->PlaySingle(hello), nullptr);
}

TEST_F(AudioTest, AManagersVolumeIsKeptInHundredthsCutTowardsZero) {
  // In float, 0.53 times 100 comes to just under 53 and is cut to 52, while 0.7 times 100 rounds
  // to exactly 70.
  for (auto [written, read] : {std::pair{70, 70}, {53, 52}, {59, 58}, {100, 100}, {0, 0}}) {
    sfx->SetIntVolume(written);
    EXPECT_EQ(sfx->IntVolume(), read) << written;
  }
  sfx->SetVolume(1.5f);
  EXPECT_EQ(sfx->Volume(), 1.f);
}

TEST_F(AudioTest, APausedManagerStartsItsSoundsPaused) {
  sfx->Pause();
  AudioPlayer* player = sfx->Play(Tone("tick", 1));
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->IsPaused());
  RunFor(0.2f);
  // A paused sound has not ended.
  EXPECT_EQ(sfx->ActiveCount(), 1u);
  sfx->Continue();
  EXPECT_FALSE(player->IsPaused());
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(AudioTest, AFadingSoundIsHalfAsLoudHalfwayAndThenGoesBackToThePool) {
  sfx->SetVolume(0.8f);
  AudioPlayer* player = sfx->Play(Tone("hum", 5), true);
  auto& source = *player->Object().GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
  player->FadeOut(2);
  RunFor(1);
  EXPECT_NEAR(source.Volume(), 0.4f, 0.02f);
  // 2.05 s in all is past the 2 s fade but short of the 5 s clip, so it is the fade that ends the
  // sound.
  RunFor(1.05f);
  EXPECT_EQ(sfx->ActiveCount(), 0u);
  EXPECT_EQ(sfx->PooledCount(), 1u);
}

TEST_F(AudioTest, AnotherManagersPlayerIsRefused) {
  LoadYaml(R"(
    - {name: Sfx, components: [Shapes.AudioManager]}
    - {name: Voice, components: [Shapes.AudioManager]}
  )");
  AudioPlayer* player = Get<AudioManager>("Voice").Play(Tone("word", 1));
  ASSERT_TRUE(player);
  // The player came from Voice, so Sfx must answer false.
  EXPECT_FALSE(Get<AudioManager>("Sfx").Free(*player));
}

}  // namespace
}  // namespace Shapes
