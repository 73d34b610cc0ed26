#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"
#include "games/spellnook/sounds/Sounds.h"
#include "shell/services/screens/UIController.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenConfiguration.h"
#include "ui/screens/ScreenController.h"
#include "ui/screens/ScreenSignals.h"

namespace {

using namespace Spellnook;
using testing::Contains;
using testing::Not;
using VelmoCore::UI::ScreenInternalID;

// The game as the ring opens it, its hall in place.
class SpellnookGameSoundsTest : public EngineTest {
 protected:
  SpellnookGameSoundsTest() {
    UseBuiltContent();
    GameDataPrefs::SetHasShownStartScene(true);
    LoadScene("Spellnook");
    Audio::Started().Add(this, [this](const AudioClip& clip) { started.push_back(clip.Name()); });
    EXPECT_TRUE(RunUntil([] { return Scenes().CurrentSceneName() == SceneName::Menu; }));
    Idle();
    Step(2);
  }
  static SpellnookScenesManager& Scenes() { return *SpellnookScenesManager::Instance; }
  void Idle() {
    EXPECT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
  }
  static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
  static float CameraX() { return Camera::Main()->Object().Position().x; }
  static int OpenScreens() {
    return Get<VelmoCore::UI::ScreenController>("Screens").GetActiveScreensCount();
  }
  static void Open(std::string_view screen) {
    Signals::Get<ShowScreenSignal>().Dispatch(ScreenInternalID(screen).ID());
  }
  static bool Blocking() { return Get<Collider>("TouchBlocker").IsEnabled(); }

  std::vector<std::string> started;
};

TEST_F(SpellnookGameSoundsTest, TheHallsDoorSoundsThroughTheGameAndLeavingTheHallStopsIt) {
  Ref<SceneObject> hall = Scenes().CurrentPlace();
  ASSERT_TRUE(hall);
  auto& stopper = *hall->GetComponent<StopSceneSounds>();
  int stops = 0;
  stopper.StopSceneSoundEffects.Add(this, [&] { ++stops; });

  // The door's middle, above its foot.
  Tap(OnScreen(Get("Door.Dressing").Position() + Vec3(0, 2.6f, 0)));
  Step(2);
  EXPECT_THAT(started, Contains("door"));
  EXPECT_TRUE(kit::SoundManager::Instance->IsGroupPlaying("Menu"));
  stopper.StopSounds();
  EXPECT_FALSE(kit::SoundManager::Instance->IsGroupPlaying("Menu"));
  Idle();
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Dressing);
  EXPECT_EQ(stops, 2) << "and once more as the switch started";

  // The room's way home sounds alike.
  started.clear();
  RunFor(1.2f);
  Tap(Vec2(Get("Home").Position()));
  Step(2);
  EXPECT_THAT(started, Contains("door"));
}

TEST_F(SpellnookGameSoundsTest, AScreenChimesHushesTheHeroAndHoldsOffTheHallUntilBackClosesIt) {
  // The app's count of open screens, which every scene finds.
  SceneObject::Create("Shell")->AddComponent<UIController>();
  Open("FoodScreen");
  RunFor(0.5f);
  Open("MagicWandsScreen");
  RunFor(0.5f);
  EXPECT_EQ(OpenScreens(), 2);
  EXPECT_EQ(std::ranges::count(started, "chime"), 2);
  EXPECT_EQ(kit::SoundManager::Instance->GroupVolume("Hero"), 0) << "the hero hushes";
  EXPECT_TRUE(Blocking());
  // A drag across the hall behind them pans nothing.
  const float x = CameraX();
  Drag(OnScreen({x + 3, -3.5f, 0}), OnScreen({x - 3, -3.5f, 0}));
  RunFor(0.5f);
  EXPECT_EQ(CameraX(), x);

  // One screen a press, and the hall stays while any was open.
  PressBack();
  EXPECT_EQ(OpenScreens(), 1);
  PressBack();
  EXPECT_EQ(OpenScreens(), 0);
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Menu);
  EXPECT_FALSE(Scenes().IsSwitching());
  EXPECT_TRUE(Blocking()) << "for a moment, so that the closing tap reaches nothing behind";
  RunFor(0.4f);
  EXPECT_FALSE(Blocking());
  EXPECT_EQ(kit::SoundManager::Instance->GroupVolume("Hero"), 1);
  EXPECT_THAT(started, Not(Contains("door")));
}

