#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/render/view/Camera.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/LoadingScreen.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/flight/FlightFood.h"
#include "games/spellnook/flight/FlightHero.h"
#include "games/spellnook/flight/FlightProgress.h"
#include "games/spellnook/flight/FlightTrack.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenController.h"
#include "ui/screens/ScreenSignals.h"

namespace {

using namespace Spellnook;
using namespace Spellnook::Gameplay::FlightOnBroom;
using testing::ElementsAre;
using testing::Pair;

class FlightOnBroomTest : public EngineTest {
 protected:
  ~FlightOnBroomTest() override {
    Gestures::SetEnabled(true);
    Signals::Get<ShowScreenSignal>().RemoveListenersOf(this);
    Signals::Get<AddElementCountDataSignal>().RemoveListenersOf(this);
    Signals::Get<AddToElementCountSignal>().RemoveListenersOf(this);
    Signals::Get<ElementToCenterSignal>().RemoveListenersOf(this);
    Signals::Get<HideScrollPanelSignal>().RemoveListenersOf(this);
  }

  static FlightEvents& Events() { return *FlightEvents::Instance; }
  // Whatever the flight told the panel and the screens, with the seconds since `_start`.
  void HearThePanel() {
    _start = Time::Now();
    auto at = [this] { return static_cast<float>(Time::Now() - _start); };
    Signals::Get<ShowScreenSignal>().AddListener(
        this, [this, at](int) { heard.emplace_back("screen", at()); });
    Signals::Get<AddElementCountDataSignal>().AddListener(
        this,
        [this, at](std::string name, int amount) { heard.emplace_back("earned " + name, at()); });
    Signals::Get<ElementToCenterSignal>().AddListener(
        this, [this, at](std::string name) { heard.emplace_back("centre " + name, at()); });
    Signals::Get<HideScrollPanelSignal>().AddListener(this, [this, at](bool hide, float) {
      heard.emplace_back(hide ? "panel away" : "panel in", at());
    });
    Signals::Get<AddToElementCountSignal>().AddListener(
        this,
        [this, at](std::string name, int, bool) { heard.emplace_back("count " + name, at()); });
  }

  std::vector<std::pair<std::string, float>> heard;
  double _start = 0;
};

// A camera and the flight's events, which every scene below begins with.
constexpr std::string_view Stage = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera]
- name: Flight
  components: [FlightEvents]
)";

// The bar with two numbers, and a hero for the numbers to start from.
const std::string BarScene = std::string(Stage) + R"(
- name: Hero
  components: [HeroMovementController]
- name: Ui
  components: [Canvas, CanvasScaler]
  children:
    - name: Bar
      components:
        - RectTransform: {anchor: Top, size: [400, 40], position: [0, -70]}
        - Slider
        - ProgressBar: {numbers: [../Numbers/One, ../Numbers/Two]}
    - name: Numbers
      components: [RectTransform: {anchor: Stretch}]
      children:
        - {name: One, components: [RectTransform: {size: 80}, Image, ProgressBarNumber]}
        - {name: Two, components: [RectTransform: {size: 80}, Image, ProgressBarNumber]}
)";

TEST_F(FlightOnBroomTest, EveryCollectedGroupScoresThoughItsNumberIsStillFlying) {
  LoadYaml(BarScene);
  Step();
  int filled = 0;
  Events().BarFilled.Add(this, [&filled] { ++filled; });
  // Two groups of two, the second while the first's number is on its way to the bar.
  Events().OnShowNumber(2);
  RunFor(0.8f);
  Events().OnShowNumber(2);
  RunFor(4);
  EXPECT_NEAR(Events().currentScore, 0.4f, 1e-5f);
  EXPECT_FALSE(Get<ProgressBarNumber>("Ui/Numbers/Two").IsFlying());

  // Six single foods more make ten: the bar fills once, and a later landing fills nothing more.
  for (int i = 0; i < 7; ++i) {
    Events().OnShowNumber(1);
    RunFor(3);
  }
  EXPECT_GE(Events().currentScore, 1);
  EXPECT_EQ(filled, 1);
}

