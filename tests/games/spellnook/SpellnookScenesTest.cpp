#include "engine/animation/Animator.h"
#include "engine/animation/Constraints.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/pointers/EventSystem.h"
#include "engine/render/view/Camera.h"
#include "engine/scene/Lifecycle.h"
#include "games/spellnook/common/ConstantsSpellnook.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/LoadingScreen.h"
#include "games/spellnook/common/ScreenTypeDefiner.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/hero/HeroColorChange.h"
#include "games/spellnook/hero/HeroDrag.h"
#include "games/spellnook/hero/HeroDressing.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/hub/Ground.h"
#include "games/spellnook/hub/MenuPannedScroll.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"
#include "games/spellnook/scrollmenu/SelectedElementMaker.h"
#include "kit/audio/SoundManager.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenController.h"
#include "ui/screens/ScreenSignals.h"

namespace {

using namespace Spellnook;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SpellnookScenesTest : public EngineTest {
 protected:
  SpellnookScenesTest() {
    UseBuiltContent();
    Signals::Get<ToggleLoadingScreenSignal>().AddListener(
        {this, [this](bool shown) { journal.push_back(shown ? "app cover" : "app uncover"); }});
  }

  static SpellnookScenesManager& Scenes() { return *SpellnookScenesManager::Instance; }

  void Enter() {
    LoadScene("Spellnook");
    Scenes().LoadSceneButtonPressed.Add(this, [this] { journal.push_back("pressed"); });
    Scenes().LoadSceneStarted.Add(this, [this] { journal.push_back("started"); });
    Scenes().LoadSceneCompleted.Add(this, [this] { journal.push_back("completed"); });
    ASSERT_TRUE(RunUntil([] { return Scenes().CurrentSceneName() == SceneName::Menu; }));
    Idle();
    Step(2);
  }
  void Idle() {
    ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
  }
  void GoTo(SceneName place) {
    Scenes().LoadScene(place);
    Idle();
    RunFor(LoadingScreen::Instance->EffectDuration() + 0.1f);
  }
  static float CameraX() { return Camera::Main()->Object().Position().x; }

  std::vector<std::string> journal;
};

TEST_F(SpellnookScenesTest, TheFirstSwitchIsCoveredByTheAppsScreenAndLaterOnesByTheGamesOwn) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  EXPECT_THAT(journal, ElementsAre("app cover", "started", "completed", "app uncover"));
  EXPECT_FALSE(LoadingScreen::Instance->IsShown());
  Ref<SceneObject> hub = Scenes().CurrentPlace();
  ASSERT_TRUE(hub);

  journal.clear();
  Scenes().LoadScene(SceneName::Crystals);
  RunFor(0.5f);
  EXPECT_TRUE(LoadingScreen::Instance->IsShown());
  EXPECT_TRUE(hub);
  Scenes().LoadScene(SceneName::Potions);
  EXPECT_THAT(LogText(), HasSubstr("Scene load is already in progress!"));
  Idle();
  EXPECT_THAT(journal, ElementsAre("pressed", "started", "completed", "app uncover"));
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Crystals);
  EXPECT_EQ(Scenes().PreviousSceneName(), SceneName::Menu);
  // One place lives at a time.
  EXPECT_FALSE(hub);
  RunFor(LoadingScreen::Instance->EffectDuration() + 0.1f);
  EXPECT_FALSE(LoadingScreen::Instance->IsShown());
}

TEST_F(SpellnookScenesTest, TheCameraComesBackToTheHallWhereTheChildLeftIt) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  EXPECT_EQ(CameraX(), 0);
  Vec3 panned = Camera::Main()->Object().Position();
  panned.x = 6.5f;
  Camera::Main()->Object().SetPosition(panned);
  GoTo(SceneName::Crystals);
  EXPECT_EQ(CameraX(), 0);
  EXPECT_TRUE(Camera::Main()->IsOrthographic());
  GoTo(SceneName::FlightOnBroom);
  EXPECT_FALSE(Camera::Main()->IsOrthographic());
  GoTo(SceneName::Menu);
  EXPECT_EQ(CameraX(), 6.5f);
  EXPECT_TRUE(Camera::Main()->IsOrthographic());
}

// The room, like the panel's row, glides on after a flick and stays put after a finger held still;
// a finger put down on it stops a glide.
TEST_F(SpellnookScenesTest, AFlickedHallGlidesOnUntilItSlowsOrAFingerStopsIt) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  // The sky over the room, clear of the doors, the hero and the arrows.
  auto sky = [] { return Camera::Main()->WorldToScreen({CameraX() - 3, 3.3f, 0}); };
  enum Way { Flicked, HeldStill, Stopped };
  for (Way way : {Flicked, HeldStill, Stopped}) {
    SCOPED_TRACE(way);
    Vec3 middle = Camera::Main()->Object().Position();
    middle.x = 0;
    Camera::Main()->Object().SetPosition(middle);
    Vec2 from = sky();
    Press(from);
    for (int step = 1; step <= 4; ++step) MoveFinger(from + Vec2(step * 40.f, 0));
    if (way == HeldStill) Step(10);
    float x = CameraX();
    Release(from + Vec2(160, 0));
    if (way == Stopped) {
      Step(3);
      x = CameraX();
      Press(sky());
      Step(2);
      Release(sky());
    }
    RunFor(1);
    if (way == Flicked)
      EXPECT_LT(CameraX(), x - 1);
    else
      EXPECT_NEAR(CameraX(), x, 0.05f);
  }
}

TEST_F(SpellnookScenesTest, ASwitchThatCannotBeServedLeavesNothingCoveredAndTheNextIsHeard) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  GoTo(SceneName::Transition);
  EXPECT_THAT(LogText(), HasSubstr("Transition has no place to load!"));
  EXPECT_FALSE(LoadingScreen::Instance->IsShown());
  GoTo(SceneName::Potions);
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Potions);
}

TEST_F(SpellnookScenesTest, ASecondVisitStartsAfreshThoughTheFirstLeftItsPlace) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  GoTo(SceneName::Dressing);
  Enter();
  EXPECT_THAT(LogText(), Not(HasSubstr("has not been found for unloading")));
  EXPECT_TRUE(Scenes().CurrentPlace());
  GoTo(SceneName::Crystals);
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Crystals);
}

TEST_F(SpellnookScenesTest, TheBackKeyClosesTheTopScreenAndFromARoomGoesBackToTheHall) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  auto& screens = Get<VelmoCore::UI::ScreenController>("Screens");
  auto open = [&](std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      Signals::Get<ShowScreenSignal>().Dispatch(ScreenInternalID(name).ID());
      Step(3);
    }
    RunFor(0.5f);
  };
  // A room that opens no screen of its own on arrival.
  GoTo(SceneName::Dressing);
  // With two screens open only the top one closes; with one left the child also goes back.
  open({"FoodScreen", "PotionsScreen"});
  ASSERT_EQ(screens.GetActiveScreensCount(), 2);
  PressBack();
  RunFor(0.5f);
  EXPECT_EQ(screens.GetActiveScreensCount(), 1);
  EXPECT_FALSE(Scenes().IsSwitching());
  PressBack();
  EXPECT_TRUE(Scenes().IsSwitching());
  Idle();
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Menu);
  EXPECT_EQ(screens.GetActiveScreensCount(), 0);
  // In the hall an open screen closes and the child stays.
  RunFor(LoadingScreen::Instance->EffectDuration() + 0.1f);
  open({"FoodScreen"});
  ASSERT_EQ(screens.GetActiveScreensCount(), 1);
  PressBack();
  RunFor(0.5f);
  EXPECT_EQ(screens.GetActiveScreensCount(), 0);
  EXPECT_FALSE(Scenes().IsSwitching());
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Menu);
}

