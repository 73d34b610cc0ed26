/*
 * Checks a row of stars that appear one after another, each with its own clip, over a final sound.
 * SetStars supplies animators and clips, ShowStars starts the sequence and HideStars ends it,
 * while Now condenses animator states and active sound players into one line to compare as time
 * passes.
 */
#include "games/shapes/StarsView.h"
#include "kit/gamebase/IoC.h"
#include "support/EngineTest.h"

namespace Shapes {
namespace {

// 4800 samples at 48000 a second last 0.1 seconds, so a tone is over well before the next star is
// due.
std::shared_ptr<AudioClip> Tone(const char* name) {
  return AudioClip::FromSamples(name, {48000, 1, std::vector(4800, 0.25f)});
}

class StarsViewTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
      - {name: Sfx, components: [Shapes.AudioManager]}
      - name: Stars
        children:
          - {name: A, components: [Animator: {machine: {states: {Idle: {keys: {scale: 0}}, Appearance: {seconds: 0.3, keys: {scale: [0, 1]}}}}}]}
          - {name: B, components: [Animator: {machine: {states: {Idle: {keys: {scale: 0}}, Appearance: {seconds: 0.3, keys: {scale: [0, 1]}}}}}]}
          - {name: C, components: [Animator: {machine: {states: {Idle: {keys: {scale: 0}}, Appearance: {seconds: 0.3, keys: {scale: [0, 1]}}}}}]}
    )");
    // Registered under its name before the view is added, so that the view can find it from the
    // start.
    GameBase::IoC::AddInstance(Get<AudioManager>("Sfx"), "Sfx");
    view = Get("Stars").AddComponent<StarsView>();
  }
  ~StarsViewTest() override { GameBase::IoC::Init(); }

  // Each star's state, and the sounds that play, as one line.
  std::string Now() {
    std::string line;
    for (const char* star : {"A", "B", "C"}) {
      line += Get<Animator>(fmt::format("Stars/{}", star)).CurrentState().IsName("Appearance")
                  ? "*"
                  : ".";
    }
    for (SceneObject& player : Get("Sfx").Children()) {
      // A player counts as sounding while its object is active, and it bears the name of its clip.
      if (player.IsActiveSelf()) line += " " + player.Name();
    }
    return line;
  }

  Ref<StarsView> view;
};

TEST_F(StarsViewTest, StarsComeOneAPeriodApartWithTheirClipsOverTheFinalSound) {
  std::vector<Ref<Animator>> stars{&Get<Animator>("Stars/A"), &Get<Animator>("Stars/B"),
                                   &Get<Animator>("Stars/C")};
  view->SetStars(stars, {Tone("one"), Tone("two")}, Tone("final"));
  EXPECT_EQ(Now(), "...");
  view->ShowStars();
  // The final sound starts together with the first star, not after the last one.
  EXPECT_EQ(Now(), "*.. final one");
  RunFor(0.25f);
  EXPECT_EQ(Now(), "*..");
  RunFor(0.3f);
  // At 0.55 seconds the 0.1 second tone is still heard, so the second star came at about 0.45 or
  // later.
  EXPECT_EQ(Now(), "**. two");
  RunFor(0.5f);
  // Only two clips were given, so the third star appears in silence.
  EXPECT_EQ(Now(), "***");

  view->ShowStars();
  RunFor(0.6f);
  // The third star is still due at this point; running on for a second proves that hiding cancels
  // it too.
  view->HideStars();
  RunFor(1);
  EXPECT_EQ(Now(), "...");
  // Two clips have indexes 0 and 1, so 2 and -1 both lie outside and give null.
  EXPECT_EQ(view->GetAudioClip(2), nullptr);
  EXPECT_EQ(view->GetAudioClip(-1), nullptr);
}

}  // namespace
}  // namespace Shapes
