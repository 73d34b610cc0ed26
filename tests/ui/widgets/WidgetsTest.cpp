/*
 * Tests small scene components and helpers, mostly by loading a short YAML scene, changing the
 * screen, the input or an object, running frames and reading the result back. Many components take
 * their settings when they start, so the screen size is set before the scene is loaded. Some
 * helpers read shared state such as GameSubjects, which the tests fill with a small Game
 * component. Numbers in the scenes are chosen so that a component that did nothing would leave a
 * visibly different value.
 */
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/localization/Localization.h"
#include "engine/render/Texture.h"
#include "engine/render/shaders/Shader.h"
#include "engine/render/view/Camera.h"
#include "support/EngineTest.h"
#include "ui/widgets/ComponentExtensions.h"
#include "ui/widgets/QuaternionExtensions.h"
#include "ui/widgets/ScreenShape.h"
#include "ui/widgets/URandom.h"
#include "ui/widgets/buttons/SettingsMenuTabs.h"
#include "ui/widgets/placing/UISnapshotSaver.h"
#include "ui/widgets/scene/CarHelpers.h"
#include "ui/widgets/scene/CustomLoadingScreen.h"
#include "ui/widgets/scene/InteractiveObject.h"

using testing::HasSubstr;

namespace {

struct WidgetsTest : EngineTest {
  static float X(std::string_view path) { return Get(path).Position().x; }
  static void MoveTo(std::string_view path, Vec2 to) { Get(path).SetPosition({to, 0}); }
};

// Plays several parts in these tests: the boat, which is under water whenever asked, the keeper of
// the parallax positions and the owner of sounds. The positions are returned by reference, so
// callers write straight into layers.
struct Game : Component, IDivingBoat, IParallaxKeeper {
  bool IsUnderWater() const override { return true; }
  std::vector<float>& ParallaxPositions() override { return layers; }
  std::vector<float> layers;
};

TEST_F(WidgetsTest, RandomRoundsHoldEveryValueOnceAndNeverRepeatOne) {
  URandom random(1, 3);
  for (int round = 0; round < 100; ++round) {
    std::set<int> drawn;
    for (int i = 0; i < 3; ++i) {
      drawn.insert(random.Next());
      // Checked after each draw, the first of a round included, so a value may not repeat across
      // the border between two rounds either.
      ASSERT_NE(random.next(), random.last());
    }
    ASSERT_THAT(drawn, testing::ElementsAre(1, 2, 3));
  }
  // With the bounds given the wrong way round, the draw yields the second one.
  EXPECT_EQ(URandom(7, 2).Next(), 2);
}

// A round's first value is never the lowest, the id before the first draw counting as 0; a picker
// may read none as its last until it has drawn.
TEST_F(WidgetsTest, ARandomsFirstDrawSkipsTheLowestAndItsLastMayReadNoneBefore) {
  for (int i = 0; i < 50; ++i) ASSERT_NE(URandom(3, 5).Next(), 3);
  EXPECT_EQ(URandom(3, 5).last(), 3);
  URandom random(3, 5, -1);
  EXPECT_EQ(random.last(), -1);
  // What last returns trails one draw behind. After the first draw it is 3, the value with id 0,
  // and after the second it is the value drawn first.
  int first = random.Next();
  EXPECT_EQ(random.last(), 3);
  random.Next();
  EXPECT_EQ(random.last(), first);
}

TEST_F(WidgetsTest, ABooksAnglesTurnTheSameWayInTheEngine) {
  using enum QuaternionExtensions::RotSeq;
  using QuaternionExtensions::ThreeJs2OrrinEuler;
  // Turning into the engine's axes flips the signs of x and y and keeps z. In the order yxz that
  // is all that changes; xyz has to be worked out anew as other angles, and xyx yields zero.
  EXPECT_THAT(ThreeJs2OrrinEuler({0, 90, 0}, xyz), IsNear(Vec3(0, -90, 0)));
  EXPECT_THAT(ThreeJs2OrrinEuler({10, 20, 30}, yxz), IsNear(Vec3(-10, -20, 30)));
  EXPECT_THAT(ThreeJs2OrrinEuler({10, 20, 30}, xyz),
              IsNear(Vec3(-9.391f, -20.284f, 33.452f), 0.01));
  EXPECT_THAT(ThreeJs2OrrinEuler({10, 20, 30}, xyx), IsNear(Vec3()));
}

TEST_F(WidgetsTest, EachShapeOfScreenGetsItsLayout) {
  using enum GameUtils::GameAspectRatio;
  using enum VezodOdod::Core::Utils::ScreenRatio::RatioType;
  // An x of 9 is the position written in the scene, so it means that no layout applied. 1280 by
  // 800 (1.6) gets the VGAPlus place although its ratio type is VGA. 1300 by 1000 (1.3) lies just
  // below 4:3 and is reported as NineteenToNine.
  for (auto [size, x, inset, ratio, game] :
       {std::tuple(Vec2Int(2340, 1080), 3, 30, HD_PLUS, NineteenToNine),
        {{1920, 1080}, 2, 0, HD, SixteenToNine},
        {{1280, 800}, 1, 0, VGA, FourToThree},
        {{2048, 1536}, 9, 0, VGA, FourToThree},
        {{1300, 1000}, 9, 0, VGA, NineteenToNine}}) {
    SCOPED_TRACE(size.x);
    Screen::Resize(size);
    LoadYaml(R"(
      - {name: Tablet}
      - {name: Phone}
      - name: Thing
        position: [9, 0]
        children: [{name: Panel, components: [RectTransform: {anchor: Stretch}]}]
        components:
          - ScreenRatioFitter:
              objectPositionsByScreenRatio:
                - sceneObject: .
                  positionByScreenRatio:
                    - {screenAspectType: VGAPlus, position: [1, 0]}
                    - {screenAspectType: HD, position: [2, 0]}
                    - {screenAspectType: FullHD, position: [3, 0]}
          - UIScreenRatioFitter:
              rectLayoutsByScreenRatio:
                - uiRect: Panel
                  rectByScreenRatios: [{screenAspectType: FullHD, rectBoundPositions: {Left: 30}}]
          - AspectDependedObjects:
              targetApects:
                - {ratio: Aspect_4by3, dependentObjects: [/Tablet]}
                - {ratio: AspectOthers, dependentObjects: [/Phone]})");
    EXPECT_EQ(X("Thing"), x);
    EXPECT_EQ(Get<RectTransform>("Panel").OffsetMin().x, inset);
    // Only 2048 by 1536 is exactly 4:3. The rest, 1300 by 1000 included, count as phones.
    EXPECT_EQ(Get("Tablet").IsActive(), size.x == 2048);
    EXPECT_EQ(Get("Phone").IsActive(), size.x != 2048);
    EXPECT_EQ(VezodOdod::Core::Utils::ScreenRatio::ScreenRatio().Type, ratio);
    EXPECT_EQ(GameUtils::GetAspectRatio(), game);
  }
}

// It follows the main camera's view, which need not be the screen's shape.
TEST_F(WidgetsTest, AStripIsLongerTheNarrowerTheMainCamerasView) {
  // The width is 8900 plus 800 for each unit by which the view's ratio falls short of 21:9. A 4:3
  // view is exactly 1 short, which gives 9700.
  for (auto [view, width] : {std::pair(Vec2Int(2520, 1080), 8900.f),
                             {{1920, 1080}, 8900 + (21 / 9.f - 16 / 9.f) * 800},
                             {{1024, 768}, 8900 + (21 / 9.f - 4 / 3.f) * 800}}) {
    Screen::Resize({1560, 720});
    LoadYaml(R"(
      - {name: Camera, tag: MainCamera, components: [Camera]}
      - name: Canvas
        components: [Canvas]
        children:
          - {name: Strip, active: false, components: [RectTransform: {size: [10, 10]}, ResolutionRelatedRect]})");
    Get<Camera>("Camera").SetTarget(Texture::CreateTarget(view));
    // The strip starts hidden so that the camera already has its target when the strip first wakes
    // and measures the view.
    Get("Strip").SetActive(true);
    auto& strip = Get<RectTransform>("Strip");
    EXPECT_NEAR(strip.SizeDelta().x, width, 0.1f) << view.x;
    EXPECT_EQ(strip.SizeDelta().y, 0);
    EXPECT_EQ(strip.Pivot(), Vec2(0, 0.5f));
    EXPECT_EQ(strip.AnchoredPosition(), Vec2(0));
  }
}

TEST_F(WidgetsTest, ASwingingBodyIsPushedBackOnlyPastThirtyDegreesEitherWay) {
  // Angles run from 0 to 360, so 330 is thirty degrees the other way. 31 is pushed back to 30 and
  // 329 up to 330, while a body hanging at 180 stays as it is.
  for (auto [from, to] : {std::pair(29.f, 29.f),
                          {30, 30},
                          {31, 30},
                          {180, 180},
                          {329, 330},
                          {330, 330},
                          {331, 331}}) {
    // Gravity is off, so any change of angle comes from FixRotation.
    LoadYaml(R"([{name: Bell, components: [Body: {gravityScale: 0}, FixRotation]}])");
    Get("Bell").SetLocalAngles({0, 0, from});
    Step();
    EXPECT_NEAR(Get("Bell").LocalAngles().z, to, 0.5f) << from;
  }
}

TEST_F(WidgetsTest, ASnapshotUndoesWhatTheNotchAndTheLanguageDid) {
  Screen::Resize({1000, 500});
  LoadYaml(R"(
    - name: Hud
      components:
        - Canvas
        - UISnapshotSaver: {uiRects: [Panel]}
        - UISafeAreaResizer: {panels: [Panel]}
        - RectPositionChangerByLanguage:
            content: Panel
            configurations:
              - {languageCode: German, position: [5, 6]}
              - {languageCode: German, position: [7, 8]}
      children: [{name: Panel, components: [RectTransform]}])");
  // Lets the layout settle first, so that the snapshot holds the untouched panel.
  Step();
  auto& saver = Get<VezodOdod::UITools::UISnapshotSaver>("Hud");
  auto& panel = Get<RectTransform>("Panel");
  saver.CreateSnapshot();
  Screen::SetSafeArea({100, 0, 800, 450});
  Localization::SetLanguage("German");
  Step();
  saver.LoadSnapshot("Other");
  EXPECT_THAT(LogText(), HasSubstr("Cant find snapshot with name Other"));
  // The safe area starts at x = 100 and the language adds (5, 6), giving (105, 6). German is
  // listed twice and the first entry counts. The unknown snapshot name has changed nothing.
  EXPECT_THAT(panel.WorldCorners()[0], IsNear(Vec3(105, 6, 0)));
  EXPECT_THAT(panel.Size(), IsNear(Vec2(800, 450)));

  panel.Object().SetActive(false);
  // This is the name a snapshot gets when none is given. Loading it brings back the active state
  // along with the full size of 1000 by 500.
  saver.LoadSnapshot("Default Name");
  EXPECT_TRUE(panel.Object().IsActive());
  EXPECT_THAT(panel.WorldCorners()[2], IsNear(Vec3(1000, 500, 0)));
}

TEST_F(WidgetsTest, ButtonsShowThePressAndRecoverEvenWhenHiddenUnderTheFinger) {
  LoadYaml(R"(
    - name: Hud
      components:
        - Canvas
        - EventSystem
        - Image
        - CustomButtonColor: {pressTime: 0.3, images: [{image: ., colorPressed: "#000000"}]}
        - ButtonPressTint: {images: [/Icon], toColor: "#000000", duration: 0.3}
    - {name: Icon, components: [Image]})");
  auto expectBoth = [](Color color) {
    for (auto name : {"Hud", "Icon"}) EXPECT_EQ(Get<UiImage>(name).GetColor(), color) << name;
  };
  Press({50, 50}), RunFor(0.4f);
  expectBoth(Color::Black);
  // A quick tap follows the release while the colours are still fading back, and both must end at
  // white all the same.
  Release({50, 50}), Tap({50, 50}), RunFor(0.4f);
  expectBoth(Color::White);
  Press({50, 50}), RunFor(0.1f);
  // Hidden 0.1 seconds into the press, with no release sent. The icon lies outside the Hud and
  // stays active, so it recovers only if the button resets it.
  Get("Hud").SetActive(false), Get("Hud").SetActive(true), RunFor(0.4f);
  expectBoth(Color::White);
}

TEST_F(WidgetsTest, SoundsTakeAnIdleSourceOrANewOne) {
  UseBuiltContent();
  auto click = Assets::Load<AudioClip>("sounds/click");
  Ref<Game> owner = SceneObject::Create("Owner")->AddComponent<Game>();
  Ref<AudioSource> first = ComponentExtensions::PlaySound(*owner, click);
  // The first source is still playing, so a second one is made. Once stopped, the first is taken
  // again.
  EXPECT_NE(ComponentExtensions::PlaySound(*owner, click), first);
  first->Stop();
  EXPECT_EQ(ComponentExtensions::PlaySound(*owner, click), first);
  EXPECT_FALSE(ComponentExtensions::PlaySound(*owner, nullptr));
}

TEST_F(WidgetsTest, TabsSwitchedQuicklyEndInPlaceAndReopenAtTheTop) {
  LoadYaml(R"(
    - name: Menu
      components:
        - ColorButton
        - SettingsMenuTabs:
            tabs:
              - {type: Settings, content: A, scrollContent: A/List, colorButton: .}
              - {type: Downloads, content: B, scrollContent: B, colorButton: .}
      children:
        - name: A
          components: [RectTransform]
          children: [{name: List, components: [RectTransform: {position: [0, 7]}]}]
        - {name: B, active: false, components: [RectTransform]})");
  int cancels = 0;
  Signals::Get<DeleteCancelSignal>().AddListener(this, [&] { ++cancels; });
  // Two frames apart, so each switch interrupts the slide of the one before. B is still more than
  // 50 units out right afterwards, and both tabs must come to rest at 0.
  for (int tab : {1, 0, 1}) Get<SettingsMenuTabs>("Menu").SelectTab(tab), Step(2);
  EXPECT_GT(X("B"), 50);
  RunFor(0.4f);
  EXPECT_EQ(cancels, 2);
  EXPECT_EQ(Vec2(X("A"), X("B")), Vec2());

  MoveTo("List", {0, 300});
  Get("Menu").SetActive(false), Get("Menu").SetActive(true);
  // Opening the menu again goes back to the first tab and returns its list from 300 to the 7
  // written in the scene.
  EXPECT_TRUE(Get("A").IsActive() && !Get("B").IsActive());
  EXPECT_EQ(Get("List").Position().y, 7);
}

TEST_F(WidgetsTest, SwipesAddUpToABendThatReturnsAndTapsGoThroughTheTriggers) {
  LoadYaml(R"(
    - name: Tree
      components:
        - SwipeBend
        - InteractiveObject: {states: [A, B]}
        - Animator:
            machine:
              parameters: {IsMoved: bool, Bend: float, A: trigger, B: trigger}
              states: {Idle: {}})");
  auto& animator = Get<Animator>("Tree");
  // A move of 0.3 is too small to count. The next one brings the total to 0.6, and that starts the
  // bend.
  MoveTo("Tree", {-0.3f, 0}), Step(5);
  EXPECT_FALSE(animator.GetBool("IsMoved"));
  MoveTo("Tree", {-0.6f, 0}), RunFor(0.4f);
  EXPECT_NEAR(animator.GetFloat("Bend"), 0.8f, 0.02f);
  RunFor(0.4f);
  // 0.5 is the resting value. The bend rises by 0.3 to 0.8, is halfway back at 0.65 and must end
  // exactly at 0.5, with IsMoved cleared.
  EXPECT_NEAR(animator.GetFloat("Bend"), 0.65f, 0.02f);
  RunFor(0.5f);
  EXPECT_EQ(animator.GetFloat("Bend"), 0.5f);
  EXPECT_FALSE(animator.GetBool("IsMoved"));

  Get<InteractiveObject>("Tree").OnPress();
  // The first press sets the trigger of the second state in the list, not that of the first.
  EXPECT_TRUE(animator.GetBool("B") && !animator.GetBool("A"));
}

TEST_F(WidgetsTest, HelpersWaitForTheGameAndThenFollowItsVehicle) {
  Screen::Resize({1000, 500});
  Ref<Game> game = SceneObject::Create("Game")->AddComponent<Game>();
  // The scene is loaded three times in this test, and the same game object has to serve
  // throughout.
  game->Object().KeepAcrossScenes();
  GameSubjects::CarManager = game;
  constexpr std::string_view Scene = R"(
    - {name: Vehicle, position: [50, -3]}
    - {name: Hills, components: [PositionLoader: {parentPosition: ., parallaxPosition: [/Far]}]}
    - {name: Far}
    - name: Rig
      components:
        - FollowSceneObject: {leftHLimit: -4, rightHLimit: 8}
        - AudioLowPassFilter: {cutoff: 22000}
        - LowPassFilterController
    - {name: Water, components: [Camera, ScreenSpaceRefractions]})";
  LoadYaml(Scene), Step(5);
  // No vehicle has been set yet, so the rig waits at 0 in spite of the object named Vehicle at 50.
  // The refraction texture is half the screen in each direction.
  EXPECT_EQ(X("Rig"), 0);
  EXPECT_EQ(Shader::Globals().GetTexture("_GlobalRefractionTexture")->Size(), Vec2Int(500, 250));