TEST_F(SpellnookScenesTest, TheGameKnowsTheScreensShapeAndTakesOneFingerAtATimeUntilLeft) {
  GameDataPrefs::SetHasShownStartScene(true);
  Screen::Resize({2340, 1080});
  Enter();
  EXPECT_EQ(ScreenTypeDefiner::Instance->screenType, ScreenType::Type19_5x9);
  Press({100, 100}, 0);
  Press({500, 100}, 1);
  EXPECT_EQ(Input::TouchCount(), 1);
  Release({100, 100}, 0);
  Release({500, 100}, 1);
  LoadYaml("- {name: Ring}");
  Press({100, 100}, 0);
  Press({500, 100}, 1);
  EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(SpellnookScenesTest, ACanvasSetToTheGamesCameraDrawsThroughIt) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  Ref<Camera> other = SceneObject::Create("Other")->AddComponent<Camera>();
  Ref<SceneObject> sheet = SceneObject::Create("Sheet");
  Ref<Canvas> canvas = sheet->AddComponent<Canvas>();
  canvas->SetMode(CanvasMode::Camera);
  canvas->SetCamera(other);
  sheet->AddComponent<SpellnookCanvasSetCamera>();
  Step(1);
  EXPECT_EQ(canvas->GetCamera().Get(), &SpellnookMainCamera::Instance->camera());
}

TEST(SpellnookScreenTypeTest, TheScreenIsSortedByItsShapeWithTheBordersOnTheNarrowerSide) {
  const std::pair<float, ScreenType> shapes[] = {{2340.f / 1080, ScreenType::Type19_5x9},
                                                 {2.1f, ScreenType::Type16x9},
                                                 {1280.f / 720, ScreenType::Type16x9},
                                                 {1.6f, ScreenType::Type4x3},
                                                 {1024.f / 768, ScreenType::Type4x3}};
  for (auto [aspect, type] : shapes) EXPECT_EQ(ScreenTypeOf(aspect), type) << aspect;
}

TEST_F(SpellnookScenesTest, TheFirstVisitPansFromTheRightEndToTheMiddleThenRemembersIt) {
  Enter();
  EXPECT_GT(CameraX(), 5);
  RunFor(3.1f);
  EXPECT_NEAR(CameraX(), 0, 1e-3);
  EXPECT_TRUE(GameDataPrefs::HasShownStartScene());
}

// On a wide screen the first visit's entrance pans past doors at the right; the finger that comes
// once the child has waited taps a door seen when it comes, whole on the screen.
TEST_F(SpellnookScenesTest, TheDoorHintOfTheFirstVisitTapsADoorOnTheScreen) {
  Screen::Resize({1560, 720});
  Enter();
  ASSERT_TRUE(RunUntil([] { return Get<SpriteRenderer>("Hint").Alpha() > 0.9f; }));
  Rect seen = Camera::Main()->VisibleRect();
  Bounds finger = Get<SpriteRenderer>("Hint").WorldBounds();
  EXPECT_GE(finger.min.x, seen.x);
  EXPECT_LE(finger.max.x, seen.x + seen.width);
  Screen::Resize({1280, 720});
}

// Nothing answers during the first visit's entrance, the hall's buttons no more than its floor;
// its end gives both back, and so does a hall left before the end.
TEST_F(SpellnookScenesTest, TheFirstVisitsEntranceHoldsEveryTouchUntilItEndsOrTheHallIsLeft) {
  // The game's buttons answer through its scene's event system, the only one.
  auto answering = [] { return EventSystem::Current() != nullptr; };
  Enter();
  EXPECT_FALSE(answering());
  EXPECT_FALSE(Gestures::IsEnabled());
  ASSERT_TRUE(RunUntil(answering, 20));
  EXPECT_TRUE(Gestures::IsEnabled());

  GameDataPrefs::SetHasShownStartScene(false);
  GoTo(SceneName::Menu);
  EXPECT_FALSE(answering());
  GoTo(SceneName::Crystals);
  EXPECT_TRUE(answering());
  EXPECT_TRUE(Gestures::IsEnabled());
}

class SpellnookPanelTest : public SpellnookScenesTest {
 protected:
  static BaseElement& Element(std::string_view name) {
    return Get<BaseElement>(std::string("Panel/Row/") + std::string(name));
  }
  // Brings the element to the middle of the open panel and taps it.
  void TapElement(std::string_view name) {
    Vec3 at = Element(name).Object().Position();
    Tap(Camera::Main()->WorldToScreen(at));
    Step(2);
  }
  void OpenPanel() {
    Signals::Get<MoveScrollPanelUpSignal>().Dispatch();
    RunFor(0.4f);
    ASSERT_TRUE(ScrollMenuDragManager::instance->IsOpen());
  }
};

// An element brought to the middle glides there in a tenth of a second, the row round its ends.
TEST_F(SpellnookPanelTest, AnElementBroughtToTheMiddleGlidesThereWithTheRowRoundItsEnds) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  OpenPanel();
  ScrollMenuDragManager& panel = *ScrollMenuDragManager::instance;
  float middle = Camera::Main()->Object().Position().x;
  for (const char* name : {"CrystalsRed", "MagicWandPink", "FoodPizza"}) {
    SCOPED_TRACE(name);
    float from = Element(name).Object().Position().x;
    Signals::Get<ElementToCenterSignal>().Dispatch(name);
    Step(2);
    EXPECT_TRUE(panel.canCheckBorders);
    float on = Element(name).Object().Position().x;
    EXPECT_GT(std::abs(on - middle), 0.05f) << "on its way";
    EXPECT_LT(std::abs(on - middle), std::abs(from - middle));
    RunFor(0.2f);
    EXPECT_NEAR(Element(name).Object().Position().x, middle, 1e-3);
    EXPECT_FALSE(panel.canCheckBorders);
    std::vector<float> xs;
    for (const Ref<BaseElement>& element : panel.Elements())
      xs.push_back(element->Object().LocalPosition().x);
    std::ranges::sort(xs);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], xs[1] - xs[0], 0.01f);
  }
}

// What a room has just awarded is the one the hall's panel shows in its middle, not the first held.
TEST_F(SpellnookPanelTest, WhatWasEarnedLastStandsInTheMiddleOfTheHallsPanel) {
  GameDataPrefs::SetHasShownStartScene(true);
  GameDataPrefs::AddCountByUniqueName("FoodPizza", 2);
  Enter();
  GoTo(SceneName::MagicWands);
  Signals::Get<AddElementCountDataSignal>().Dispatch("MagicWandPink", 1);
  EXPECT_EQ(GameDataPrefs::LastElementUniqueName(), "MagicWandPink");
  GoTo(SceneName::Menu);
  OpenPanel();
  EXPECT_NEAR(Element("MagicWandPink").Object().Position().x, Camera::Main()->Object().Position().x,
              1e-3);
}

TEST_F(SpellnookPanelTest, AnElementTheChildHoldsGoesToTheHeroAndItsCountDropsByOne) {
  GameDataPrefs::SetHasShownStartScene(true);
  GameDataPrefs::AddCountByUniqueName("FoodPizza", 2);
  Enter();
  OpenPanel();
  EXPECT_EQ(Element("FoodPizza").ItemCount(), 2);
  bool given = false;
  Signals::Get<SelectElementOnTapSignal>().AddListener(
      {this, [&](Ref<BaseElement> element) { given = element == &Element("FoodPizza"); }});
  // What the child holds is brought to the middle.
  EXPECT_NEAR(Element("FoodPizza").Object().Position().x, Camera::Main()->Object().Position().x,
              1e-3);
  ScrollMenuDragManager& panel = *ScrollMenuDragManager::instance;
  ASSERT_EQ(panel.GetNearestScrollMenuItem(Element("FoodPizza").Object().Position()),
            &Element("FoodPizza"));
  TapElement("FoodPizza");
  EXPECT_TRUE(given);
  EXPECT_EQ(Element("FoodPizza").ItemCount(), 1);
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("FoodPizza"), 1);
  // Until the hero's reaction is over, the panel does not answer.
  TapElement("FoodPizza");
  EXPECT_EQ(Element("FoodPizza").ItemCount(), 1);
  // Once the element reaches the hero, the panel goes down, leaving the hall to the reaction.
  RunFor(0.6f);
  EXPECT_FALSE(panel.IsOpen());
  auto& cupboard = Get<Collider>("Cupboard");
  EXPECT_FALSE(cupboard.IsEnabled()) << "nor the cupboard";
  RunFor(1.4f);
  EXPECT_TRUE(cupboard.IsEnabled());
  OpenPanel();
  TapElement("FoodPizza");
  EXPECT_EQ(Element("FoodPizza").ItemCount(), 0);

  // An element the child does not hold is not given.
  RunFor(2);
  OpenPanel();
  given = false;
  TapElement("FoodPizza");
  EXPECT_FALSE(given);
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("FoodPizza"), 0);
}