// Each room's popup chimes as it opens; its way out, its close button or, where it has none, the
// room's back arrow above the dimmed room, leads back to the hall with it, as the back key does,
// and the room opens on its popup again the next time.
TEST_F(SpellnookGameSoundsTest, EachRoomsPopupChimesAndItsWayOutLeadsBackToTheHall) {
  struct Case {
    SceneName room;
    std::string_view out;
  };
  const Case cases[] = {{SceneName::Crystals, "HomeButton/Home"},
                        {SceneName::Potions, "HomeButton/Home"},
                        {SceneName::MagicWands, "MagicWandsScreen/Panel/Close"},
                        {SceneName::FlightOnBroom, "FoodScreen/Panel/Close"}};
  for (const Case& c : cases) {
    for (int visit = 1; visit <= 2; ++visit) {
      SCOPED_TRACE(testing::Message() << EnumName(c.room) << ", visit " << visit);
      started.clear();
      Scenes().LoadScene(c.room);
      Idle();
      RunFor(1.5f);
      ASSERT_EQ(OpenScreens(), 1);
      EXPECT_THAT(started, Contains("chime"));
      Tap(Vec2(Get(c.out).Position()));
      Step(2);
      Idle();
      RunFor(1.2f);
      EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Menu);
      EXPECT_EQ(OpenScreens(), 0);
      EXPECT_FALSE(Blocking());
    }
  }
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

// Every door's spark runs round it for 4 s of every 20, from 4 s after the hall opens, and the
// magic line sounds with it; in a room neither does, and back in the hall both start afresh.
TEST_F(SpellnookGameSoundsTest, TheDoorsGlowWhileTheMagicLineSoundsForFourSecondsInTwenty) {
  const std::vector<std::string> doors = {"Door.Crystals", "Door.Potions", "Door.Dressing",
                                          "Door.MagicWands", "Door.FlightOnBroom"};
  auto glowing = [&] {
    int lit = 0;
    for (const std::string& door : doors) {
      std::string spark = door + "/Glow/Spark";
      bool on = Get<TrailRenderer>(spark).IsEmitting();
      EXPECT_EQ(Get<ParticleSystem>(spark).IsPlaying(), on) << spark;
      EXPECT_EQ(Get<Animator>(door + "/Glow").IsEnabled(), on) << door;
      lit += on;
    }
    return lit;
  };
  // After so many seconds, so many doors glow and the line has sounded so many times.
  auto expect = [&](float seconds, int lit, int lines) {
    RunFor(seconds);
    EXPECT_EQ(glowing(), lit);
    EXPECT_EQ(std::ranges::count(started, "magic-line"), lines);
  };
  auto& sounds = *kit::SoundManager::Instance;

  expect(3.5f, 0, 0);
  expect(1, 5, 1);
  EXPECT_TRUE(sounds.IsGroupPlaying("MagicLine"));
  // Off at 8 s, the sound faded out by 9 s, and on again at 24 s.
  expect(5, 0, 1);
  EXPECT_FALSE(sounds.IsGroupPlaying("MagicLine"));
  expect(14, 0, 1);
  expect(1, 5, 2);

  // Leaving the hall hushes it as the switch starts, and a room stays quiet.
  Scenes().LoadScene(SceneName::Dressing);
  Idle();
  EXPECT_FALSE(sounds.IsGroupPlaying("MagicLine"));
  RunFor(25);
  EXPECT_EQ(std::ranges::count(started, "magic-line"), 2);
  Scenes().LoadScene(SceneName::Menu);
  Idle();
  expect(3.5f, 0, 2);
  expect(1, 5, 3);
}

// A press of either arrow sounds as it shrinks; a dead arrow neither shrinks nor sounds.
TEST_F(SpellnookGameSoundsTest, AnArrowSoundsWhenPressedButNotWhileItIsDead) {
  auto press = [&](const char* arrow) {
    started.clear();
    Vec2 at(Get(arrow).Position());
    Press(at);
    Step(2);
    Release(at);
  };
  for (const char* arrow : {"ScrollLeft", "ScrollRight"}) {
    press(arrow);
    EXPECT_THAT(started, Contains("sparkle")) << arrow;
  }
  Signals::Get<EnableScrollMenuDragSignal>().Dispatch(true);
  press("ScrollRight");
  EXPECT_THAT(started, Not(Contains("sparkle")));
}

}  // namespace
