#include "games/coloring/book/Menu.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

// Five sections, two on either side of the centred one.
class MenuTest : public EngineTest {
 protected:
  MenuTest() {
    UseBuiltContent();
    UserPreferences::ColoringMenuScrollCurrentId = 0;
    LoadYaml(R"(
- name: Sounds
  components: [AudioSource, ColoringBook.SoundController: {player: .}]
- name: Row
  components:
    - ScrollInput
    - BaseScrollConfiguration: {countObjectsCreatedBeforeCurrent: 2, distanceObjectsValue: 2, isScrollInfinite: true, selfInitialize: false}
    - ColoringBook.ColoringMainScroll:
        scrollConfiguration: .
        scrollInput: .
        rootTransform: .
        shortSwipeSound: sounds/swish
        longSwipeSound: sounds/whoosh
  children:
    - name: P0
      components: &platform
        - BoxCollider
        - ColoringGamePlatform: {isLocal: true, collider: ., coloringMainScroll: .., platformAnimation: Look}
      children: &look [{name: Look, components: [ColoringBook.PlatformAnimation]}]
    - {name: P1, components: *platform, children: *look}
    - {name: P2, components: *platform, children: *look}
    - {name: P3, components: *platform, children: *look}
    - {name: P4, components: *platform, children: *look}
)");
    Scroll().Init();
    RunFor(0.7f);
  }
  static ColoringMainScroll& Scroll() { return Get<ColoringMainScroll>("Row"); }
  static Vec3 LookOf(int platform) { return Get(fmt::format("Row/P{}/Look", platform)).Position(); }
};

TEST_F(MenuTest, TheTappedSectionRisesAndItsNeighboursFlyOffToTheirSides) {
  std::vector<Vec3> before;
  for (int i = 0; i < 5; ++i) before.push_back(LookOf(i));
  Scroll().TapToPlatform(0);
  RunFor(0.55f);
  EXPECT_FLOAT_EQ(LookOf(0).y, 10);
  // The walk goes 3, 4, 0, 1, 2: the two before the tapped one go left, the two after it right.
  for (int i : {3, 4}) EXPECT_FLOAT_EQ(LookOf(i).x, before[i].x - 15) << i;
  for (int i : {1, 2}) EXPECT_FLOAT_EQ(LookOf(i).x, before[i].x + 15) << i;
  for (int i : {1, 2, 3, 4}) EXPECT_FLOAT_EQ(LookOf(i).y, 0) << i;

  // Shown again, each comes back to its place on the row.
  Scroll().Init();
  RunFor(0.55f);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(LookOf(i).x, before[i].x, 1e-4f) << i;
    EXPECT_NEAR(LookOf(i).y, before[i].y, 1e-4f) << i;
  }
}

// The tapped section went deaf to taps as it opened; shown again, it hears them, and the others'
// colliders are left as they were.
TEST_F(MenuTest, TheCentredSectionTakesTapsAgainWhenTheRowIsShownAgain) {
  auto collider = [](int platform) -> Collider& {
    return Get<Collider>(fmt::format("Row/P{}", platform));
  };
  Scroll().TapToPlatform(0);
  collider(0).SetEnabled(false);
  collider(3).SetEnabled(false);
  RunFor(1);
  Scroll().Init();
  EXPECT_TRUE(collider(0).IsEnabled());
  EXPECT_FALSE(collider(3).IsEnabled());
  for (int i : {1, 2, 4}) EXPECT_TRUE(collider(i).IsEnabled()) << i;
}

// By how far the finger went in the last frame before it lifted.
TEST_F(MenuTest, ASlowEndOfASwipePlaysTheShortSoundAtHalfVolume) {
  struct Case {
    float lastMove;
    const char* sound;
    float volume;
  };
  for (Case c : {Case{1.5f, "sounds/swish", 0.5f}, Case{2.5f, "sounds/whoosh", 1}}) {
    auto& input = Get<VelmoCore::Scroll::ScrollInput>("Row");
    input.BeginScrollHandler(Vec2{0, 0});
    input.ContinueScrollHandler(Vec2{-3, 0});
    Step();
    input.ContinueScrollHandler(Vec2{-3 - c.lastMove, 0});
    Step();
    input.EndScrollHandler(Vec2{-3 - c.lastMove, 0});
    AudioSource& player = Get<AudioSource>("Sounds");
    EXPECT_EQ(player.Clip(), Assets::Load<AudioClip>(c.sound)) << c.lastMove;
    EXPECT_FLOAT_EQ(player.Volume(), c.volume) << c.lastMove;
    RunFor(1);
  }
}