// What the hero was saying stops at the tap, and its voice is back for its answer.
TEST_F(SpellnookPanelTest, ATappedElementHushesTheHeroUntilItArrives) {
  GameDataPrefs::SetHasShownStartScene(true);
  GameDataPrefs::AddCountByUniqueName("FoodPizza", 1);
  Enter();
  OpenPanel();
  auto hero = [] { return kit::SoundManager::Instance->GroupVolume("Hero"); };
  ASSERT_EQ(hero(), 1);
  TapElement("FoodPizza");
  EXPECT_EQ(hero(), 0);
  RunFor(0.4f);
  EXPECT_EQ(hero(), 0) << "still on its way";
  RunFor(0.5f);
  EXPECT_EQ(hero(), 1);
}

TEST_F(SpellnookScenesTest, AWiggleTicklesTheHeroAndALongerDragCarriesItAboutTheHall) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  SceneObject& hero = Get("Hero");
  EXPECT_EQ(hero.Tag(), ConstantsSpellnook::tagPlayer);
  Animator& animator = Get<Animator>("Hero");
  Vec3 start = hero.Position();
  Vec2 at = Camera::Main()->WorldToScreen(start + Vec3(0, 1.5f, 0));
  // Within 3 units the hero stays put and laughs, until the finger lifts.
  Press(at);
  MoveFinger(at + Vec2(30, 0));
  MoveFinger(at - Vec2(30, 0));
  EXPECT_TRUE(animator.GetBool("IsLaughing"));
  EXPECT_EQ(hero.Position(), start);
  // Further, it is lifted; near the screen's right side the hall pans under it.
  float cameraX = CameraX();
  Vec2 nearRight(Camera::Main()->PixelSize().x * 0.9f, at.y + 40);
  MoveFinger(nearRight);
  RunFor(0.5f);
  MoveFinger(nearRight);
  EXPECT_FALSE(animator.GetBool("IsLaughing"));
  EXPECT_TRUE(Get<HeroDrag>("Hero").IsDragging());
  EXPECT_GT(CameraX(), cameraX + 1);
  EXPECT_GT(hero.Position().x, start.x + 4);
  // However far the finger goes, the hero stays on the screen.
  Vec3 seen = Camera::Main()->WorldToViewport(hero.Position());
  EXPECT_LT(seen.x, 0.9f);
  Release(nearRight);
  RunFor(1);
  // On the floor again, where it was let go, and remembered.
  Bounds floor = Ground::Instance->Object().GetComponent<Collider>()->WorldBounds();
  EXPECT_GE(hero.Position().y, floor.min.y);
  EXPECT_LE(hero.Position().y, floor.max.y);
  EXPECT_NEAR(GameDataPrefs::HeroPosition().x, hero.Position().x, 1e-3);
  EXPECT_NEAR(GameDataPrefs::HeroPosition().y, hero.Position().y, 1e-3);

  // Let go beyond the floor's end, it lands on that end.
  Vec3 beyond = start + Vec3(40, 0, 0);
  hero.SetPosition(beyond);
  Get<HeroDrag>("Hero").HandleDrop();
  RunFor(2);
  EXPECT_THAT(LogText(), HasSubstr("No Floor Detected!"));
  EXPECT_LT(hero.Position().x, beyond.x - 10);
  EXPECT_NEAR(hero.Position().y, floor.max.y, 1e-3);
}

class SpellnookDragTest : public SpellnookPanelTest {
 protected:
  void SetUp() override {
    GameDataPrefs::SetHasShownStartScene(true);
    // A child who has been shown the way, so that no hint takes the panel meanwhile.
    GameDataPrefs::SetHasShownElementHint(true);
    GameDataPrefs::AddCountByUniqueName("FoodPizza", 2);
    Enter();
    OpenPanel();
  }
  // A quick pull upwards from the pizza's icon: the finger stays down.
  void PullPizza(float seconds = 0) {
    Vec2 at = Camera::Main()->WorldToScreen(Element("FoodPizza").Object().Position());
    Press(at);
    RunFor(seconds);
    MoveFinger(at + Vec2(0, 30));
    MoveFinger(at + Vec2(0, 80));
  }
  static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
  static Vec3 Hero() { return Get("Hero").Position(); }
  static bool HeroAnswers() { return Get<Collider>("Hero").IsEnabled(); }
  static int Shown() { return Element("FoodPizza").ItemCount(); }
  static int Saved() { return GameDataPrefs::GetElementCountByUniqueName("FoodPizza"); }
  static ScrollMenuDragManager& Panel() { return *ScrollMenuDragManager::instance; }
};

TEST_F(SpellnookDragTest, APulledElementFollowsTheFingerAndTheHeroTakesItWhereItIsLetGo) {
  PullPizza();
  SelectedElementMaker& maker = *SelectedElementMaker::Instance;
  ASSERT_EQ(maker.State(), SelectedElementState::Drag);
  EXPECT_TRUE(maker.Picture()->IsActive());
  EXPECT_EQ(Shown(), 1);
  EXPECT_FALSE(HeroAnswers());
  Vec3 onHero = Hero() + Vec3(0, 1.5f, 0);
  MoveFinger(OnScreen(onHero));
  EXPECT_NEAR(maker.Picture()->Position().x, onHero.x, 0.05f);
  Release(OnScreen(onHero));
  Step(2);
  EXPECT_EQ(maker.State(), SelectedElementState::End);
  EXPECT_FALSE(maker.Picture()->IsActive());
  EXPECT_TRUE(HeroAnswers());
  RunFor(2);
  // Eaten: the count stays taken, and the panel has collapsed.
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(Saved(), 1);
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_TRUE(Panel().canShowPanel);
}

// However the finger lets it go away from the hero, the element flies back and the one taken comes
// back to the panel and to the file, once; the panel and the hero answer again.
TEST_F(SpellnookDragTest, AnElementNotGivenToTheHeroComesBackOnce) {
  enum class Away { LetGoBeside, Cancelled, CancelledThenResumed };
  for (Away away : {Away::LetGoBeside, Away::Cancelled, Away::CancelledThenResumed}) {
    SCOPED_TRACE(static_cast<int>(away));
    Animator& eyes = Get<Animator>("Hero");
    eyes.SetBool("WatchingEyesFoodStart", false);
    eyes.SetBool("WatchingEyesFoodEnd", false);
    PullPizza();
    ASSERT_EQ(SelectedElementMaker::Instance->State(), SelectedElementState::Drag);
    // The hero's eyes are on the food taken out, and leave it as it goes back.
    EXPECT_TRUE(eyes.GetBool("WatchingEyesFoodStart"));
    EXPECT_FALSE(eyes.GetBool("WatchingEyesStart"));
    Vec3 beside = Hero() + Vec3(Hero().x > 0 ? -5.f : 5.f, 2, 0);
    MoveFinger(OnScreen(beside));
    if (away == Away::LetGoBeside) {
      Release(OnScreen(beside));
    } else {
      Gestures::SetEnabled(false);
      Step(1);
      Gestures::SetEnabled(true);
      Release(OnScreen(beside));
    }
    if (away == Away::CancelledThenResumed) {
      Lifecycle::BroadcastPause(true);
      Lifecycle::BroadcastPause(false);
    }
    RunFor(1);
    EXPECT_EQ(SelectedElementMaker::Instance->State(), SelectedElementState::End);
    EXPECT_FALSE(SelectedElementMaker::Instance->Picture()->IsActive());
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Saved(), 2);
    EXPECT_TRUE(eyes.GetBool("WatchingEyesFoodEnd"));
    EXPECT_TRUE(Panel().canDrag);
    EXPECT_TRUE(Panel().canShowPanel);
    EXPECT_TRUE(HeroAnswers());
  }
}