TEST_F(FlightOnBroomTest, TenSingleFoodsFillTheBarInSinglePrecision) {
  LoadYaml(BarScene);
  Step();
  int filled = 0;
  Events().BarFilled.Add(this, [&filled] { ++filled; });
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(filled, 0) << i;
    Events().OnShowNumber(1);
    RunFor(3);
  }
  RunFor(1);
  EXPECT_EQ(filled, 1);
}

// Steering, the track and the hero, with nothing on the track.
constexpr std::string_view SteeringScene = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {orthographic: false, fieldOfView: 53.13}]
- name: Flight
  components: [FlightEvents]
- name: Area
  components: [BoxCollider: {size: [60, 30]}, FlightControlArea: {controlAreaPositionZ: 0}]
- name: Track
  components: [TrackController: {defaultSpeed: 5, acceleratedSpeed: 10}]
- name: Hero
  components:
    - HeroMovementController:
        initialHiddenPosition: [-14, 0]
        finalHiddenPosition: [14, 0]
        speedMultiplier: 3
        bounds4x3: {minXY: [-5, -3], maxXY: [1, 3]}
        bounds16x9: {minXY: [-6, -3], maxXY: [2, 3]}
        bounds19_5x9: {minXY: [-8, -3], maxXY: [3, 3]}
)";

TEST_F(FlightOnBroomTest, AStunThatEndsAfterTheBarFilledGivesNoSteeringBackAndTheHeroLeaves) {
  LoadYaml(SteeringScene);
  Step();
  auto& area = Get<FlightControlArea>("Area");
  auto& track = Get<TrackController>("Track");
  int completed = 0;
  Events().GameCompleted.Add(this, [&completed] { ++completed; });
  EXPECT_FALSE(area.IsOn());

  Events().OnBarAnimationCompleted();
  RunFor(2.2f);
  EXPECT_TRUE(area.IsOn());
  EXPECT_TRUE(Gestures::IsEnabled());
  EXPECT_NEAR(track.CurrentSpeed(), 5, 1e-3f);

  // A hit just before the bar fills: its end comes while the hero is flying off.
  Events().OnHitObstacle();
  EXPECT_FALSE(area.IsOn());
  EXPECT_EQ(track.CurrentSpeed(), 0);
  Events().OnBarFilled();
  RunFor(0.5f);
  Events().OnHitObstacleCompleted();
  EXPECT_FALSE(area.IsOn());
  EXPECT_FALSE(Gestures::IsEnabled());
  Vec2 middle = Camera::Main()->WorldToScreen({0, 0, 0});
  Press(middle);
  RunFor(0.5f);
  MoveFinger(middle + Vec2(40, 20));
  RunFor(1.5f);
  Release(middle);
  RunFor(0.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(track.CurrentSpeed(), 0);

  // The next flight steers again.
  Events().OnBarAnimationCompleted();
  RunFor(1.2f);
  EXPECT_TRUE(area.IsOn());
}

TEST_F(FlightOnBroomTest, AFingerHeldWhenTheBarFillsLetsTheHeroFlyOffAndTheTrackRest) {
  LoadYaml(SteeringScene);
  Step();
  int completed = 0;
  Events().GameCompleted.Add(this, [&completed] { ++completed; });
  Events().OnBarAnimationCompleted();
  RunFor(2.2f);
  Vec2 middle = Camera::Main()->WorldToScreen({0, 0, 0});
  Press(middle);
  RunFor(1);
  // Switching touches off lets go of the finger: that is no lift of the child's.
  Events().OnBarFilled();
  RunFor(2.2f);
  Release(middle);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Get<TrackController>("Track").CurrentSpeed(), 0);
}

