/*
 * Loads small YAML scenes and checks what the car game's screens, map buttons and helper functions
 * do to them: what is shown, which colour a piece takes, which scene opens. Much of the state
 * involved is shared beyond one scene, such as signals, the device record, the network setting and
 * the user preferences, so listeners are detached and several settings put back at a test's end.
 * The tests advance time themselves with Step, RunFor or RunUntil, so an expectation straight
 * after a call checks its immediate effect. The processing overlay has a fixture of its own, which
 * builds it with or without a fade.
 */
#include "games/cars/screens/Screens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/net/Network.h"
#include "engine/pointers/EventSystem.h"
#include "games/cars/screens/ProcessingScreen.h"

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/physics/Body.h"
#include "engine/render/renderers/ShapeRenderer.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/cars/ui/SceneControls.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// Keeps each loading screen signal in the order it came, so a test can tell one signal from a
// repeated one.
class CarsScreensTest : public EngineTest {
 protected:
  // The listener captures this fixture, so it has to be gone before the fixture is; the destructor
  // removes it by the same key, `this`.
  CarsScreensTest() {
    Signals::Get<ToggleLoadingScreenSignal>().AddListener(
        this, [this](bool shown) { toggles.push_back(shown); });
  }
  ~CarsScreensTest() override { Signals::Get<ToggleLoadingScreenSignal>().RemoveListenersOf(this); }

  std::vector<bool> toggles;
};

// A garage keeps the loading screen up, and its buttons hidden, until its car stands ready; a late
// word of its load once it is ready leaves the screen down.
TEST_F(CarsScreensTest, TheLoadingScreenStaysUpUntilTheSceneIsReadyAndNotAfter) {
  LoadYaml(R"(
- name: Hub
  components: [ScenesManager]
- name: Buttons
- name: Screen
  components: [Cars.LoadingScreen: {hideContent: [/Buttons]}]
)",
           "Garage_Standart");
  ScenesManager::OnLoadingDone();
  EXPECT_EQ(toggles, std::vector<bool>{true});
  EXPECT_FALSE(Get("Buttons").IsActive());

  // There is no car in this scene to become ready, so the test makes the call itself. It is static
  // and finds the screen that is up.
  LoadingScreen::HideCurrent();
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Get("Buttons").IsActive());

  // The whole list is compared, not just its last entry: a screen that came up and went down again
  // would end in the same state but add two entries.
  ScenesManager::OnLoadingDone();
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Get("Buttons").IsActive());
}

TEST_F(CarsScreensTest, AMapPieceTakesThePressedColourWhileAFingerIsOverIt) {
  LoadYaml(R"(
- name: Town
  components:
    - ShapeRenderer: {points: [[0, 0], [2, 0], [1, 1]], color: "#336699ff", outlineWidth: 0.1}
    - Cars.MapPieceButton
- {name: Bare, components: [Cars.MapPieceButton]}
)");
  auto& piece = Get<MapPieceButton>("Town");
  // Read from the renderer, not written out again, so that leaving the piece is checked against
  // the colour it really had.
  Color start = Get<engine::ShapeRenderer>("Town").GetColor();
  piece.OnPointerEnter();
  EXPECT_EQ(Get<engine::ShapeRenderer>("Town").GetColor(),
            MapPieceButton::PRESSED_BTN_MATERIAL_COLOR);
  piece.OnPointerExit();
  EXPECT_EQ(Get<engine::ShapeRenderer>("Town").GetColor(), start);
  // Without a picture of its own a piece only answers taps.
  Get<MapPieceButton>("Bare").OnPointerEnter();
}