TEST_F(SpellnookDragTest, AHeldArrowPansTheHallExceptWhileAnElementIsInHand) {
  Vec2 right(Get("ScrollRight").Position());
  float cameraX = CameraX();
  Press(right);
  RunFor(0.2f);
  Release(right);
  EXPECT_GT(CameraX(), cameraX + 0.5f);

  cameraX = CameraX();
  PullPizza();
  ASSERT_EQ(SelectedElementMaker::Instance->State(), SelectedElementState::Drag);
  Press(right, 1);
  RunFor(0.2f);
  Release(right, 1);
  EXPECT_EQ(CameraX(), cameraX);
  // Let go where it was pulled to, it goes back to the panel.
  Release(OnScreen(Element("FoodPizza").Object().Position()) + Vec2(0, 80));
  RunFor(1);
  ASSERT_TRUE(Panel().IsOpen());

  // Nor while another finger drags the panel's row, until that one lets go.
  Vec2 row = OnScreen(Element("FoodPizza").Object().Position()) + Vec2(0, 20);
  Press(row);
  for (int step = 1; step <= 10; ++step) MoveFinger(row - Vec2(step * 10.f, 0));
  cameraX = CameraX();
  Press(right, 1);
  RunFor(0.2f);
  Release(right, 1);
  EXPECT_EQ(CameraX(), cameraX);
  Release(row - Vec2(100, 0));
  Step(2);
  Press(right, 1);
  RunFor(0.2f);
  Release(right, 1);
  EXPECT_GT(CameraX(), cameraX + 0.5f);
}

// The row's unwrapped way since `from`, wherever its ends brought the element round.
static float RowWay(float from, float to) {
  ScrollMenuDragManager& panel = *ScrollMenuDragManager::instance;
  float period = panel.endPos.x - panel.startPos.x;
  float way = std::fmod(to - from, period);
  if (way > period / 2) way -= period;
  if (way < -period / 2) way += period;
  return way;
}

// Held still before letting go, the drag's last stretch starts afresh every frame: the row is
// only nudged on by one unit, the way the finger went.
// The panel shut by the cupboard while its row is dragged: the row stays put when the finger lets
// go, and the hall pans again.
TEST_F(SpellnookDragTest, ARowDragCutShortByThePanelClosingGivesTheHallBack) {
  Vec2 row = OnScreen(Element("FoodPizza").Object().Position()) + Vec2(0, 20);
  Press(row);
  for (int step = 1; step <= 10; ++step) MoveFinger(row - Vec2(step * 10.f, 0));
  Signals::Get<MoveScrollPanelUpSignal>().Dispatch();
  ASSERT_FALSE(Panel().IsOpen());
  float x = Element("FoodPizza").Object().LocalPosition().x;
  Release(row - Vec2(100, 0));
  RunFor(0.4f);
  EXPECT_EQ(Element("FoodPizza").Object().LocalPosition().x, x);
  Vec2 right(Get("ScrollRight").Position());
  float cameraX = CameraX();
  Press(right, 1);
  RunFor(0.2f);
  Release(right, 1);
  EXPECT_GT(CameraX(), cameraX + 0.5f);
}

TEST_F(SpellnookDragTest, AFlickedRowGlidesOnAndOneHeldStillIsOnlyNudged) {
  auto pizzaX = [] { return Element("FoodPizza").Object().Position().x; };
  // Flicked twice, the row's first element glides past its end.
  for (bool heldStill : {false, false, true}) {
    SCOPED_TRACE(heldStill ? "held still" : "flicked");
    // From the middle of the screen: a flick is measured from where the finger came down.
    Vec2 from = OnScreen({Camera::Main()->Object().Position().x,
                          Element("FoodPizza").Object().Position().y, 0}) +
                Vec2(0, 20);
    Vec2 to = from - Vec2(180, 0);
    Press(from);
    for (int step = 1; step <= 6; ++step) MoveFinger(from - Vec2(step * 30.f, 0));
    if (heldStill) Step(45);
    float x = pizzaX();
    Release(to);
    RunFor(0.4f);
    if (heldStill)
      EXPECT_NEAR(RowWay(x, pizzaX()), -1, 0.02f);
    else
      EXPECT_LT(RowWay(x, pizzaX()), -1.5f);
    // Every element glides alike and wraps round the row's ends: the spacing stays.
    std::vector<float> xs;
    for (const Ref<BaseElement>& element : Panel().Elements())
      xs.push_back(element->Object().LocalPosition().x);
    std::ranges::sort(xs);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], xs[1] - xs[0], 0.01f);
    EXPECT_GE(xs.front(), Panel().startPos.x - 0.01f);
    EXPECT_LE(xs.back(), Panel().endPos.x + 0.01f);
  }
}