TEST_F(FlightOnBroomTest, FurtherRightIsFasterAndLettingGoGlidesBackToTheDefaultSpeed) {
  LoadYaml(SteeringScene);
  Step();
  auto& track = Get<TrackController>("Track");
  auto& hero = Get("Hero");
  Events().OnBarAnimationCompleted();
  RunFor(2.2f);
  EXPECT_NEAR(hero.Position().x, -6, 1e-3f);

  // Half way across the screen and beyond holds the hero at the right edge: the fastest.
  Vec2 right = Camera::Main()->WorldToScreen({4, 1, 0});
  Press(right);
  // Climbing, it tilts nose up.
  RunFor(0.3f);
  EXPECT_GT(hero.Angles().z, 1);
  EXPECT_LT(hero.Angles().z, 45);
  RunFor(4);
  EXPECT_NEAR(hero.Position().x, 2, 0.05f);
  EXPECT_NEAR(track.CurrentSpeed(), 10, 0.1f);
  Release(right);
  RunFor(1.2f);
  EXPECT_NEAR(hero.Position().x, -6, 1e-3f);
  EXPECT_NEAR(track.CurrentSpeed(), 5, 1e-3f);
}

TEST_F(FlightOnBroomTest, TheFoodIsEarnedAndShownOnThePanelEvenWhenTheChildReplaysAtOnce) {
  LoadYaml(R"(
- name: Flight
  components: [FlightEvents: {foodScreen: FoodScreen}]
- name: Final
  components:
    - FlightFinalAnimation: {finalAnimationObject: Shown, foodAnimationItems: [{foodName: Pizza, food: Shown/Pizza}, {foodName: Donut, food: Shown/Donut}]}
    - ResetGameInvoke
  children:
    - {name: Shown, active: false, children: [{name: Pizza}, {name: Donut}]}
)");
  Step();
  Events().SetCurrentObject({FoodName::Donut});
  Events().OnSelectItem();
  EXPECT_FALSE(Get("Final/Shown/Pizza").IsActiveSelf());
  EXPECT_TRUE(Get("Final/Shown/Donut").IsActiveSelf());
  HearThePanel();
  Events().OnGameCompleted();
  EXPECT_TRUE(Get("Final/Shown").IsActive());
  RunFor(1);
  Get<ResetGameInvoke>("Final").ResetGame();
  EXPECT_FALSE(Get("Final/Shown").IsActive());
  RunFor(7);
  const float t = 1 / 60.f;
  ASSERT_EQ(heard.size(), 6u);
  EXPECT_THAT(heard[0], Pair("earned FoodDonut", 0));
  EXPECT_EQ(heard[1].first, "screen");
  EXPECT_NEAR(heard[1].second, 1.5f, 2 * t);
  EXPECT_EQ(heard[2].first, "centre FoodDonut");
  EXPECT_EQ(heard[3].first, "panel in");
  EXPECT_EQ(heard[4].first, "count FoodDonut");
  EXPECT_EQ(heard[5].first, "panel away");
  for (auto [i, seconds] : {std::pair{2, 5.5f}, {3, 5.5f}, {4, 6.1f}, {5, 6.6f}})
    EXPECT_NEAR(heard[i].second, seconds, 2 * t) << heard[i].first;
}

TEST_F(FlightOnBroomTest, ASecondFoodChosenWithinTwoSecondsIsIgnored) {
  LoadYaml(R"(
- name: Flight
  components: [FlightEvents]
- {name: Pizza, components: [SelectFoodButton: {food: {name: Pizza}}]}
- {name: Donut, components: [SelectFoodButton: {food: {name: Donut}}]}
)");
  Step();
  int chosen = 0;
  Events().SelectItem.Add(this, [&chosen] { ++chosen; });
  Get<SelectFoodButton>("Pizza").SelectFood();
  RunFor(1.9f);
  Get<SelectFoodButton>("Donut").SelectFood();
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(Events().currentFood.name, FoodName::Pizza);
  RunFor(0.2f);
  Get<SelectFoodButton>("Donut").SelectFood();
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(Events().currentFood.name, FoodName::Donut);
}

}  // namespace

class FlightOnBroomPlaceTest : public FlightOnBroomTest {
 protected:
  FlightOnBroomPlaceTest() { UseBuiltContent(); }

