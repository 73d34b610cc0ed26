#include "games/cars/screens/Screens.h"

#include "engine/physics/Body.h"
#include "engine/render/renderers/ShapeRenderer.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/cars/ui/SceneControls.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

class CarsScreensTest : public EngineTest {
 protected:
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

  LoadingScreen::HideCurrent();
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Get("Buttons").IsActive());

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
  Step();
  auto& body = Get<engine::Body>("Crate");
  EXPECT_FALSE(body.IsEnabled());
  ScenesManager::OnTrackLoaded();
  EXPECT_TRUE(body.IsEnabled());
  ScenesManager::OnGarageLoaded();
  EXPECT_FALSE(body.IsEnabled());
}

TEST_F(CarsScreensTest, AScreenControllerWhileAnotherLivesGoes) {
  LoadYaml(R"(
- {name: First, components: [Cars.ScreenController]}
- {name: Second, components: [Cars.ScreenController]}
)");
  Step();
  EXPECT_EQ(&*ScreenController::Instance, &Get<ScreenController>("First"));
  EXPECT_FALSE(Exists("Second"));
}

TEST(CarsMiscTest, ColoursGoToSixHexadecimalDigitsAndBack) {
  EXPECT_EQ(Misc::ColorToHex(Color::FromBytes(255, 128, 0)), "FF8000");
  Color back = Misc::HexToColor("FF8000");
  EXPECT_FLOAT_EQ(back.r, 1);
  EXPECT_NEAR(back.g, 0.50196, 1e-5);
  EXPECT_FLOAT_EQ(back.b, 0);
  EXPECT_FLOAT_EQ(back.a, 1);
  EXPECT_EQ(Misc::UnixTime(std::chrono::system_clock::time_point(std::chrono::hours(24))), 86400);
}

}  // namespace

// The town's name goes to the track with the first tap; a second tap, before the load, is lost.
TEST_F(CarsScreensTest, AMapPieceHandsItsTownOnAndOpensItOnce) {
  UseBuiltContent();
  LoadYaml(R"(
- {name: Manager, components: [GlobalSceneManager: {loadingScreen: Cover}], children: [name: Cover]}
- {name: Town, components: [Cars.MapPieceButton: {referenceLoadScene: City, locationNameAnalytics: City}]}
- {name: Snow, components: [Cars.MapPieceButton: {referenceLoadScene: City_Xmas, locationNameAnalytics: City_Xmas}]}
)",
           "Map");
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  std::vector<std::string> loaded;
  scenes->AnySceneLoadCompleted.Add(this, [&] { loaded.push_back(scenes->CurrentSceneName()); });
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  RunUntil([&] { return scenes->IsLoadingScreenHidden; }, 5);
  Get<MapPieceButton>("Town").OnClick();
  Get<MapPieceButton>("Town").OnClick();
  Get<MapPieceButton>("Snow").OnClick();
  EXPECT_EQ(UserPreferences::Instance()->currentGameLocationKey, "City");
  RunUntil([&] { return !loaded.empty(); }, 10);
  Step(30);
  EXPECT_EQ(loaded, std::vector<std::string>{"City"});
  scenes->AnySceneLoadCompleted.RemoveAllOf(this);
}