// The glide after letting go: the way of the drag's last stretch against its time, measured from
// the finger's screen x; one that would come out too long is a nudge of one unit.
TEST(SpellnookFlingTest, TheGlideComesFromTheLastStretchsWayAndTime) {
  struct Case {
    const char* what;
    float seconds, screenX, stretchStart, glide;
  } cases[] = {
      {"a quick flick", 0.1f, 600, 400, 10},
      {"the same way slower", 0.4f, 600, 400, 2.5f},
      {"measured from either side of zero", 0.1f, -600, 400, 10},
      {"just short of too long", 0.1f, 1600, 400, 60},
      {"too long: 80 becomes a nudge", 0.1f, 2000, 400, 1},
      {"a stretch just begun", 0.000001f, 600, 590, 1},
      {"no way and no time", 0, 400, 400, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ScrollMenuDragManager::FlingDistance(c.seconds, c.screenX, c.stretchStart), c.glide,
                1e-3f)
        << c.what;
}

// Let go, the row glides on over 0.2 s, the way the finger went: after a quick flick as far as its
// last stretch gives, after a slow drag or a touch taken away from a dragging finger by one unit.
TEST_F(SpellnookDragTest, LetGoTheRowGlidesOnForAFifthOfASecondTheWayTheFingerWent) {
  enum class End { QuickFlickLeft, SlowDragRight, SlowDragCancelled };
  for (End end : {End::QuickFlickLeft, End::SlowDragRight, End::SlowDragCancelled}) {
    SCOPED_TRACE(static_cast<int>(end));
    auto donutX = [] { return Element("FoodDonut").Object().LocalPosition().x; };
    Vec3 middle{Camera::Main()->Object().Position().x, Element("FoodPizza").Object().Position().y,
                0};
    Vec2 from = OnScreen(middle);
    bool quick = end == End::QuickFlickLeft;
    float step = quick ? -40.f : 3.f;
    int steps = quick ? 5 : 60;
    // The drag begins a little way from the press; from there on the row is under the finger.
    int drags = 0;
    Vec2 began;
    auto counting = [&](Gesture& g) { drags += g.pickedObject == &Get("Panel"); };
    auto beginning = [&](Gesture& g) { began = g.position; };
    ListenerId counter = Gestures::On(GestureType::Drag).Add({this, counting});
    ListenerId starter = Gestures::On(GestureType::DragStart).Add({this, beginning});
    float before = donutX();
    Press(from);
    Vec2 at = from;
    for (int i = 1; i <= steps; ++i) MoveFinger(at = from + Vec2(step * i, 0));
    Gestures::On(GestureType::DragStart).Remove(starter);
    EXPECT_NEAR(RowWay(before, donutX()),
                Camera::Main()->ScreenToPlane(at).x - Camera::Main()->ScreenToPlane(began).x,
                0.02f);
    float letGo = donutX();
    if (end == End::SlowDragCancelled) {
      Gestures::SetEnabled(false);
      Step();
      Gestures::SetEnabled(true);
    }
    Release(at);
    Gestures::On(GestureType::Drag).Remove(counter);
    float glide = 1;
    if (quick) {
      // A first stretch: its time is every step of the drag, its way counted from the screen
      // point of the press taken as it is into the panel's space.
      float startX = Panel().Object().InverseTransformPoint({from.x, from.y, 0}).x;
      glide = ScrollMenuDragManager::FlingDistance(drags / 60.f, at.x, startX);
      ASSERT_GT(glide, 1.5f);
    }
    // Linear, and over in a fifth of a second.
    RunFor(0.1f);
    float half = RowWay(letGo, donutX());
    EXPECT_GT(std::abs(half), 0.3f * glide);
    EXPECT_LT(std::abs(half), 0.75f * glide);
    RunFor(0.12f);
    EXPECT_NEAR(RowWay(letGo, donutX()), (quick ? -1.f : 1.f) * glide, 0.02f);
    RunFor(0.3f);
    EXPECT_NEAR(RowWay(letGo, donutX()), (quick ? -1.f : 1.f) * glide, 0.02f) << "then it stays";
  }
}

// The pull takes the element under the finger where it is now, though the row has scrolled under it
// meanwhile; a pull on an element not held takes nothing and scrolls nothing.
TEST_F(SpellnookDragTest, APullTakesTheElementNowUnderTheFinger) {
  GameDataPrefs::AddCountByUniqueName("FoodDonut", 1);
  Panel().UpdateElementsCount();
  int pulled = 0;
  Panel().ElementDragStart.Add(this, [&pulled] { ++pulled; });
  Vec2 at = OnScreen(Element("FoodPizza").Object().Position());
  // One slot to the left along the row, a little upwards, then the pull.
  Vec2 slot = OnScreen(Element("FoodDonut").Object().Position()) - at;
  Press(at);
  for (float part : {0.02f, 0.25f, 0.5f, 0.75f, 1.f})
    MoveFinger(at - slot * part + Vec2(0, 20 * part));
  MoveFinger(at - slot + Vec2(0, 80));
  ASSERT_EQ(SelectedElementMaker::Instance->State(), SelectedElementState::Drag);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(Element("FoodDonut").ItemCount(), 1);
  EXPECT_EQ(pulled, 1);
  Release(at - slot + Vec2(0, 80));
  RunFor(1);
  ASSERT_TRUE(Panel().canDrag);

  Vec2 empty = OnScreen(Element("FoodIceCream").Object().Position());
  Press(empty);
  MoveFinger(empty + Vec2(-20, 30));
  float x = Element("FoodIceCream").Object().Position().x;
  MoveFinger(empty + Vec2(-40, 80));
  EXPECT_EQ(Element("FoodIceCream").Object().Position().x, x);
  EXPECT_EQ(SelectedElementMaker::Instance->State(), SelectedElementState::End);
  EXPECT_EQ(pulled, 1);
  Release(empty + Vec2(-40, 80));
}

// A finger lifted with the element in hand but not dropped anywhere puts it back at once: the count
// taken comes back and the panel and the hero answer again.
TEST_F(SpellnookDragTest, AnElementLiftedWithoutADropIsPutBack) {
  PullPizza();
  ASSERT_EQ(SelectedElementMaker::Instance->State(), SelectedElementState::Drag);
  Gesture up;
  up.fingerIndex = 0;
  Gestures::On(GestureType::TouchEnd)(up);
  EXPECT_EQ(SelectedElementMaker::Instance->State(), SelectedElementState::End);
  EXPECT_FALSE(SelectedElementMaker::Instance->Picture()->IsActive());
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(Saved(), 2);
  EXPECT_TRUE(Panel().canDrag);
  EXPECT_TRUE(HeroAnswers());
}

// A potion goes out of the panel as its fill, carried by the fill's parent; anything else as the
// plain picture.
TEST_F(SpellnookDragTest, APotionIsCarriedAsItsFillAndAnythingElseAsThePicture) {
  GameDataPrefs::AddCountByUniqueName("PotionsBlue", 1);
  Panel().UpdateElementsCount();
  for (const char* name : {"PotionsBlue", "FoodPizza"}) {
    SCOPED_TRACE(name);
    Signals::Get<ElementToCenterSignal>().Dispatch(name);
    RunFor(0.3f);
    Vec2 at = OnScreen(Element(name).Object().Position());
    Press(at);
    MoveFinger(at + Vec2(0, 30));
    MoveFinger(at + Vec2(0, 80));
    SelectedElementMaker& maker = *SelectedElementMaker::Instance;
    ASSERT_EQ(maker.State(), SelectedElementState::Drag);
    bool potion = std::string_view(name) == "PotionsBlue";
    EXPECT_EQ(maker.Picture().Get(),
              &Get(potion ? "SelectedElement/Potion" : "SelectedElement/Picture"));
    EXPECT_TRUE(maker.Picture()->IsActive());
    EXPECT_EQ(Get("SelectedElement/Potion").IsActive(), potion);
    EXPECT_EQ(Get("SelectedElement/Picture").IsActive(), !potion);
    // Let go beside the hero, it goes back.
    Vec2 beside = OnScreen(Hero() + Vec3(Hero().x > 0 ? -5.f : 5.f, 2, 0));
    MoveFinger(beside);
    Release(beside);
    RunFor(1);
    ASSERT_EQ(maker.State(), SelectedElementState::End);
  }
}

TEST_F(SpellnookDragTest, ASlowPullScrollsTheRowInstead) {
  PullPizza(0.6f);
  Release(OnScreen(Element("FoodPizza").Object().Position()));
  Step(2);
  EXPECT_EQ(SelectedElementMaker::Instance->State(), SelectedElementState::End);
  EXPECT_EQ(Shown(), 2);
}

// The hint's finger is on its way to take an element to the hero when the child drags the row: the
// child's drag wins, the row scrolls and the panel stays open with its counts.
TEST_F(SpellnookPanelTest, TheChildsDragWinsOverAHintThatHasNotTakenItsElementYet) {
  GameDataPrefs::SetHasShownStartScene(true);
  GameDataPrefs::AddCountByUniqueName("FoodPizza", 2);
  Enter();
  OpenPanel();
  bool hintTook = false;
  Signals::Get<SelectElementForTutorialSignal>().AddListener(
      {this, [&](Ref<BaseElement>) { hintTook = true; }});
  auto pizzaX = [] { return Element("FoodPizza").Object().Position().x; };
  Vec2 row =
      Vec2(Camera::Main()->WorldToScreen(Element("FoodPizza").Object().Position())) + Vec2(0, 20);
  // A second after the last touch the hint begins.
  Drag(row, row - Vec2(100, 0));
  RunFor(1.1f);
  float x = pizzaX();
  Drag(row, row - Vec2(300, 0), 0.3f);
  RunFor(0.5f);
  EXPECT_FALSE(hintTook);
  EXPECT_LT(pizzaX(), x - 1);
  EXPECT_TRUE(ScrollMenuDragManager::instance->IsOpen());
  EXPECT_EQ(Element("FoodPizza").ItemCount(), 2);
  EXPECT_TRUE(ScrollMenuDragManager::instance->canDrag);
}

TEST_F(SpellnookPanelTest, SomethingNewLightsTheMarkUntilThePanelIsOpened) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  SceneObject& mark = Get("Panel/Handle/Exclamation");
  EXPECT_FALSE(mark.IsActive());
  GoTo(SceneName::Crystals);
  Signals::Get<AddElementCountDataSignal>().Dispatch("CrystalsBlue", 1);
  EXPECT_FALSE(mark.IsActive());
  GoTo(SceneName::Menu);
  EXPECT_TRUE(mark.IsActive());
  OpenPanel();
  EXPECT_FALSE(mark.IsActive());
  EXPECT_EQ(GameDataPrefs::GetElementsParticlesState("CrystalsBlue"), -1);
  // Seen, it stays unlit on a later visit; earned again, it is new again.
  GoTo(SceneName::Crystals);
  GoTo(SceneName::Menu);
  EXPECT_FALSE(mark.IsActive());
  GoTo(SceneName::Crystals);
  Signals::Get<AddElementCountDataSignal>().Dispatch("CrystalsBlue", 1);
  GoTo(SceneName::Menu);
  EXPECT_TRUE(mark.IsActive());
}