  GameSubjects::Car = GameSubjects::BoatHero = Get("Vehicle");
  GameSubjects::Boat = game;
  RunFor(1.1f);
  // The vehicle is at 50, but the rig stops at its right limit of 8.
  EXPECT_EQ(X("Rig"), 8);
  EXPECT_EQ(Get<AudioLowPassFilter>("Rig").Cutoff(), 2200);
  // The boat still reports being under water, so it is the loss of the vehicle that has to bring
  // the cutoff back to 22000.
  Get("Vehicle").Destroy(), RunFor(1.1f);
  EXPECT_EQ(Get<AudioLowPassFilter>("Rig").Cutoff(), 22000);

  MoveTo("Far", {12, 0});
  PositionLoader::instance->SaveParallaxObjPos();
  // The saved position is used up by the first load that follows; the second finds Far at the 0 of
  // the scene again.
  for (float x : {12, 0}) {
    LoadYaml(Scene);
    EXPECT_EQ(X("Far"), x);
  }
}

TEST_F(WidgetsTest, AFollowerKeepsLevelWithItsObjectOrElseWithTheMainCamera) {
  LoadYaml(R"(
    - {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera]}
    - {name: Leader, position: [0, 5]}
    - {name: Behind, position: [0, 2], components: [Follow: {go: /Leader}]}
    - {name: InView, position: [0, -3], components: [Follow]})");
  MoveTo("Leader", {4, 5});
  Get("Camera").SetPosition({-6, 0, -10});
  Step();
  EXPECT_EQ(X("Behind"), 4);
  // With no object to follow, it takes the camera's x and keeps its own y of -3.
  EXPECT_EQ(X("InView"), -6);
  EXPECT_EQ(Get("InView").Position().y, -3);
}

