/*
 * Checks that switching the music off is remembered in the mixer's Volume parameter, which
 * outlasts the button, so that a newly built button shows the same state.
 */
#include "games/shapes/VolumeToggle.h"
#include "support/EngineTest.h"

namespace Shapes {
namespace {

class VolumeToggleTest : public EngineTest {
 protected:
  void SetUp() override {
    UseBuiltContent();
    mixer = Assets::Load<AudioMixer>("ShapesMusic");
    Visit();
  }
  // The menu's music button, as each visit to the game makes it anew.
  void Visit() {
    LoadYaml(R"(
      - name: Music
        components: [Shapes.VolumeToggle: {mixer: ShapesMusic, onDecibels: -12, offMark: Off}]
        children: [{name: Off}]
    )");
  }
  static bool ShowsOff() { return Get("Music/Off").IsActiveSelf(); }

  std::shared_ptr<AudioMixer> mixer;
};

TEST_F(VolumeToggleTest, TheMusicStaysOffForTheNextVisitAndTheButtonShowsIt) {
  EXPECT_EQ(mixer->Parameter("Volume"), -12);
  EXPECT_FALSE(ShowsOff());
  Get<VolumeToggle>("Music").Toggle();
  EXPECT_EQ(mixer->Parameter("Volume"), AudioMixer::SilentDecibels);
  EXPECT_TRUE(ShowsOff());

  Visit();
  // Building a button again must not bring its onDecibels of -12 back over a silence the player
  // chose.
  EXPECT_EQ(mixer->Parameter("Volume"), AudioMixer::SilentDecibels);
  EXPECT_TRUE(ShowsOff());
  Get<VolumeToggle>("Music").Toggle();
  EXPECT_EQ(mixer->Parameter("Volume"), -12);
  EXPECT_FALSE(ShowsOff());

  // Anything above silence counts as on.
  mixer->SetParameter("Volume", -79.9f);
  // The mark is checked on a button built after the change, since it is building that reads the
  // mixer's level here.
  Visit();
  EXPECT_FALSE(ShowsOff());
}

}  // namespace
}  // namespace Shapes