TEST_F(SpellnookPanelTest, ARowDraggedFarComesInAtItsOtherEndWithItsSpacingKept) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  ScrollMenuDragManager& panel = *ScrollMenuDragManager::instance;
  int opened = 0, closed = 0;
  panel.ScrollMenuOpen.Add(this, [&opened] { ++opened; });
  panel.ScrollMenuClose.Add(this, [&closed] { ++closed; });
  OpenPanel();
  EXPECT_EQ(opened, 1);
  // The middle of the open row.
  Vec2 at = Camera::Main()->WorldToScreen(
      {Camera::Main()->Object().Position().x, Element("FoodPizza").Object().Position().y, 0});
  for (float way : {40.f, -40.f}) {
    SCOPED_TRACE(way);
    Press(at);
    for (int step = 1; step <= 30; ++step) {
      MoveFinger(at + Vec2(step * way, 0));
      Step();
    }
    Release(at + Vec2(30 * way, 0));
    RunFor(0.5f);
    std::vector<float> xs;
    for (const Ref<BaseElement>& element : panel.Elements())
      xs.push_back(element->Object().LocalPosition().x);
    std::ranges::sort(xs);
    EXPECT_GT(xs.front(), panel.startPos.x - 1e-3f);
    EXPECT_LT(xs.back(), panel.endPos.x + 1e-3f);
    float spacing = (panel.endPos.x - panel.startPos.x) / static_cast<float>(xs.size());
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], spacing, 1e-3f) << i;
  }
  Signals::Get<MoveScrollPanelUpSignal>().Dispatch();
  EXPECT_EQ(closed, 1);
}

TEST_F(SpellnookPanelTest, ThePanelIsOnlyInTheHallAndShowsTheSavedCounts) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  float hallY = Get("Panel").LocalPosition().y;
  GameDataPrefs::AddCountByUniqueName("MagicWandBlue", 4);
  GoTo(SceneName::Crystals);
  EXPECT_LT(Get("Panel").LocalPosition().y, hallY - 10);
  GoTo(SceneName::Menu);
  EXPECT_EQ(Get("Panel").LocalPosition().y, hallY);
  EXPECT_EQ(Element("MagicWandBlue").ItemCount(), 4);
}

}  // namespace

class SpellnookHeroTest : public SpellnookDragTest {
 protected:
  static Animator& Machine() { return Get<Animator>("Hero"); }
  static HeroDrag& Drag() { return Get<HeroDrag>("Hero"); }
  static std::string MenuState() { return std::string(Machine().CurrentState(MenuLayer).name); }
  static constexpr int StartSceneLayer = 1, MenuLayer = 2;
};

TEST_F(SpellnookHeroTest, ACarriedHeroLeansTheWayItGoesAndStandsUprightOnceLetGo) {
  Vec2 at = OnScreen(Hero() + Vec3(0, 3, 0));
  Press(at);
  for (int step = 1; step <= 20; ++step) MoveFinger(at + Vec2(step * 16.f, 0));
  EXPECT_GT(Drag().CurrentInclination(), 0.6f);
  RotationConstraint& arm = Get<RotationConstraint>("Hero/Body/ArmL");
  EXPECT_TRUE(arm.IsEnabled());
  EXPECT_GT(arm.Weight(), 0);
  Release(at + Vec2(320, 0));
  RunFor(1);
  // Upright is the middle of the lean, not one of its ends.
  EXPECT_NEAR(Drag().CurrentInclination(), 0.5f, 1e-4);
  EXPECT_NEAR(Get<Animator>("Hero/Lean").GetFloat("Inclination"), 0.5f, 1e-4);
  EXPECT_EQ(arm.Weight(), 0);
  EXPECT_FALSE(arm.IsEnabled());
}

// A wand's reaction brings the hero to the middle of the view, and neither a held arrow nor a
// drag of the room turns the hall away until it is there.
TEST_F(SpellnookHeroTest, AWandsReactionPansTheHallToTheHeroWithoutInterruption) {
  Vec2 right(Get("ScrollRight").Position());
  Press(right);
  RunFor(0.5f);
  Release(right);
  float heroX = Hero().x;
  ASSERT_GT(std::abs(CameraX() - heroX), 2);
  MenuEvents::Instance->ElementDropSuccessAnimateTrigger("MagicWandRedWand");
  RunFor(0.5f);
  EXPECT_FALSE(MenuPannedScroll::Instance->CanScroll());
  Press(right);
  RunFor(1);
  Release(right);
  EXPECT_NEAR(CameraX(), heroX, 1e-3);
  EXPECT_TRUE(MenuPannedScroll::Instance->CanScroll());
}

TEST_F(SpellnookHeroTest, AFallTakesATenthOfASecondAUnitAndAtLeastATenth) {
  const std::pair<float, float> falls[] = {{0.0005f, 0}, {0.5f, 0.1f}, {3, 0.3f}};
  for (auto [distance, seconds] : falls) EXPECT_FLOAT_EQ(Drag().DropDuration(distance), seconds);
  const std::pair<SwipeDirection, HeroDragDirection> leans[] = {
      {SwipeDirection::UpLeft, HeroDragDirection::Left},
      {SwipeDirection::DownRight, HeroDragDirection::Right},
      {SwipeDirection::Up, HeroDragDirection::Other},
      {SwipeDirection::None, HeroDragDirection::Other}};
  for (auto [swipe, lean] : leans) EXPECT_EQ(HeroDrag::DirectionOf(swipe), lean);
}

TEST_F(SpellnookHeroTest, AnElementLetGoOnTheHeroIsWatchedThenPlaysItsReaction) {
  Ref<PositionConstraint> pupil = &Get<PositionConstraint>("Hero/Body/Head/EyeR/Pupil");
  SceneObject& eye = Get("Hero/Body/Head/EyeR");
  SceneObject& point = Get("Hero/Body/Head/EyeR/Point");
  bool ended = false;
  Signals::Get<HeroAnimationEndSignal>().AddListener({this, [&] { ended = true; }});
  PullPizza();
  // Far to the right of the hero, the pupils slide right.
  Vec3 right = Hero() + Vec3(6, 3, 0);
  for (int step = 0; step < 40; ++step) MoveFinger(OnScreen(right));
  EXPECT_TRUE(pupil->IsEnabled());
  EXPECT_GT(pupil->Weight(), 0.9f);
  EXPECT_GT(point.Position().x, eye.Position().x + 0.02f);
  Vec3 onHero = Hero() + Vec3(0, 1.5f, 0);
  MoveFinger(OnScreen(onHero));
  Release(OnScreen(onHero));
  Step(3);
  EXPECT_EQ(MenuState(), "Eat");
  // Held down while it eats.
  EXPECT_FALSE(Drag().CanDrag());
  EXPECT_FALSE(ended);
  RunFor(2);
  EXPECT_TRUE(ended);
  EXPECT_EQ(MenuState(), "Idle");
  EXPECT_TRUE(Drag().CanDrag());
  EXPECT_FALSE(pupil->IsEnabled());
}