TEST_F(WidgetsTest, CloudsComeRoundAgainAndRestWhileHidden) {
  LoadYaml(R"(
    - {name: Wisp, position: [-18.98, 0], components: [CloudsMovement: {speed: 0.05}]}
    - name: Sky
      components: [BackgroundMove: {clouds: [Cloud], endPosition: End}]
      children: [{name: Cloud, position: [30.6, 2]}, {name: End, position: [31, 0]}])");
  RunFor(2);
  // It begins close to the left edge, passes it early and comes in again from the right at a new
  // height, so both x and y differ from the start.
  EXPECT_NEAR(X("Wisp"), 14, 0.2f);
  EXPECT_NEAR(Get("Wisp").Position().y, 5.5f, 0.4f);
  Get("Sky").SetActive(false), RunFor(2), Get("Sky").SetActive(true), RunFor(1);
  // The two seconds spent hidden must not count, so the cloud has moved for two seconds before and
  // one after. It passed the end at 31 on the way and came round to the left.
  EXPECT_NEAR(X("Cloud"), -29, 0.1f);
}

TEST_F(WidgetsTest, TheOverlayPlaysOnlyAfterAStopAndHoldsInputUntilTheNext) {
  LoadYaml(
      "[{name: Input, components: [EventSystem]},"
      " {name: Overlay, components: [CanvasGroup, CustomLoadingScreen]}]");
  auto& overlay = Get<CustomLoadingScreen>("Overlay");
  // No Stop has come before this, so the call has no effect and the event system stays current.
  overlay.Play(true);
  EXPECT_TRUE(EventSystem::Current());
  overlay.Stop(), RunFor(1.1f);
  EXPECT_FALSE(Get("Overlay").IsActive());
  overlay.Play(true), RunFor(0.2f);
  EXPECT_FALSE(EventSystem::Current());
  EXPECT_EQ(Get<CanvasGroup>("Overlay").Alpha(), 1);
  overlay.Stop();
  // Input comes back at once with Stop, without waiting for the overlay to disappear.
  EXPECT_TRUE(EventSystem::Current());
}

}  // namespace
