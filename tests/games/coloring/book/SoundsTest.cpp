/*
 * Checks how a painting tool's sound and the background music drive their audio sources. A tool
 * first hands its clip, its way of playing and its volume to the shared drag sound, which then
 * either loops and fades with the stroke or plays once for a tap. The music test plays clips to
 * their ends and watches which one follows.
 */
#include <cmath>

#include "games/coloring/book/Sounds.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

class SoundsTest : public EngineTest {
 protected:
  SoundsTest() {
    UseBuiltContent();
    LoadYaml(R"(
- name: Paint
  components: [AudioSource, ColoringBook.PaintingSoundOfDrag: {soundOfPaint: .}]
- name: Music
  components:
    - AudioSource
    - ColoringBook.RandomPlayingMusic: {music: ., audioClips: [sounds/click, sounds/pop, sounds/whoosh]}
)");
  }
  static PaintingSoundOfDrag& Drag() { return Get<PaintingSoundOfDrag>("Paint"); }
  static AudioSource& Source() { return Get<AudioSource>("Paint"); }
  void Tool(bool onTap) {
    Sounding{Drag(), Assets::Load<AudioClip>("sounds/whoosh"), onTap, 0.5f}.ChangeToMySound();
  }
};

TEST_F(SoundsTest, APaintingSoundFadesInWhilePaintingAndOutAfter) {
  Tool(false);
  Drag().SoundPlay();
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_TRUE(Source().Loops());
  EXPECT_EQ(Source().Volume(), 0);
  Step(30);
  EXPECT_FLOAT_EQ(Source().Volume(), 0.5f);
  // A second call during the same stroke must not start the fade again from zero.
  Drag().SoundPlay();
  EXPECT_FLOAT_EQ(Source().Volume(), 0.5f);
  Drag().EndSoundOnDrag();
  // Ten steps in, the fade out is still running; the source stops only when it has finished.
  Step(10);
  EXPECT_TRUE(Source().IsPlaying());
  Step(20);
  EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(SoundsTest, AToolThatPlaysOnTapPlaysOnceATapAndNeverLoops) {
  Tool(true);
  Drag().SoundPlay();
  EXPECT_FALSE(Source().IsPlaying());
  Drag().OnClick();
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_FALSE(Source().Loops());
  EXPECT_FLOAT_EQ(Source().Volume(), 0.5f);
  // The end of a stroke does not cut off a sound that a tap started.
  Drag().EndSoundOnDrag();
  EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(SoundsTest, TheTunesFollowOneAnotherRoundFromOneDrawnAtRandom) {
  Step();
  auto& music = Get<RandomPlayingMusic>("Music");
  auto& source = Get<AudioSource>("Music");
  int first = music.Current();
  const char* keys[] = {"sounds/click", "sounds/pop", "sounds/whoosh"};
  for (int played = 0; played < 4; ++played) {
    // The remainder lets the check hold whether the index wraps or goes on counting: from 2, the
    // next tune is 3 % 3 = 0.
    EXPECT_EQ(music.Current() % 3, (first + played) % 3);
    EXPECT_EQ(source.Clip(), Assets::Load<AudioClip>(keys[(first + played) % 3]));
    // The clip's length is rounded up to whole steps, with one more for the next tune to start:
    // 0.51 seconds is 30.6 steps, so 32 are run.
    Step(static_cast<int>(std::ceil(source.Clip()->Seconds() * 60)) + 1);
  }
}

}  // namespace