TEST_F(SpellnookHeroTest, EightSecondsUntouchedBoreTheHeroButAFingerHeldStillDoesNot) {
  RunFor(7.5f);
  EXPECT_EQ(MenuState(), "Idle");
  RunFor(0.6f);
  EXPECT_EQ(MenuState(), "Bored");
  RunFor(3);
  Press({5, 5});
  RunFor(20);
  EXPECT_EQ(MenuState(), "Idle");
  Release({5, 5});
}

TEST_F(SpellnookScenesTest, OnTheFirstVisitTheHeroMakesItsEntranceAndOnlyThenTheHallAnswers) {
  Enter();
  Animator& machine = Get<Animator>("Hero");
  EXPECT_EQ(machine.LayerWeight(1), 1);
  EXPECT_EQ(machine.LayerWeight(2), 0);
  RunFor(3.2f);
  // The pan is over; the hero enters, and touches wait for it.
  EXPECT_TRUE(Get("Hero").IsActive());
  EXPECT_EQ(machine.CurrentState(1).name, "Entrance");
  EXPECT_FALSE(Gestures::IsEnabled());
  RunFor(2.5f);
  EXPECT_TRUE(Gestures::IsEnabled());
  EXPECT_EQ(machine.LayerWeight(1), 0);
  EXPECT_EQ(machine.LayerWeight(2), 1);

  // The next visit goes straight to the hall's layers.
  Enter();
  Animator& again = Get<Animator>("Hero");
  EXPECT_EQ(again.LayerWeight(1), 0);
  EXPECT_EQ(again.LayerWeight(2), 1);
}

// The hall comes back as the child left it, even with the hero let go out of sight, at any shape.
TEST_F(SpellnookScenesTest, BackInTheHallTheCameraStandsWhereTheChildLeftItWithTheHeroOutOfSight) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  GameDataPrefs::SetHeroPosition({-12, -4.1f});
  for (SceneName room : {SceneName::Crystals, SceneName::Potions, SceneName::MagicWands}) {
    SCOPED_TRACE(EnumName(room));
    Vec3 panned = Camera::Main()->Object().Position();
    panned.x = 8;
    Camera::Main()->Object().SetPosition(panned);
    GoTo(room);
    GoTo(SceneName::Menu);
    EXPECT_EQ(Get("Hero").Position().x, -12);
    EXPECT_EQ(CameraX(), 8);
  }
}

class SpellnookClothesTest : public SpellnookScenesTest {
 protected:
  void Dress(std::string_view hat, std::string_view face, std::string_view costume) {
    GameDataPrefs::SetHasShownStartScene(true);
    GameDataPrefs::SetCurrentHeroHat(hat);
    GameDataPrefs::SetCurrentHeroFaceAttribute(face);
    GameDataPrefs::SetCurrentHeroBodyCostume(costume);
    Enter();
  }
  static HeroDressing& Dressing() { return *HeroDressing::Instance; }
  static DressingEvents& Room() { return *DressingEvents::Instance; }
  static bool Shown(std::string_view piece) { return Get(std::string(piece)).IsActive(); }
  static Color ArmColor() { return Get<SpriteRenderer>("Hero/Body/ArmL").GetColor(); }
  // Lets go of a cloth of that kind and name at the middle of a slot.
  void DropOn(std::string_view slot, ClothType type, ClothName name) {
    Room().SetCurrentMovingCloth({}, name, type, EmotionType::Happy);
    Room().DropClothAtPosition(Get<Collider>(std::string(slot)).WorldBounds().Center(), {});
  }
};

// What was saved is worn; a name that no cloth carries wears that kind's default, and stays saved.
TEST_F(SpellnookClothesTest, TheHeroWearsTheSavedClothesOrEachKindsDefault) {
  Dress("HatMagician", "FaceAttributeSunglasses", "NoSuchCostume");
  const HeroClothSet& worn = Dressing().CurrentClothes();
  ASSERT_TRUE(worn.hat && worn.faceAttribute && worn.bodyCostume);
  EXPECT_EQ(worn.hat->name, ClothName::HatMagician);
  EXPECT_TRUE(Shown("Hero/Body/Head/Top/Hats/Magician"));
  EXPECT_TRUE(Shown("Hero/Body/Head/Face/Sunglasses"));
  EXPECT_EQ(worn.bodyCostume->name, ClothName::Default);
  EXPECT_EQ(ArmColor(), Color::FromBytes(0x63, 0x63, 0x63));
  EXPECT_EQ(GameDataPrefs::CurrentHeroBodyCostume(), "NoSuchCostume");
}

TEST_F(SpellnookClothesTest, AClothGoesOnlyOnASlotOfItsKindAndTakenOffLeavesTheDefault) {
  Dress("Default", "Default", "Default");
  int failed = 0, succeeded = 0;
  Room().DropFail.Add(this, [&] { ++failed; });
  Room().DropSuccess.Add(this, [&] { ++succeeded; });
  DropOn("Hero/Body/Head/Face", ClothType::Hat, ClothName::HatPirate);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(GameDataPrefs::CurrentHeroHat(), "Default");
  DropOn("Hero/Body/Costume", ClothType::BodyCostume, ClothName::BodyCostumeDino);
  EXPECT_EQ(succeeded, 1);
  EXPECT_TRUE(Shown("Hero/Body/Costume/Dino"));
  EXPECT_EQ(GameDataPrefs::CurrentHeroBodyCostume(), "BodyCostumeDino");
  EXPECT_TRUE(GameDataPrefs::IsDressingTutorialPassed());
  EXPECT_NE(ArmColor(), Color::FromBytes(0x63, 0x63, 0x63));

  Room().MoveStartAppliedObject();
  EXPECT_FALSE(Shown("Hero/Body/Costume/Dino"));
  EXPECT_EQ(GameDataPrefs::CurrentHeroBodyCostume(), "Default");
  EXPECT_EQ(ArmColor(), Color::FromBytes(0x63, 0x63, 0x63));
}

TEST_F(SpellnookClothesTest, BlackClothesGetBackTheColoursTheyHadWhenFirstWorn) {
  Dress("HatPirate", "FaceAttributeGlassesBlue", "BodyCostumeSuperHero");
  SpriteRenderer& hat = Get<SpriteRenderer>("Hero/Body/Head/Top/Hats/Pirate");
  Color hatColor = hat.GetColor(), armColor = ArmColor();
  Color head = Get<SpriteRenderer>("Hero/Body/Head").GetColor();
  Get<HeroColorChange>("Hero").ChangeToBlackColor();
  EXPECT_EQ(hat.GetColor(), Color(0, 0, 0, 1));
  EXPECT_EQ(ArmColor(), Color(0, 0, 0, 1));
  EXPECT_NE(Get<SpriteRenderer>("Hero/Body/Head").GetColor(), head);
  Signals::Get<HeroChangeToDefaultColorSignal>().Dispatch();
  EXPECT_EQ(hat.GetColor(), hatColor);
  EXPECT_EQ(ArmColor(), armColor);
  EXPECT_EQ(Get<SpriteRenderer>("Hero/Body/Head").GetColor(), head);
}

class SpellnookHintTest : public SpellnookPanelTest {
 protected:
  static SceneObject& Finger() { return Get("Hint"); }
  static float FingerAlpha() { return Get<SpriteRenderer>("Hint").GetColor().a; }
};