  static SpellnookScenesManager& Scenes() { return *SpellnookScenesManager::Instance; }
  static int OpenScreens() {
    return Get<VelmoCore::UI::ScreenController>("Screens").GetActiveScreensCount();
  }
  static bool FoodScreenShown() {
    return OpenScreens() == 1 && Get("Screens/Default/FoodScreen").IsActive();
  }
  void Enter() {
    GameDataPrefs::SetHasShownStartScene(true);
    LoadScene("Spellnook");
    ASSERT_TRUE(RunUntil([] { return Scenes().CurrentSceneName() == SceneName::Menu; }));
    GoTo(SceneName::FlightOnBroom);
  }
  void GoTo(SceneName place) {
    Scenes().LoadScene(place);
    ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
    RunFor(LoadingScreen::Instance->EffectDuration() + 0.5f);
  }
  void Choose(std::string_view food) {
    Get<Button>("Screens/Default/FoodScreen/Panel/Choices/" + std::string(food)).Clicked();
    RunFor(0.5f);
  }
  // Chooses and waits for the hero to be in place, steering.
  void Fly(std::string_view food) {
    // The listener stays for the test: what it writes must outlive this call.
    _flying = false;
    if (_heard != &Events()) Events().GameInitialized.Add(this, [this] { _flying = true; });
    _heard = &Events();
    Choose(food);
    ASSERT_TRUE(RunUntil([this] { return _flying; }, 10));
  }

 private:
  bool _flying = false;
  const FlightEvents* _heard = nullptr;
};

TEST_F(FlightOnBroomPlaceTest,
       TheBroomDoorOpensOnTheFoodsAndTenFoodsEarnOneWithTheReplayBringingThemBack) {
  Enter();
  EXPECT_TRUE(FoodScreenShown());
  Fly("Pizza");
  EXPECT_EQ(OpenScreens(), 0);
  EXPECT_TRUE(Get<FlightControlArea>("FlightOnBroom(Clone)/ControlArea").IsOn());
  // The collect animation plays once at a time: its own end lets the next one start.
  auto& animator = Get<HeroAnimatorController>("FlightOnBroom(Clone)/FlyingHero/Rig");
  int collects = 0;
  animator.CollectFood.Add(this, [&collects] { ++collects; });
  Events().OnCollectItem();
  RunFor(0.2f);
  Events().OnCollectItem();
  EXPECT_EQ(collects, 1);
  RunFor(0.8f);
  Events().OnCollectItem();
  EXPECT_EQ(collects, 2);

  bool completed = false;
  Events().GameCompleted.Add(this, [&completed] { completed = true; });
  // Five groups of two (with what the hero meets on its own, maybe more), the last just after a
  // hit.
  for (int i = 0; i < 4 && !completed; ++i) {
    Events().OnShowNumber(2);
    RunFor(3);
  }
  Events().OnHitObstacle();
  Events().OnShowNumber(2);
  ASSERT_TRUE(RunUntil([&completed] { return completed; }, 10));
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("FoodPizza"), 1);
  EXPECT_TRUE(Get("FlightOnBroom(Clone)/Hud/Final").IsActive());
  // The reward shows on an empty sky.
  for (const Ref<TrackPiece>& piece : FindComponents<TrackPiece>())
    for (const Ref<SceneObject>& content : piece->entertainmentObjects)
      EXPECT_FALSE(content->IsActiveSelf()) << content->Path();
  EXPECT_TRUE(Gestures::IsEnabled() ||
              !Get<FlightControlArea>("FlightOnBroom(Clone)/ControlArea").IsOn());

  // The panel slides in with the food in the middle and counts it up there.
  auto& pizza = Get<BaseElement>("Camera/Panel/Row/FoodPizza");
  EXPECT_EQ(pizza.ItemCount(), 0);
  RunFor(6.3f);
  EXPECT_EQ(pizza.ItemCount(), 1);
  Get<Button>("FlightOnBroom(Clone)/Hud/Final/Replay").Clicked();
  EXPECT_FALSE(Get("FlightOnBroom(Clone)/Hud/Final").IsActive());
  RunFor(0.4f);
  EXPECT_EQ(OpenScreens(), 0);
  RunFor(0.3f);
  EXPECT_TRUE(FoodScreenShown());
  // A second round plays as the first.
  Fly("Donut");
  EXPECT_EQ(Events().currentScore, 0);
  EXPECT_TRUE(Get<FlightControlArea>("FlightOnBroom(Clone)/ControlArea").IsOn());
}