// Parked on the list and in the garage, a car's extra bodies fall only on a track.
TEST_F(CarsScreensTest, BodiesSimulateOnlyOnceATrackHasLoaded) {
  LoadYaml(R"(
- name: Hub
  components: [ScenesManager]
- name: Crate
  components: [BoxCollider, Body, Body2dChangeSimulated]
)",
           "Garage_Standart");
  // The body is already off after one frame in a garage scene, before the test raises either
  // event.
  Step();
  auto& body = Get<engine::Body>("Crate");
  EXPECT_FALSE(body.IsEnabled());
  ScenesManager::OnTrackLoaded();
  EXPECT_TRUE(body.IsEnabled());
  // Going back to the garage switches the body off again, so the state follows the latest event
  // and does not stick after the first track.
  ScenesManager::OnGarageLoaded();
  EXPECT_FALSE(body.IsEnabled());
}

TEST_F(CarsScreensTest, AScreenControllerWhileAnotherLivesGoes) {
  LoadYaml(R"(
- {name: First, components: [Cars.ScreenController]}
- {name: Second, components: [Cars.ScreenController]}
)");
  Step();
  // Both sides are addresses: the controller listed first keeps the shared instance. The later one
  // goes with its whole object, not just the component.
  EXPECT_EQ(&*ScreenController::Instance, &Get<ScreenController>("First"));
  EXPECT_FALSE(Exists("Second"));
}

// The shape of the screen by its aspect, each bound belonging to the narrower shape.
TEST_F(CarsScreensTest, TheScreenShapeFollowsTheAspectWithEachBoundToTheNarrowerShape) {
  using Cars2::_Utils::ScreenType;
  // The height stays at 1000, so the width gives the aspect directly. The widths come in pairs
  // round the bounds 1.6, 1.9 and 2.1: 1600 is still 4x3, and 1610 is already 16x9.
  struct Case {
    int width;
    ScreenType type;
  };
  for (auto [width, type] :
       {Case{1600, ScreenType::Type4x3}, Case{1610, ScreenType::Type16x9},
        Case{1900, ScreenType::Type16x9}, Case{1910, ScreenType::Type18x9},
        Case{2100, ScreenType::Type18x9}, Case{2110, ScreenType::Type19_5x9}}) {
    SCOPED_TRACE(width);
    // Resized before the scene loads, so each new controller meets its size from its first frame.
    Screen::Resize({width, 1000});
    LoadYaml(R"(
- {name: Camera, tag: MainCamera, components: [Camera]}
- {name: Screen, components: [Cars.ScreenController]}
)");
    Step();
    EXPECT_EQ(Get<ScreenController>("Screen").ScreenType, type);
  }
  // A controller with a main camera turns this device-wide flag on, so it is cleared here for the
  // tests that follow.
  engine::Device::KeepsScreenAwake() = false;
}

TEST_F(CarsScreensTest, ACarsSceneWithACameraKeepsTheScreenAwake) {
  // Cleared first, so that a value left by an earlier test cannot decide the result. The first
  // scene has no camera and must leave it off; the second differs only by its camera.
  engine::Device::KeepsScreenAwake() = false;
  LoadYaml("[{name: Screen, components: [Cars.ScreenController]}]");
  Step();
  EXPECT_FALSE(engine::Device::KeepsScreenAwake());
  LoadYaml(R"(
- {name: Camera, tag: MainCamera, components: [Camera]}
- {name: Screen, components: [Cars.ScreenController]}
)");
  Step();
  EXPECT_TRUE(engine::Device::KeepsScreenAwake());
  engine::Device::KeepsScreenAwake() = false;
}

// Two digits a channel, with alpha left out: 255, 128, 0 gives FF, 80, 00. On the way back 80 is
// 128 / 255 = 0.50196, and alpha becomes 1. The time is in whole seconds since the epoch: 24 hours
// are 24 * 3600 = 86400.
TEST(CarsMiscTest, ColoursGoToSixHexadecimalDigitsAndBack) {
  EXPECT_EQ(Cars::Misc::ColorToHex(Color32{255, 128, 0, 255}), "FF8000");
  Color back = Cars::Misc::HexToColor("FF8000");
  EXPECT_FLOAT_EQ(back.r, 1);
  EXPECT_NEAR(back.g, 0.50196, 1e-5);
  EXPECT_FLOAT_EQ(back.b, 0);
  EXPECT_FLOAT_EQ(back.a, 1);
  EXPECT_EQ(Cars::Misc::UnixTime(std::chrono::system_clock::time_point(std::chrono::hours(24))),
            86400);
}

