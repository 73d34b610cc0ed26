/*
 * Tests the magic that wands set off in the hall. The first fixture builds a small scene from YAML
 * and sends the start and end signals by hand, so that one balloon, frog, firework or door can be
 * timed alone. The second loads the built game, selects wands as the child would, and counts what
 * the hall draws. Both rely on simulated time, so a check depends on the seconds run before it.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/view/Camera.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/LoadingScreen.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/hub/MenuTouchableFrog.h"
#include "games/spellnook/scrollmenu/Elements.h"
#include "support/EngineTest.h"

namespace {

using namespace Spellnook;
using Spellnook::Gameplay::Menu::MenuTouchableFrog;

// A floor from y -5 to -2, and whatever creature or effect a test adds above it.
class HallMagicTest : public EngineTest {
 protected:
  // The extra objects are appended to the same YAML list, so their text must keep the indentation
  // of the entries here.
  void Load(std::string_view things) {
    LoadYaml(std::string(R"(
      - name: Camera
        tag: MainCamera
        position: [0, 0, -10]
        components: [Camera: {size: 5}, ColliderRaycaster, EventSystem, SpellnookMainCamera]
      - name: Game
        components: [SpellnookScenesManager]
      - name: Floor
        position: [0, -3.5]
        components: [BoxCollider: {size: [40, 3]}, Ground]
    )") + std::string(things));
    Step(2);
  }
  static bool Shown(std::string_view path) { return Get(path).IsActive(); }
  static bool Touchable(std::string_view path) { return Get<Collider>(path).IsEnabled(); }
  static bool Playing(std::string_view path) {
    return Shown(path) && Get<ParticleSystem>(path).IsPlaying();
  }
  static Vec2 OnScreen(std::string_view path) {
    return Camera::Main()->WorldToScreen(Get(path).Position());
  }
  // The small scenes have no hero to finish an animation, so the tests send this signal in its
  // place.
  static void EndReaction() { Signals::Get<HeroAnimationEndSignal>().Dispatch(); }
};

// Equal minimum and maximum values take the chance out of the flight: it climbs 6 units in 4 s,
// from y -2 to 4.
constexpr std::string_view Balloon = R"(
      - name: Balloon
        position: [0, -2]
        components:
          - CircleCollider: {radius: 0.8}
          - EventTrigger: {Click: [call: MenuTouchableBalloon.OnTapAction]}
          - MenuTouchableBalloon:
              {collider: ., minMaxAnimationDurationY: [4, 4], minMaxAnimationDurationX: [1, 1], distanceY: 6,
               minMaxDistanceX: [0.5, 0.5], particles: [Confetti]}
        children:
          - {name: Confetti, components: [ParticleSystem: {autoPlay: false, loop: false, burst: 5}]}
)";

TEST_F(HallMagicTest, ABalloonPopsAtTheTopUntappedAndATapPopsItOnceOnTheWay) {
  Load(Balloon);
  EXPECT_FALSE(Shown("Balloon"));
  Signals::Get<MagicWandEnableBalloonsSignal>().Dispatch();
  // At 3.5 s of the 4 s climb it can still be tapped and has not popped; the next 0.6 s carry it
  // past the top.
  RunFor(3.5f);
  EXPECT_TRUE(Touchable("Balloon"));
  EXPECT_FALSE(Shown("Balloon/Confetti"));
  RunFor(0.6f);
  EXPECT_NEAR(Get("Balloon").Position().y, 4, 1e-3);
  EXPECT_FALSE(Touchable("Balloon"));
  EXPECT_TRUE(Playing("Balloon/Confetti"));

  // A new wand brings it back from where it stood; tapped halfway it pops and rises on.
  EndReaction();
  RunFor(0.3f);
  EXPECT_FALSE(Shown("Balloon"));
  Signals::Get<MagicWandEnableBalloonsSignal>().Dispatch();
  // Read without a step in between, so the signal itself has to put the balloon back at its start.
  EXPECT_NEAR(Get("Balloon").Position().y, -2, 1e-3);
  EXPECT_FALSE(Shown("Balloon/Confetti"));
  RunFor(1);
  Tap(OnScreen("Balloon"));
  EXPECT_TRUE(Playing("Balloon/Confetti"));
  EXPECT_FALSE(Touchable("Balloon"));
  float y = Get("Balloon").Position().y;
  RunFor(1);
  // The climb averages 6 / 4 = 1.5 units a second, so a gain of over 1 shows that the pop did not
  // stop it.
  EXPECT_GT(Get("Balloon").Position().y, y + 1);
}

TEST_F(HallMagicTest, TheEndOfTheReactionTakesAShownCreatureAwayAMomentLater) {
  Load(Balloon);
  // Hidden, it has nothing to take away.
  EndReaction();
  RunFor(0.3f);
  EXPECT_FALSE(Shown("Balloon"));
  Signals::Get<MagicWandEnableBalloonsSignal>().Dispatch();
  RunFor(1);
  EndReaction();
  RunFor(0.1f);
  EXPECT_TRUE(Shown("Balloon"));
  // Now 0.25 s after the signal. With the check at 0.1 s this brackets the delay before hiding,
  // and it is why other tests wait 0.3 s.
  RunFor(0.15f);
  EXPECT_FALSE(Shown("Balloon"));
  // Nothing of it goes on moving meanwhile.
  float y = Get("Balloon").Position().y;
  RunFor(1);
  // Exact equality is meant: a movement still running on the hidden balloon would change y within
  // the second.
  EXPECT_EQ(Get("Balloon").Position().y, y);
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

// The path's three points lie 4 apart, at x -4, 0 and 4, which lets the hop test turn a position
// into a point's index.
constexpr std::string_view Frog = R"(
      - name: Frog
        components:
          - SortingGroup
          - MenuTouchableFrog: {sortingGroup: ., frog: Body, pathLines: [Path], tapPositionY: 12}
        children:
          - {name: Body, components: [CircleCollider: {radius: 0.6}]}
          - {name: Path, components: [LineRenderer: {points: [[-4, -3], [0, -3], [4, -3]]}]}
)";

TEST_F(HallMagicTest, AFrogHopsToEachEndOfItsPathOnceMoreAndTurnsBack) {
  Load(Frog);
  Signals::Get<MagicWandEnableFrogsSignal>().Dispatch();
  RunFor(1.1f);
  auto& frog = Get<MenuTouchableFrog>("Frog");
  std::vector<int> points;
  // Each hop is over within 1.05 s. x / 4 + 1 turns -4, 0 and 4 into 0, 1 and 2, so the repeated 2
  // and 0 in the expected list are the extra hop on the spot at either end before the frog turns
  // back.
  for (int hop = 0; hop < 7; ++hop) {
    frog.StartAnimation();
    RunFor(1.05f);
    points.push_back(static_cast<int>(std::lround(Get("Frog/Body").Position().x / 4 + 1)));
  }
  EXPECT_EQ(points, (std::vector<int>{1, 2, 2, 1, 0, 0, 1}));
  EXPECT_FALSE(Shown("Frog/Path"));

  // Tapped, it leaps out of the hall.
  frog.OnTapAction();
  // The leap is started by hand here. It moves the root object to tapPositionY, 12, while the hops
  // above were read from the body.
  frog.JumpOnTap();
  RunFor(2.1f);
  EXPECT_NEAR(Get("Frog").Position().y, 12, 1e-3);
}

TEST_F(HallMagicTest, AFrogLowerOnTheFloorIsLargerAndDrawnInFront) {
  Load(Frog);
  auto& frog = Get<MenuTouchableFrog>("Frog");
  struct Case {
    float y, scale;
    int order;
  };
  // Between the floor's edges, y -2 and -5, the expected values grow with depth: y -3.5 is
  // halfway, so the scale is 1 + 0.5 / 2 = 1.25 and the order 50 + 50 / 2 = 75. Beyond either
  // edge, at -1 and -6, they stay at the edge's values.
  for (Case c : {Case{-1, 1, 50}, Case{-2, 1, 50}, Case{-3.5f, 1.25f, 75}, Case{-5, 1.5f, 100},
                 Case{-6, 1.5f, 100}}) {
    Get("Frog/Body").SetPosition({0, c.y, 0});
    // Called directly with no step after the body is moved, so the result depends on the given y
    // alone.
    frog.UpdateFrog();
    EXPECT_NEAR(Get("Frog/Body").LocalScale().x, c.scale, 1e-4) << c.y;
    EXPECT_EQ(Get<SortingGroup>("Frog").Order(), c.order) << c.y;
  }
}

// With both delays at 0.5 s the three rockets are due at 0.5, 1 and 1.5 s. They share one particle
// system, whose life of 0.1 s lets each burn out before the next. The tap's burst lives 2 s, so it
// is still playing when checked.
constexpr std::string_view Fireworks = R"(
      - name: Fireworks
        components:
          - MenuFireworks: {effectEnabledNumber: 3, minMaxStartDelay: [0.5, 0.5], fireworkParticles: [Rocket]}
        children:
          - {name: Rocket, components: [ParticleSystem: {autoPlay: false, loop: false, burst: 5, life: 0.1}]}
      - name: TapFireworks
        components: [MenuFireworkOnTouch: {fireworkParticles: [Burst]}]
        children:
          - {name: Burst, components: [ParticleSystem: {autoPlay: false, loop: false, burst: 5, life: 2}]}
)";

TEST_F(HallMagicTest, RocketsGoUpOneAfterAnotherEvenPastTheEndOfTheReaction) {
  Load(Fireworks);
  Signals::Get<MagicWandEnableFireworksSignal>().Dispatch();
  RunFor(0.45f);
  EXPECT_FALSE(Shown("Fireworks/Rocket"));
  RunFor(0.1f);
  EXPECT_TRUE(Playing("Fireworks/Rocket"));
  // Sent at 0.55 s, after the first rocket. The check at 0.85 s falls between the first burning
  // out and the second at 1 s, so nothing shows.
  EndReaction();
  RunFor(0.3f);
  EXPECT_FALSE(Shown("Fireworks/Rocket"));
  // The third, due at 1.5 s, still goes up.
  RunFor(0.7f);
  EXPECT_TRUE(Playing("Fireworks/Rocket"));
}

TEST_F(HallMagicTest, OnlyAQuickTapBurstsAFireworkWhereTheFingerWasLifted) {
  Load(Fireworks);
  Signals::Get<MagicWandEnableFireworksSignal>().Dispatch();
  Step();
  Vec2 at = Camera::Main()->WorldToScreen({3, 1, 0});
  Press(at);
  // Holding for 0.3 s is too long to count as a tap; the second press lasts just two steps.
  RunFor(0.3f);
  Release(at);
  Step();
  EXPECT_FALSE(Shown("TapFireworks/Burst"));
  Press(at);
  Step(2);
  Release(at);
  Step();
  EXPECT_TRUE(Playing("TapFireworks/Burst"));
  EXPECT_NEAR(Get("TapFireworks").Position().x, 3, 0.05f);
  // Once the magic is over, taps burst nothing.
  Get("TapFireworks/Burst").SetActive(false);
  // The burst was hidden by hand first, as its 2 s life could otherwise pass for a new one after
  // this tap.
  EndReaction();
  Tap(at);
  Step();
  EXPECT_FALSE(Shown("TapFireworks/Burst"));
}

// A switched-off door does not hear the signal, and switching it on again does not catch up: its
// collider stays disabled until the next signal with true.
TEST_F(HallMagicTest, ADoorMissesTheEndOfTheMagicWhileItIsSwitchedOff) {
  Load(R"(
      - name: Door
        components: [BoxCollider: {size: [3, 5]}, ColliderDisabler]
  )");
  Signals::Get<ToggleDoorsStateSignal>().Dispatch(false);
  EXPECT_FALSE(Touchable("Door"));
  Get("Door").SetActive(false);
  Signals::Get<ToggleDoorsStateSignal>().Dispatch(true);
  Get("Door").SetActive(true);
  EXPECT_FALSE(Touchable("Door"));
  Signals::Get<ToggleDoorsStateSignal>().Dispatch(true);
  EXPECT_TRUE(Touchable("Door"));
}

// The school itself, with the wands that the child holds.
class HallWandsTest : public EngineTest {
 protected:
  HallWandsTest() {
    UseBuiltContent();
    GameDataPrefs::SetHasShownStartScene(true);
  }
  static SpellnookScenesManager& Scenes() { return *SpellnookScenesManager::Instance; }
  // Waits for the switch and then for the loading effect to clear, with 0.1 s to spare. A failed
  // ASSERT returns from this helper only, so the calling test goes on.
  void GoTo(SceneName place) {
    Scenes().LoadScene(place);
    ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
    RunFor(LoadingScreen::Instance->EffectDuration() + 0.1f);
  }
  void Enter() {
    LoadScene("Spellnook");
    ASSERT_TRUE(RunUntil([] { return Scenes().CurrentSceneName() == SceneName::Menu; }));
    ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
    Step(2);
  }
  // The count is raised before the element is selected, so the child owns the wand being waved.
  // "RedWand" becomes "MagicWandRedWand", which names both the saved count and the element in the
  // panel's row.
  void Wave(std::string_view wand) {
    std::string name = "MagicWand" + std::string(wand);
    GameDataPrefs::AddCountByUniqueName(name, 1);
    Signals::Get<SelectElementOnTapSignal>().Dispatch(&Get<BaseElement>("Panel/Row/" + name));
  }
  // Each door's tap area.
  static std::vector<bool> Doors() {
    std::vector<bool> answers;
    for (const char* door : {"Door.Crystals", "Door.Potions", "Door.Dressing", "Door.MagicWands",
                             "Door.FlightOnBroom"})
      answers.push_back(Get<Collider>(door).IsEnabled());
    return answers;
  }
  // How many pictures and effects of the wands' magic show in the hall.
  static int MagicShown() { return Drawn(Get("Menu(Clone)/Magic")); }
  // Walks the tree and adds 1 for each object with an enabled renderer. An inactive object cuts
  // off its whole branch, while one with a disabled or absent renderer adds 0 and its children are
  // still counted.
  static int Drawn(const SceneObject& object) {
    if (!object.IsActive()) return 0;
    Ref<Renderer> renderer = object.GetComponent<Renderer>();
    int drawn = renderer && renderer->IsEnabled();
    // Sparks that have burnt out show nothing.
    if (Ref<ParticleSystem> sparks = object.GetComponent<ParticleSystem>())
      drawn = drawn && sparks->HasLife();
    for (const SceneObject& child : object.Children()) drawn += Drawn(child);
    return drawn;
  }
  static bool HoldsAWand() {
    for (const SceneObject& wand : Get("Hero/Body/ArmR/Hand/Wands").Children())
      if (wand.IsActive()) return true;
    return false;
  }
};

TEST_F(HallWandsTest, EachWandFillsTheHallWhileTheDoorsRestAndTakesItAllAwayAfter) {
  Enter();
  const std::vector<bool> open(5, true), shut(5, false);
  for (const char* wand :
       {"RedWand", "Orange", "Yellow", "Green", "Cyan", "Blue", "Purple", "Pink"}) {
    SCOPED_TRACE(wand);
    Wave(wand);
    RunFor(2.5f);
    EXPECT_TRUE(HoldsAWand());
    EXPECT_EQ(Doors(), shut);
    EXPECT_GT(MagicShown(), 0);
    // The doors opening again marks the end of the reaction, with 12 as the limit of the wait. The
    // 0.3 s after it cover the short delay before creatures hide.
    ASSERT_TRUE(RunUntil([&] { return Doors() == open; }, 12));
    RunFor(0.3f);
    // Rockets due after the end of the reaction still go up, by chance of their random pauses,
    // and then go too.
    if (std::string_view(wand) == "RedWand") RunUntil([] { return MagicShown() == 0; }, 4);
    EXPECT_EQ(MagicShown(), 0);
    EXPECT_FALSE(HoldsAWand());
  }
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

TEST_F(HallWandsTest, LeavingInTheMiddleOfTheMagicLeavesNothingOfItAndTheNextVisitPlaysAlike) {
  Enter();
  Wave("Pink");
  RunFor(2);
  ASSERT_GT(MagicShown(), 0);
  // Leaves 2 s into Pink's magic, and the test sends no end signal itself. Coming back must still
  // find the doors open, the hand empty and nothing drawn.
  GoTo(SceneName::Crystals);
  GoTo(SceneName::Menu);
  EXPECT_EQ(MagicShown(), 0);
  EXPECT_EQ(Doors(), std::vector<bool>(5, true));
  EXPECT_FALSE(HoldsAWand());
  Wave("Purple");
  RunFor(2);
  EXPECT_GT(MagicShown(), 0);
  EXPECT_EQ(Doors(), std::vector<bool>(5, false));

  // Home in the middle of it, then a second visit.
  Enter();
  // Purple's magic was running when the scene was loaded again, so a count of 0 shows that none of
  // it carried over.
  EXPECT_EQ(MagicShown(), 0);
  Wave("Green");
  RunFor(2);
  EXPECT_GT(MagicShown(), 0);
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

}  // namespace