TEST_F(SpellnookHintTest, WithNothingToGiveTheFingerTapsADoorOnTheScreen) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  RunFor(6);
  EXPECT_EQ(FingerAlpha(), 0);
  RunFor(1);
  EXPECT_EQ(FingerAlpha(), 1);
  Vec3 seen = Camera::Main()->WorldToViewport(Finger().Position());
  EXPECT_GT(seen.x, 0);
  EXPECT_LT(seen.x, 1);
  bool onADoor = false;
  for (const char* door :
       {"Door.Crystals", "Door.Potions", "Door.Dressing", "Door.MagicWands", "Door.FlightOnBroom"})
    // It presses there, bobbing a little.
    onADoor = onADoor || glm::distance(Get(door).Position(), Finger().Position()) < 0.2f;
  EXPECT_TRUE(onADoor);
  // A touch hides it, and the wait starts again.
  Press({5, 5});
  RunFor(0.3f);
  EXPECT_EQ(FingerAlpha(), 0);
  Release({5, 5});
}

TEST_F(SpellnookHintTest, WithAnElementTheFingerShowsTheWayToTheHeroOnceForAll) {
  GameDataPrefs::SetHasShownStartScene(true);
  GameDataPrefs::AddCountByUniqueName("FoodPizza", 1);
  Enter();
  RunFor(1.9f);
  // First the panel's handle.
  EXPECT_EQ(FingerAlpha(), 1);
  EXPECT_NEAR(Finger().Position().x, ScrollMenuDragManager::instance->Handle()->Position().x, 1e-3);
  Tap(Camera::Main()->WorldToScreen(Get("Cupboard").Position() + Vec3(0, 2, 0)));
  RunFor(1.5f);
  ASSERT_TRUE(ScrollMenuDragManager::instance->IsOpen());
  // Then the element going to the hero, which reacts; the count stays.
  RunFor(4);
  EXPECT_TRUE(GameDataPrefs::HasShownElementHint());
  EXPECT_EQ(Element("FoodPizza").ItemCount(), 1);
  EXPECT_TRUE(ScrollMenuDragManager::instance->canDrag);
}

// Whatever the child gives it, the hero plays a reaction of its own that ends, and hands the hall
// back: it can be carried again, and a wand's reaction gives the doors back as well.
// Some reactions colour the fur, one singes it black, clothes and all; each gives it back at its
// end.
TEST_F(SpellnookHeroTest, ReactionsRecolourTheHeroForAWhileOnly) {
  SpriteRenderer& head = Get<SpriteRenderer>("Hero/Body/Head");
  const Color own = head.GetColor();
  auto black = [](Color c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.2f; };
  std::set<std::string> blackened, coloured;
  for (const char* trigger : {"Eat", "Potion", "Crystal", "MagicWandRedWand", "MagicWandBlue"}) {
    SCOPED_TRACE(trigger);
    MenuEvents::Instance->ElementDropSuccessAnimateTrigger(trigger);
    Step(3);
    ASSERT_EQ(MenuState(), trigger);
    for (int step = 0; step < 60 && MenuState() != "Idle"; ++step) {
      RunFor(0.1f);
      Color now = head.GetColor();
      if (black(now))
        blackened.insert(trigger);
      else if (now != own)
        coloured.insert(trigger);
    }
    ASSERT_EQ(MenuState(), "Idle");
    EXPECT_EQ(head.GetColor(), own);
  }
  EXPECT_THAT(blackened, ElementsAre("MagicWandRedWand"));
  EXPECT_THAT(coloured, ElementsAre("Potion"));
}

TEST_F(SpellnookHeroTest, EveryElementOfThePanelHasAReactionThatEndsAndHandsTheHallBack) {
  int ended = 0;
  std::vector<bool> doors;
  Signals::Get<HeroAnimationEndSignal>().AddListener({this, [&] { ++ended; }});
  Signals::Get<ToggleDoorsStateSignal>().AddListener({this, [&](bool on) { doors.push_back(on); }});
  // The table names a reaction for every element of the panel.
  std::set<std::string> triggers;
  for (const Ref<BaseElement>& element : Panel().Elements()) {
    const ScrollPanelelements* entry = SelectedElementMaker::Instance->EntryOf(*element);
    ASSERT_TRUE(entry) << element->GetUniqueName();
    EXPECT_TRUE(entry->ElementSprite()) << element->GetUniqueName();
    triggers.insert(entry->AnimationTrigger());
  }
  EXPECT_EQ(triggers.size(), 11u);
  for (const std::string& trigger : triggers) {
    SCOPED_TRACE(trigger);
    ended = 0;
    doors.clear();
    ASSERT_TRUE(Machine().HasParameter(trigger));
    MenuEvents::Instance->ElementDropSuccessAnimateTrigger(trigger);
    Step(3);
    EXPECT_EQ(MenuState(), trigger);
    EXPECT_FALSE(Drag().CanDrag());
    RunFor(5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(MenuState(), "Idle");
    EXPECT_TRUE(Drag().CanDrag());
    EXPECT_TRUE(HeroAnswers());
    if (trigger.starts_with("MagicWand")) EXPECT_THAT(doors, ElementsAre(false, true));
  }
}

// The hero is hushed while a screen is open and while the child goes from place to place.
TEST_F(SpellnookHeroTest, TheHeroFallsSilentWhileAScreenIsOpenOrThePlaceChanges) {
  auto hero = [] { return kit::SoundManager::Instance->GroupVolume("Hero"); };
  EXPECT_EQ(hero(), 1);
  Signals::Get<ShowScreenSignal>().Dispatch(ScreenInternalID("FoodScreen").ID());
  RunFor(0.3f);
  EXPECT_EQ(hero(), 0);
  PressBack();
  RunFor(0.3f);
  EXPECT_EQ(hero(), 1);
  // The dressing room opens no screen of its own on arrival.
  Scenes().LoadScene(SceneName::Dressing);
  RunFor(0.3f);
  EXPECT_EQ(hero(), 0);
  Idle();
  RunFor(0.3f);
  EXPECT_EQ(hero(), 1);
}

// Every reaction but eating ends in a burst; the hearts and the ice are there in the hall only.
TEST_F(SpellnookHeroTest, OnlyAReactionToSomethingOtherThanFoodEndsInABurst) {
  SceneObject& burst = Get("Hero/Burst");
  for (auto [element, bursts] : {std::pair{"FoodPizza", false}, {"PotionsOrange", true}}) {
    burst.SetActive(false);
    Signals::Get<HeroAnimationParametrsSignal>().Dispatch(&Element(element));
    Signals::Get<HeroAnimationEndSignal>().Dispatch();
    EXPECT_EQ(burst.IsActiveSelf(), bursts) << element;
  }
  EXPECT_TRUE(Get("Hero/Hearts").IsActiveSelf());
  GoTo(SceneName::Dressing);
  EXPECT_FALSE(Get("Hero/Hearts").IsActiveSelf());
  EXPECT_FALSE(Get("Hero/Ice").IsActiveSelf());
  GoTo(SceneName::Menu);
  EXPECT_TRUE(Get("Hero/Hearts").IsActiveSelf());
  EXPECT_TRUE(Get("Hero/Ice").IsActiveSelf());
}

// The hero's table names its sounds by group and clip; a tap makes it giggle.
TEST_F(SpellnookHeroTest, ATappedHeroGigglesAsItsSoundTableSays) {
  std::vector<std::string> heard;
  Audio::Started().Add(this, [&](const AudioClip& clip) { heard.push_back(clip.Name()); });
  Panel().MoveScrollPanelDown();
  RunFor(0.4f);
  Tap(OnScreen(Hero() + Vec3(0, 2, 0)));
  RunFor(1.5f);
  EXPECT_THAT(heard, testing::Contains(HasSubstr("giggle")));
}