using SelectionTest = EngineTest;

// The way back takes taps once it has grown in, clicks, and leads back once however often it is
// tapped.
TEST_F(SelectionTest, TheWayBackClicksAndLeadsBackOnceItHasGrownIn) {
  UseBuiltContent();
  LoadYaml(R"(
- name: Sounds
  components: [AudioSource, ColoringBook.SoundController: {player: ., defaultTapSound: sounds/click}]
- name: Selection
  components: [ColoringBook.SelectionPagesController: {sections: [Pages], backButton: Back}]
  children:
    - {name: Back}
    - name: Pages
      components: [ColoringBook.SectionOfPages: {pagesContainer: .}]
      children: [{name: A, components: [ColoringBook.IconButtonController]}]
)");
  Step();
  auto& selection = Get<SelectionPagesController>("Selection");
  auto& player = Get<AudioSource>("Sounds");
  selection.ShowSections(0);
  RunFor(0.3f);
  selection.OnTapBackButton();
  Step();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(Get("Selection/Back").LocalScale().x, 0);

  RunFor(1);
  selection.OnTapBackButton();
  Step();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Clip(), Assets::Load<AudioClip>("sounds/click"));
  player.Stop();
  selection.OnTapBackButton();
  Step();
  EXPECT_FALSE(player.IsPlaying());
  RunFor(0.7f);
  EXPECT_FALSE(Get("Selection/Pages").IsActive());
}

using PlatformLookTest = EngineTest;

// A platform's glitter stops coming while the platform is off, and comes back at its own rate.
TEST_F(PlatformLookTest, AHiddenSectionStopsItsGlitterAndAShownOneGetsItsOwnRateBack) {
  LoadYaml(R"(
- name: Look
  components: [ColoringBook.PlatformAnimation: {particles: [Glitter, Dust]}]
  children:
    - {name: Glitter, components: [ParticleSystem: {rate: 5}]}
    - {name: Dust, components: [ParticleSystem: {rate: 2}]}
)");
  Step();
  SceneObject& look = Get("Look");
  for (bool shown : {false, true, false, true}) {
    look.SetActive(shown);
    Step();
    EXPECT_FLOAT_EQ(Get<ParticleSystem>("Look/Glitter").rate, shown ? 5 : 0) << shown;
    EXPECT_FLOAT_EQ(Get<ParticleSystem>("Look/Dust").rate, shown ? 2 : 0) << shown;
  }
}

// The platform's animator hears whether it is on.
TEST_F(PlatformLookTest, TheAnimatorPlaysWhileTheSectionIsOnAndRestsWhileItIsOff) {
  LoadYaml(R"(
- name: Look
  components:
    - Animator:
        machine:
          parameters: {IsAnimationFinished: bool}
          states:
            Still: {to: {Pulse: IsAnimationFinished}}
            Pulse: {seconds: 1, loop: true, randomPhase: false, waves: {Title:scale: 0.5}, to: {Still: not IsAnimationFinished}}
    - ColoringBook.PlatformAnimation: {animator: .}
  children: [{name: Title}]
)");
  RunFor(0.45f);
  auto& animator = Get<Animator>("Look");
  EXPECT_TRUE(animator.CurrentState().IsName("Pulse"));
  EXPECT_GT(Get("Look/Title").LocalScale().x, 1.1f);

  Get<PlatformAnimation>("Look").SetPlatformState(false);
  RunFor(0.3f);
  EXPECT_TRUE(animator.CurrentState().IsName("Still"));
  EXPECT_FLOAT_EQ(Get("Look/Title").LocalScale().x, 1);
}

// Its decorations settle and move again without the glitter or the animator hearing of it.
TEST_F(PlatformLookTest, ChangingTheAnimationStateMovesOnlyTheDecorations) {
  LoadYaml(R"(
- name: Look
  components: [ColoringBook.PlatformAnimation: {particles: [Glitter], flyingObjects: [Card], duration: [1, 1], offsetY: [1, 1]}]
  children:
    - {name: Glitter, components: [ParticleSystem: {rate: 5}]}
    - {name: Card}
)");
  RunFor(0.5f);
  EXPECT_GT(Get("Look/Card").LocalPosition().y, 0.2f);
  auto& look = Get<PlatformAnimation>("Look");
  look.ChangeAnimationState(false);
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(Get("Look/Card").LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(Get<ParticleSystem>("Look/Glitter").rate, 5);
  look.ChangeAnimationState(true);
  RunFor(0.5f);
  EXPECT_GT(Get("Look/Card").LocalPosition().y, 0.2f);
}

}  // namespace