// Mobile data and a local network both count; no network does not.
TEST(CarsMiscTest, TheInternetIsThereOverEitherKindOfNetworkAndTheLevelIsTheSystems) {
  using engine::Network::Reachability;
  for (auto [reach, available] : {std::pair{Reachability::None, false},
                                  {Reachability::CarrierData, true},
                                  {Reachability::LocalNetwork, true}}) {
    engine::Network::SetReachability(reach);
    EXPECT_EQ(Cars::Misc::InternetAvailable(), available) << static_cast<int>(reach);
  }
  // An empty value, not one of the kinds, ends what the loop forced.
  engine::Network::SetReachability(std::nullopt);
  // The level is swapped in the shared device record and put back afterwards. A failed EXPECT does
  // not leave the test, so the old level returns either way.
  const int level = engine::Device::Info().apiLevel;
  engine::Device::Info().apiLevel = 26;
  EXPECT_EQ(Cars::Misc::GetSDKInt(), 26);
  engine::Device::Info().apiLevel = level;
}

}  // namespace

// The town's name goes to the track with the first tap, which rings the town's bell; a second
// tap, before the load, is lost, its bell with it.
TEST_F(CarsScreensTest, AMapPieceHandsItsTownOnAndOpensItOnce) {
  UseBuiltContent();
  LoadYaml(R"(
- {name: Manager, components: [GlobalSceneManager: {loadingScreen: Cover}], children: [name: Cover]}
- {name: Sounds, components: [AudioSource, Cars.SoundsPlayer]}
- name: Town
  components:
    - Vehicles.Sound: {clip: cars/sounds/bell}
    - Cars.MapPieceButton: {referenceLoadScene: City, locationNameAnalytics: City}
- {name: Snow, components: [Cars.MapPieceButton: {referenceLoadScene: City_Xmas, locationNameAnalytics: City_Xmas}]}
)",
           "Map");
  // Held and used until the end of the test, past the change from the map to the town.
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  std::vector<std::string> loaded;
  scenes->AnySceneLoadCompleted.Add(this, [&] { loaded.push_back(scenes->CurrentSceneName()); });
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  RunUntil([&] { return scenes->IsLoadingScreenHidden; }, 5);
  std::vector<std::string> heard;
  // Added only once the cover is down, and removed right after the taps, so the list holds what
  // the taps started and nothing from the scene that loads.
  engine::Audio::Started().Add(this, [&](const AudioClip& clip) { heard.push_back(clip.Name()); });
  Get<MapPieceButton>("Town").OnClick();
  Get<MapPieceButton>("Town").OnClick();
  // No frame passes between the three taps. This one is on another piece, so the first tap must
  // block every piece and not just its own: the key below has to stay City.
  Get<MapPieceButton>("Snow").OnClick();
  engine::Audio::Started().RemoveAllOf(this);
  EXPECT_EQ(heard, std::vector<std::string>{"bell"});
  EXPECT_EQ(UserPreferences::Instance()->currentGameLocationKey, "City");
  RunUntil([&] { return !loaded.empty(); }, 10);
  // Thirty more frames give a wrongly accepted second tap time to show up as a second load.
  Step(30);
  EXPECT_EQ(loaded, std::vector<std::string>{"City"});
  // The listener writes to a local vector, so it must go before the test returns.
  scenes->AnySceneLoadCompleted.RemoveAllOf(this);
}