TEST_F(FlightOnBroomPlaceTest, AFlyingNumberDrawsItsTrailOnTheHudWhereItHasJustBeen) {
  Enter();
  Fly("Pizza");
  SceneObject& number = Get("FlightOnBroom(Clone)/Hud/Numbers/Number2");
  auto& trail = Get<TrailRenderer>("FlightOnBroom(Clone)/Hud/Numbers/Number2/Trail");
  Events().OnShowNumber(2);
  RunFor(0.2f);
  EXPECT_TRUE(trail.IsBlank());
  // Half way through its jump to the bar, the streak runs from the digit back along its way.
  Vec3 start = number.Position();
  RunFor(1.7f);
  Vec3 now = number.Position();
  ASSERT_GT(distance(start, now), 100);
  ASSERT_FALSE(trail.IsBlank());
  Bounds streak = trail.WorldBounds();
  for (int axis : {0, 1}) {
    EXPECT_LE(streak.min[axis], now[axis]) << axis;
    EXPECT_GE(streak.max[axis], now[axis]) << axis;
  }
  EXPECT_GT(length(Vec2(streak.max - streak.min)), trail.Width() + 40);
  // The hud's canvas draws it among its own pixels; no camera looks for it in the world.
  EXPECT_EQ(Canvas::Drawing(trail.Object()), &Get<Canvas>("FlightOnBroom(Clone)/Hud"));
  EXPECT_FALSE(trail.IsFor(*Camera::Main()));
  RunFor(2);
  EXPECT_TRUE(trail.IsBlank());
}

TEST_F(FlightOnBroomPlaceTest, BackOrClosingTheFoodsGoesToTheHallAndLeavingMidStunLeavesTouchesOn) {
  Enter();
  ASSERT_TRUE(FoodScreenShown());
  PressBack();
  ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
  RunFor(1);
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Menu);
  EXPECT_EQ(OpenScreens(), 0);
  EXPECT_FALSE(Get<Collider>("TouchBlocker").IsEnabled());

  // Closed without a choice, the foods leave nothing to fly for: back to the hall.
  GoTo(SceneName::FlightOnBroom);
  ASSERT_TRUE(FoodScreenShown());
  Get<Button>("Screens/Default/FoodScreen/Panel/Close").Clicked();
  RunFor(0.5f);
  ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Menu);

  // Another visit, left by Back in the middle of a stun.
  GoTo(SceneName::FlightOnBroom);
  ASSERT_TRUE(FoodScreenShown());
  Fly("Cake");
  Events().OnHitObstacle();
  EXPECT_FALSE(Gestures::IsEnabled());
  PressBack();
  ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
  RunFor(3);
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Menu);
  EXPECT_TRUE(Gestures::IsEnabled());
  // The shake hid the panel that rides on the camera; the hall has it back.
  EXPECT_TRUE(Get("Camera/Panel").IsActive());
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

