/*
 * Checks small shell components, partly in the built Playroom scene and partly alone: the touch
 * particles, the night skin, the tween completion helper and the choice of quality by memory.
 */
#include "engine/particles/ParticleSystem.h"
#include "shell/services/ShellTest.h"
#include "shell/services/components/NightModeSkin.h"
#include "shell/services/components/TweenExtension.h"
#include "shell/services/scenes/QualitySetter.h"

namespace {

using ShellComponentsTest = ShellTest;

TEST_F(ShellComponentsTest, AShortTapBurstsAndAHoldDoesNot) {
  LoadScene("Playroom");
  // The hold goes first, since a burst started by the short tap might still be playing when the
  // hold is checked.
  for (auto [seconds, bursts] : {std::pair{0.5f, false}, {0.05f, true}}) {
    Press({300, 300});
    RunFor(seconds);
    EXPECT_TRUE(Get<ParticleSystem>("Trail").IsPlaying());
    Release({300, 300});
    EXPECT_EQ(Get<ParticleSystem>("Burst").IsPlaying(), bursts);
  }
}

TEST_F(ShellComponentsTest, ASkinFollowsTheModeWhileItIsEnabled) {
  LoadScene("Playroom");
  Signals::Get<ModeChangedSignal>().Dispatch(Mode::night);
  Get<NightModeSkin>("Spinner").SetEnabled(false);
  // The skin is disabled by now, so it misses the change to day and the moon sprite stays.
  Signals::Get<ModeChangedSignal>().Dispatch(Mode::day);
  EXPECT_THAT(Get<UiImage>("Spinner").GetSprite()->Key(), testing::HasSubstr("moon"));
}

TEST_F(ShellComponentsTest, AutoKillReplacesTheEarlierCompletionCallback) {
  std::string called;
  Tween tween = Tweens::DelayedCall(0.1f, this, [&] { called += "old"; });
  Common::CustomTween::TweenExtension::OnCompleteWithAutoKill(tween,
                                                              {this, [&] { called += "new"; }});
  RunFor(0.2f);
  EXPECT_EQ(called, "new");
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(ShellComponentsTest, HalfAGigabyteOfMemoryIsTooLittleForHd) {
  // The limit itself still belongs to SD: 512 gives SD and 513 gives HD.
  for (auto [megabytes, quality] : {std::pair{512, "SD"}, {513, "HD"}}) {
    Device::Info().memoryMegabytes = megabytes;
    EXPECT_EQ(QualitySetter::Quality(), quality);
  }
}

}  // namespace