namespace {

using namespace Cars;

class ProcessingScreenTest : public EngineTest {
 protected:
  // Doubled braces come out as single ones, and the two empty pairs take the optional parts. With
  // `fades` the object gains a CanvasGroup and the screen a reference to it; without, both places
  // stay empty. The overlay starts inactive.
  void LoadOverlay(bool fades) {
    LoadYaml(fmt::format(R"(
- {{name: Events, components: [EventSystem]}}
- name: Overlay
  active: false
  components: [Canvas, {}Cars.ProcessingScreen: {{dots: [Dot0, Dot1, Dot2]{}}}]
  children:
    - {{name: Dot0, components: [Image]}}
    - {{name: Dot1, components: [Image]}}
    - {{name: Dot2, components: [Image]}}
)",
                         fades ? "CanvasGroup, " : "", fades ? ", canvasGroup: ." : ""));
  }
  static ProcessingScreen& Overlay() { return Get<ProcessingScreen>("Overlay"); }
  // The overlay holds touches back by switching the event system off, so its enabled state tells
  // whether the scene can be touched.
  static bool Touchable() { return Get<engine::EventSystem>("Events").IsEnabled(); }
};

// Shown twice, one hide takes it away, and touches reach the scene again.
TEST_F(ProcessingScreenTest, ASecondShowOnlyCallsBackAndOneHideHides) {
  LoadOverlay(false);
  int calls = 0;
  Overlay().ShowThen({&Overlay(), [&] { ++calls; }});
  EXPECT_TRUE(Get("Overlay").IsActive());
  EXPECT_FALSE(Touchable());
  Overlay().ShowThen({&Overlay(), [&] { ++calls; }});
  EXPECT_EQ(calls, 2);
  // There is no canvas group to fade, so the half second does not count: the overlay is gone with
  // no frame run in between.
  Overlay().Hide(0.5f);
  EXPECT_FALSE(Get("Overlay").IsActive());
  EXPECT_TRUE(Touchable());
  EXPECT_FALSE(Overlay().IsCountedVisible());
}

// A show that comes while it fades out calls back at once, and the fade still ends it hidden.
TEST_F(ProcessingScreenTest, AShowWhileFadingOutCallsBackAndTheFadeEndsHidden) {
  LoadOverlay(true);
  auto& group = Get<engine::CanvasGroup>("Overlay");
  int calls = 0;
  Overlay().ShowThen({&Overlay(), [&] { ++calls; }});
  // With a fade the callback waits until the overlay is fully in, so nothing has been called yet.
  EXPECT_EQ(calls, 0);
  RunFor(0.3f);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  Overlay().Hide(0.5f);
  RunFor(0.2f);
  Overlay().ShowThen({&Overlay(), [&] { ++calls; }});
  EXPECT_EQ(calls, 2);
  // 0.2 s before the second show and 0.4 s after it make 0.6 s, just past the 0.5 s fade. Had that
  // show restarted anything, the overlay would still be up.
  RunFor(0.4f);
  EXPECT_FALSE(Get("Overlay").IsActive());
  EXPECT_TRUE(Touchable());
  EXPECT_FALSE(Overlay().IsCountedVisible());
}

TEST_F(ProcessingScreenTest, ThreeDotsStartPulsingAThirdOfASecondApart) {
  LoadOverlay(false);
  Overlay().Show();
  auto scale = [](const char* dot) { return Get(fmt::format("Overlay/{}", dot)).LocalScale().x; };
  // A dot rests at scale 0.4 until its turn. The checks fall at 0.2, 0.5 and 0.9 s, each soon
  // after one dot starts, at about 0, 0.33 and 0.67 s; the first two also find the next dot still
  // at rest.
  RunFor(0.2f);
  EXPECT_GT(scale("Dot0"), 0.45f);
  EXPECT_FLOAT_EQ(scale("Dot1"), 0.4f);
  RunFor(0.3f);
  EXPECT_GT(scale("Dot1"), 0.45f);
  EXPECT_FLOAT_EQ(scale("Dot2"), 0.4f);
  RunFor(0.4f);
  EXPECT_GT(scale("Dot2"), 0.45f);
}

}  // namespace