TEST_F(FlightOnBroomTest,
       FlyingIntoAGroupCollectsItWholeAndAnObstacleStunsForTwoSecondsCostingNothing) {
  LoadYaml(std::string(Stage) + R"(
- name: Particles
  components: [CollectibleFoodParticles: {foodParticle: Burst}]
  children:
    - {name: Burst, components: [ParticleSystem: {autoPlay: false, loop: false, seconds: 0.1, burst: 4, life: 0.5}]}
- name: Group
  position: [3, 0]
  components:
    - BoxCollider: {trigger: true, size: [3, 1]}
    - CollectibleFoodGroup: {collectibleFoods: [A, B, C]}
  children:
    - {name: A, position: [-1, 0], components: [CollectibleFood]}
    - {name: B, components: [CollectibleFood]}
    - {name: C, position: [1, 0], components: [CollectibleFood]}
- name: Rock
  position: [8, 0]
  components: [BoxCollider: {trigger: true, size: [1, 1]}, SortingGroup, Obstacle]
- name: Hero
  tag: Player
  position: [-2, 0]
  components: [BoxCollider: {size: [0.5, 0.5]}]
)");
  Step();
  std::vector<std::string> told;
  Events().CollectItem.Add(this, [&told] { told.push_back("collect"); });
  Events().ShowNumber.Add(this, [&told](int n) { told.push_back("number " + std::to_string(n)); });
  Events().HitObstacle.Add(this, [&told] { told.push_back("hit"); });
  Events().HitObstacleCompleted.Add(this, [&told] { told.push_back("stun over"); });
  auto flyTo = [this](float x) {
    Get("Hero").SetPosition({x, 0, 0});
    RunFor(0.1f);
  };
  flyTo(3);
  EXPECT_THAT(told, ElementsAre("collect", "number 3"));
  EXPECT_EQ(Get<CollectibleFoodParticles>("Particles").PoolSize(), 3);
  RunFor(3.5f);
  EXPECT_FALSE(Get("Group/B").IsActive());
  // Out and in again: a collected group stays collected until the track re-arms it.
  flyTo(6);
  flyTo(3);
  EXPECT_EQ(told.size(), 2u);
  Events().OnReplaceTrackPiece();
  flyTo(6);
  flyTo(3);
  EXPECT_THAT(told, ElementsAre("collect", "number 3", "collect", "number 3"));
  // The bursts of the first collection had ended: the pool gave them again.
  EXPECT_EQ(Get<CollectibleFoodParticles>("Particles").PoolSize(), 3);

  told.clear();
  flyTo(8);
  EXPECT_THAT(told, ElementsAre("hit"));
  RunFor(1.8f);
  EXPECT_THAT(told, ElementsAre("hit"));
  RunFor(0.2f);
  EXPECT_THAT(told, ElementsAre("hit", "stun over"));
  EXPECT_EQ(Events().currentScore, 0);
}

TEST_F(FlightOnBroomPlaceTest,
       ASkyTriggerDuringABlendGoesOnFromTheColoursReachedAndAResetBringsTheFirst) {
  LoadYaml(std::string(Stage) + R"(
- name: Sky
  components:
    - MeshRenderer: {mesh: quad, material: {shader: SkyGradient, properties: {_ColorTop: "#000000", _ColorMidTop: "#000000", _ColorMidBot: "#000000", _ColorBot: "#000000"}}}
    - SkyColor: {changeDuration: 1}
)");
  Step();
  auto& sky = Get<SkyColor>("Sky");
  const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
  Events().OnUpdateSkyColor({red, red, red, red});
  RunFor(0.5f);
  Color half = sky.GetCurrentColors().colorTop;
  EXPECT_NEAR(half.r, 0.5f, 0.05f);
  Events().OnUpdateSkyColor({blue, blue, blue, blue});
  Step();
  // No jump back to black or on to red: the new blend starts where the last one stood.
  EXPECT_NEAR(sky.GetCurrentColors().colorTop.r, half.r, 0.05f);
  RunFor(1.1f);
  Color bottom = sky.GetCurrentColors().colorBot;
  EXPECT_NEAR(bottom.b, 1, 1e-3f);
  EXPECT_NEAR(bottom.r, 0, 1e-3f);
  Events().OnResetGame();
  RunFor(1.1f);
  Color back = sky.GetCurrentColors().colorMidTop;
  EXPECT_NEAR(back.r + back.g + back.b, 0, 1e-3f);
}

TEST_F(FlightOnBroomPlaceTest, TheHeroFliesInTheBoundsOfTheShapeTheGameSortedTheScreenInto) {
  // A screen between two shapes is sorted with the narrower one, where the raccoon stays whole.
  auto leftBound = [this](Vec2 size) {
    Screen::Resize(size);
    Enter();
    return HeroMovementController::Instance->CurrentBounds().minXY.x;
  };
  const std::pair<Vec2, Vec2> alike[] = {{{1280, 800}, {1024, 768}},    // 16:10 as 4:3
                                         {{2160, 1080}, {1280, 720}}};  // 2:1 as 16:9
  for (auto [between, shape] : alike)
    EXPECT_EQ(leftBound(between), leftBound(shape)) << between.x << "x" << between.y;
  EXPECT_NE(leftBound({1024, 768}), leftBound({1280, 720}));
}
