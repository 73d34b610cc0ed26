#include "analytics/StoredRows.h"
#include "engine/animation/Animator.h"
#include "engine/pointers/EventSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/view/Camera.h"
#include "games/vehicles/VehicleSignals.h"
#include "games/vehicles/garage/Departments.h"
#include "games/vehicles/garage/PaintTools.h"
#include "games/vehicles/garage/Stickers.h"
#include "games/vehicles/garage/UIGarage.h"
#include "games/vehicles/standin/StandInGarage.h"
#include "games/vehicles/standin/StandInVehicle.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenSignals.h"

namespace {

using namespace Vehicles;

constexpr Color32 Paint{0, 200, 0, 255}, Clean{255, 255, 255, 255};

// A vehicle of 2 × 2 units in the middle, its canvas, the paint department with a pattern brush
// and the sponge, a sticker platform off to the side, and the garage's controls.
class GarageTest : public EngineTest {
 protected:
  GarageTest() {
    UseBuiltContent();
    LoadYaml(R"(
- {name: Hub, components: [AnalyticCompositor, Ruzud, EventParams, AppTrackZolt]}
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{Camera: {size: 5}}, ColliderRaycaster, EventSystem]}
- name: Garage
  components:
    - DepartmentsController: {departments: [Painting, /Stickers]}
    - GarageAnimations: {time: 0.8, paralaxLayers: [{layer: /Back, step: 6}]}
    - StandInPaintingInitializator: {paintMesh: /Canvas}
  children:
    - {name: Painting, components: [PaintDepartment: {ridadUduzu: /Canvas, paintCarMesh: /Canvas, departMentObjects: [/Tools]}]}
- {name: Canvas, components: [RidadUduzu]}
- {name: Back, position: [1, 0]}
- {name: Vehicle, tag: Vehicle, components: [{SpriteRenderer: {sprite: white, size: 2}}, BoxCollider, VehicleView]}
- name: Tools
  position: [0, -4]
  children:
    - {name: Pattern, components: [Brush: {drawMode: Pattern, brush: "texture:garage/brushes/stripes"}]}
    - {name: Sponge, components: [Sponge: {rubDuration: 1.5, clearDelay: 1.5}]}
    - {name: Scatter, components: [Brush: {drawMode: Scatter, selection: Mark, brush: "texture:garage/brushes/star"}], children: [{name: Mark, components: [SpriteRenderer]}]}
    - {name: ScatterPro, components: [Brush: {drawMode: ScatterPro, selection: Mark, brush: "texture:garage/brushes/star"}], children: [{name: Mark, components: [SpriteRenderer]}]}
- name: Colours
  position: [0, -2]
  children:
    - {name: White, components: [ColorPickElement: {selection: Ring, colorPick: Paint, paintElements: /Pot}], children: [{name: Ring, components: [SpriteRenderer]}, {name: Paint, components: [SpriteRenderer: {color: "#ffffff"}]}]}
    - {name: Blue, components: [ColorPickElement: {selection: Ring, colorPick: Paint, paintElements: /Pot}], children: [{name: Ring, components: [SpriteRenderer]}, {name: Paint, components: [SpriteRenderer: {color: "#0000ff"}]}]}
- name: Pot
  components: [PaintElements: {objetcs: [{coloringObject: Paint, pattern: Pattern}]}]
  children: [{name: Paint, components: [SpriteRenderer]}, {name: Pattern, components: [SpriteRenderer]}]
- name: Row
  position: [5, -3]
  scale: 0.01
  children:
    - {name: Platform, components: [StickerPlatform: {stickerType: Sky, isFree: true, stickerPrefabs: [StickerStar, StickerRocket, StickerSun]}]}
- {name: Stickers, components: [StickerDepartment: {departMentObjects: [/Row]}]}
- name: Ui
  components: [UIGarage: {departmentsController: /Garage, leftArrow: Left, rightArrow: Right, raceButton: Race}]
  children:
    - {name: Left, active: false, position: [-7, 0]}
    - {name: Right, position: [7, 1], components: [Animator]}
    - {name: Race, position: [7, -6], components: [{Animator: {machine: {states: {RaceButton: {}, RaceButtonOnpos: {}}}}}]}
)");
  }

  static VehicleView& View() { return Get<VehicleView>("Vehicle"); }
  static PaintCanvas& TheCanvas() { return Get<PaintCanvas>("Canvas"); }
  static Vec2 Screen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }

  // Lays the canvas over the vehicle as the garage's set-up does, with its picture painted.
  void SetUpVehicle() {
    Get<SpriteRenderer>("Vehicle").SetSprite(
        Sprite::Create(Texture::Create(Image({200, 200}, Clean)), {.pixelsPerUnit = 100}));
    Signals::Get<Messaging::PaintingSignals::SpongeTriggerSignal>().Dispatch(Ref(&View()));
    View().SetMainTexture();
    View().MainTexture()->SetPixels(Image({200, 200}, Paint));
    Get("Canvas").SetParent(Ref(&View().Object()), Keep::Local);
    TheCanvas().SetPaintTexture(View().MainTexture());
    Step();
  }
  void Rub(float seconds) {
    Press(Screen({0.3f, 0.2f, 0}));
    MoveFinger(Screen({-0.3f, 0, 0}));
    RunFor(seconds);
    Release(Screen({-0.3f, 0, 0}));
  }
  static Color32 Pixel() { return View().MainTexture()->Pixels().At(30, 30); }
};

// The vehicle's picture may reach the canvas after the brush's first frame: the pattern the brush
// paints with must then be read again at the canvas's new size.
TEST_F(GarageTest, APatternBrushReadsItsPatternAtTheCanvasSizeOfTheMoment) {
  auto& brush = Get<Brush>("Tools/Pattern");
  TheCanvas().SetPaintTexture(Texture::Create(Image({8, 8}, Clean)));
  brush.UseBrush();
  ASSERT_TRUE(brush.Pixels());
  EXPECT_EQ(brush.Pixels()->Size(), Vec2Int(8, 8));

  // Chosen already when the picture arrives, the brush reads its pattern again by itself.
  TheCanvas().SetPaintTexture(Texture::Create(Image({32, 16}, Clean)));
  Step();
  EXPECT_EQ(brush.Pixels()->Size(), Vec2Int(32, 16));

  TheCanvas().SetPaintTexture(Texture::Create(Image({40, 24}, Clean)));
  brush.UseBrush();
  EXPECT_EQ(brush.Pixels()->Size(), Vec2Int(40, 24));
  EXPECT_EQ(TheCanvas().GetDrawMode(), Vehicles::DrawMode::Pattern);
}

// Under 1.5 s of rubbing nothing happens, and the next rub counts from 0. A full rub resets the
// picture 1.5 s later, and the map stays shut for 0.5 s more.
TEST_F(GarageTest, AWashNeedsAFullRubAndShutsTheMapUntilThePictureIsBack) {
  SetUpVehicle();
  Get<Sponge>("Tools/Sponge").UseSponge();
  Rub(1.3f);
  EXPECT_NEAR(Get<Sponge>("Tools/Sponge").RubElapsed(), 1.3f, 0.1f);
  Rub(1.3f);
  RunFor(2);
  EXPECT_EQ(Pixel(), Paint);

  Rub(1.6f);
  EXPECT_GE(Get<Sponge>("Tools/Sponge").RubElapsed(), 1.5f);
  RunFor(1.2f);
  EXPECT_EQ(Pixel(), Paint);
  EXPECT_TRUE(UIGarage::instance->CanGoRace);
  RunFor(0.4f);
  EXPECT_EQ(Pixel(), Clean);
  EXPECT_FALSE(UIGarage::instance->CanGoRace);
  RunFor(0.5f);
  EXPECT_TRUE(UIGarage::instance->CanGoRace);

  // A screen over the garage hides the canvas, and the rub stops with its sound fading out.
  auto& sponge = Get<Sponge>("Tools/Sponge");
  Press(Screen({0.3f, 0.2f, 0}));
  MoveFinger(Screen({-0.3f, 0, 0}));
  RunFor(0.5f);
  Signals::Get<VelmoCore::UI::ScreensSignals::ScreenShowedSignal>().Dispatch();
  RunFor(0.6f);
  EXPECT_FALSE(Get("Canvas").IsActive());
  EXPECT_EQ(sponge.Source()->Volume(), 0);
  RunFor(1.5f);
  Release(Screen({-0.3f, 0, 0}));
  EXPECT_LT(sponge.RubElapsed(), 0.7f);
}

// The sponge's tools rack is put away among the stickers; back in the paint department, the sponge
// chosen before still washes.
TEST_F(GarageTest, TheSpongeStillWashesAfterAVisitToTheStickers) {
  SetUpVehicle();
  Get<Sponge>("Tools/Sponge").UseSponge();
  UIGarage::instance->GoNextDepartment();
  RunFor(1);
  UIGarage::instance->GoPreviousDepartment();
  RunFor(1);
  ASSERT_TRUE(Get("Tools").IsActiveSelf());
  Rub(1.6f);
  RunFor(1.6f);
  EXPECT_EQ(Pixel(), Clean);
}

// A second tap during a slide is ignored; input waits while it runs. On the last department the
// right arrow goes and the race button rises to its height; going back undoes both.
TEST_F(GarageTest, ArrowsSlideOneDepartmentAtATimeAndTheRaceButtonTakesTheLastOne) {
  UIGarage& ui = *UIGarage::instance;
  auto& events = Get<EventSystem>("Camera");
  ui.GoNextDepartment();
  ui.GoNextDepartment();
  EXPECT_EQ(ui.CurrentDepartmentIndex(), 1);
  EXPECT_FALSE(events.IsEnabled());
  EXPECT_FALSE(Get("Ui/Right").IsActiveSelf());
  EXPECT_TRUE(Get("Ui/Left").IsActiveSelf());
  EXPECT_TRUE(Get<Animator>("Ui/Race").CurrentState().IsName("RaceButton"));
  RunFor(0.7f);
  EXPECT_TRUE(ui.IsSliding());
  RunFor(0.35f);
  EXPECT_FALSE(ui.IsSliding());
  EXPECT_TRUE(events.IsEnabled());
  EXPECT_NEAR(Get("Back").Position().x, -5, 1e-3);
  EXPECT_FALSE(Get("Tools").IsActiveSelf());
  RunFor(0.2f);
  EXPECT_NEAR(Get("Ui/Race").Position().y, 1, 1e-3);

  // Tools of the paint department do nothing among the stickers.
  Get<Brush>("Tools/Pattern").UseBrush();
  EXPECT_EQ(TheCanvas().GetDrawMode(), Vehicles::DrawMode::Paster);

  ui.GoPreviousDepartment();
  EXPECT_EQ(ui.CurrentDepartmentIndex(), 0);
  EXPECT_TRUE(Get("Ui/Right").IsActiveSelf());
  EXPECT_FALSE(Get("Ui/Left").IsActiveSelf());
  EXPECT_TRUE(Get<Animator>("Ui/Race").CurrentState().IsName("RaceButtonOnpos"));
  RunFor(1.2f);
  EXPECT_NEAR(Get("Ui/Race").Position().y, -6, 1e-3);
  EXPECT_NEAR(Get("Back").Position().x, 1, 1e-3);

  // Every department entered is told, the first one too.
  std::vector<std::string> scenes;
  for (const formats::Hashtable& row : StoredRows(DataFolder())) {
    if (row.Get("event", "") == "vehicles_ingame_scene_open") scenes.push_back(Summary(row));
  }
  using testing::EndsWith;
  EXPECT_THAT(scenes,
              testing::ElementsAre(EndsWith("|Garage_Painting"), EndsWith("|Garage_Stickers"),
                                   EndsWith("|Garage_Painting")));
}

// Each sticker taken brings up the next design, round and round. One dropped beside the vehicle
// falls to -11 and goes 2 s after the drop; one dropped on it is stamped into its picture.
TEST_F(GarageTest, StickersComeRoundAndStickOnlyWhereTheVehicleIs) {
  SetUpVehicle();
  std::vector<std::string> designs;
  auto offered = [&] {
    RunFor(0.7f);
    Ref<DragableSticker> sticker = Get("Row/Platform").GetComponentInChildren<DragableSticker>();
    designs.push_back(sticker ? sticker->Object().Name() : "");
    return sticker ? &sticker->Object() : nullptr;
  };

  SceneObject* beside = offered();
  ASSERT_TRUE(beside);
  // Beside another finger none lifts.
  Press(Screen({-6, 3, 0}), 1);
  Press(Screen(beside->Position()));
  MoveFinger(Screen({-5, 2, 0}));
  Release(Screen({-5, 2, 0}));
  Release(Screen({-6, 3, 0}), 1);
  EXPECT_NE(beside->Parent(), nullptr);
  Drag(Screen(beside->Position()), Screen({-5, 2, 0}));
  EXPECT_EQ(beside->Parent(), nullptr);
  RunFor(1.35f);
  EXPECT_NEAR(beside->Position().y, DragableSticker::FallHeight, 1e-3);
  EXPECT_EQ(Pixel(), Paint);
  RunFor(0.7f);
  EXPECT_THROW(Get("StickerStar(Clone)"), std::exception);

  SceneObject* onIt = offered();
  ASSERT_TRUE(onIt);
  // Held still over the vehicle, the sticker catches up with the finger before it is let go.
  Press(Screen(onIt->Position()));
  MoveFinger(Screen({0.5f, -1.5f, 0}));
  MoveFinger(Screen({0, -1, 0}));
  RunFor(0.4f);
  Release(Screen({0, -1, 0}));
  RunFor(0.1f);
  EXPECT_NE(View().MainTexture()->Pixels().At(100, 100), Paint);
  RunFor(0.5f);
  EXPECT_THROW(Get("StickerRocket(Clone)"), std::exception);

  // Leaving the app mid-drag drops the sticker and ends the drag.
  SceneObject* third = offered();
  ASSERT_TRUE(third);
  int ended = 0;
  Signals::Get<Messaging::StickerDragEndSignal>().AddListener(this, [&] { ++ended; });
  Press(Screen(third->Position()));
  MoveFinger(Screen({-5, 2, 0}));
  Loop().SetFocused(false);
  Step();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(third->GetComponent<DragableSticker>());
  Loop().SetFocused(true);
  Release(Screen({-5, 2, 0}));
  EXPECT_EQ(ended, 1);
  Signals::Get<Messaging::StickerDragEndSignal>().RemoveListenersOf(this);
  offered();
  EXPECT_THAT(designs, testing::ElementsAre("StickerStar(Clone)", "StickerRocket(Clone)",
                                            "StickerSun(Clone)", "StickerStar(Clone)"));
}

// Each kind paints its own way (the plain scatter tool sprays), and after a choice only the chosen
// tool is marked. White greys the pots' patterns; a colour chosen among the stickers still becomes
// the colour that the brushes paint with.
TEST_F(GarageTest, ToolsPaintTheirOwnWayAndColoursReachTheBrushesFromEveryDepartment) {
  constexpr Color32 Chosen{253, 255, 118, 255}, Grey{180, 180, 180, 255}, White{255, 255, 255, 255};
  Step();
  EXPECT_EQ(Color32::From(ColorPickElement::PickedColor), (Color32{255, 44, 45, 255}));
  const std::pair<const char*, Vehicles::DrawMode> kinds[] = {
      {"Tools/Scatter", Vehicles::DrawMode::Spray},
      {"Tools/ScatterPro", Vehicles::DrawMode::Scatter}};
  for (auto [path, mode] : kinds) {
    Get<Brush>(path).UseBrush();
    EXPECT_EQ(TheCanvas().GetDrawMode(), mode) << path;
    for (auto [other, unused] : kinds) {
      Color32 mark = Color32::From(Get<SpriteRenderer>(std::string(other) + "/Mark").GetColor());
      EXPECT_EQ(mark == Chosen, other == path) << path << " chosen, " << other;
    }
  }

  Get<ColorPickElement>("Colours/White").OnClick();
  EXPECT_EQ(Color32::From(Get<SpriteRenderer>("Pot/Pattern").GetColor()), Grey);
  EXPECT_EQ(Color32::From(Get<SpriteRenderer>("Colours/White/Ring").GetColor()), Chosen);
  Get<ColorPickElement>("Colours/Blue").OnClick();
  EXPECT_EQ(Color32::From(Get<SpriteRenderer>("Pot/Pattern").GetColor()), White);
  EXPECT_NE(Color32::From(Get<SpriteRenderer>("Colours/White/Ring").GetColor()), Chosen);

  Get<ColorPickElement>("Colours/White").OnClick();
  UIGarage::instance->GoNextDepartment();
  RunFor(1);
  Get<ColorPickElement>("Colours/Blue").OnClick();
  EXPECT_EQ(Color32::From(ColorPickElement::PickedColor), (Color32{0, 0, 255, 255}));
  Get<Brush>("Tools/Scatter").UseBrush();
  EXPECT_EQ(TheCanvas().GetDrawMode(), Vehicles::DrawMode::Paster);
}

// A tool or a colour taken away leaves the rest of its group to choose.
TEST_F(GarageTest, AToolOrColourThatGoesLeavesItsGroupWhole) {
  Step();
  Get("Tools/ScatterPro").DestroyNow();
  Get("Colours/White").DestroyNow();
  Step();
  Get<Brush>("Tools/Scatter").UseBrush();
  EXPECT_EQ(TheCanvas().GetDrawMode(), Vehicles::DrawMode::Spray);
  Get<ColorPickElement>("Colours/Blue").OnClick();
  EXPECT_EQ(Color32::From(ColorPickElement::PickedColor), (Color32{0, 0, 255, 255}));
}

// The paint department tells the garage how the child paints: a stroke that starts on the vehicle,
// where the finger is meanwhile, and the paste when the finger lifts; a touch beside the vehicle
// tells nothing.
TEST_F(GarageTest, AStrokeOnTheVehicleIsToldFromItsStartToItsPaste) {
  SetUpVehicle();
  Get<Brush>("Tools/Scatter").UseBrush();
  auto& paint = Get<PaintDepartment>("Garage/Painting");
  std::string told;
  SceneObject& owner = Get("Camera");
  paint.onPaintStart.Add(&owner, [&] { told += "start "; });
  paint.onPaste.Add(&owner, [&] { told += "paste "; });
  paint.onPaintEnd.Add(&owner, [&] { told += "end"; });

  Tap(Screen({4, 3, 0}));
  Step();
  EXPECT_EQ(told, "");
  Press(Screen({0.5f, 0.2f, 0}));
  EXPECT_EQ(told, "start ");
  MoveFinger(Screen({-0.4f, -0.3f, 0}));
  Step();
  EXPECT_TRUE(paint.IsPainting());
  EXPECT_THAT(paint.BrushPoint()->Position(), IsNear(Vec3(-0.4f, -0.3f, 0), 0.02f));
  Release(Screen({-0.4f, -0.3f, 0}));
  Step();
  EXPECT_EQ(told, "start paste end");
  EXPECT_FALSE(paint.IsPainting());

  // The sponge, and the stickers' room, lay nothing where the finger lands.
  told.clear();
  Get<Sponge>("Tools/Sponge").UseSponge();
  Press(Screen({0.5f, 0.2f, 0}));
  MoveFinger(Screen({-0.4f, -0.3f, 0}));
  Release(Screen({-0.4f, -0.3f, 0}));
  Step();
  EXPECT_EQ(told, "");
}

class GarageSceneTest : public EngineTest {};

// In the garage that the row opens, a sticker held is drawn over the boards and stickers it passes
// and over the vehicle it goes onto.
TEST_F(GarageSceneTest, AHeldStickerIsDrawnOverTheBoardsAndTheVehicle) {
  UseBuiltContent();
  LoadScene("VehiclesStart");
  RunUntil([] { return Scenes::Active().Name() == "VehicleSelection"; });
  RunUntil([] { return GlobalSceneManager::Instance->IsLoadingScreenHidden; });
  Get<StandInListItem>("Sail").OnClick();
  RunUntil([] { return Scenes::Active().Name() == "VehicleGarage"; });
  RunFor(1);
  UIGarage::instance->GoNextDepartment();
  RunFor(1.5f);

  SceneObject& star = Get("StickerStar(Clone)");
  Vec2 at(Camera::Main()->WorldToScreen(star.Position()));
  Press(at);
  MoveFinger(at + Vec2(40, -20));
  MoveFinger(at + Vec2(120, -60));
  Step();
  ASSERT_FALSE(star.Parent());
  SortingPlace held = star.GetComponent<SpriteRenderer>()->Place();
  for (const char* board : {"Platform1/Board", "Platform2/Board", "Platform3/Board"}) {
    EXPECT_GT(
        held,
        Get<SpriteRenderer>(std::string("Departments/StickerRack/Platforms/") + board).Place())
        << board;
  }
  EXPECT_GT(held, Get<SpriteRenderer>("Departments/StickerRack/Platforms/Platform2/"
                                      "StickerBalloon(Clone)")
                      .Place());
  EXPECT_GT(held, Get<SpriteRenderer>("BoatSail(Clone)").Place());
  Release(at + Vec2(120, -60));
}

TEST(GarageSpacing, TheScreensShapeChoosesTheToolRowsSpacing) {
  const std::pair<float, float> cases[] = {{1.33f, 1},   {1.4999f, 1}, {1.5f, 2}, {1.78f, 2},
                                           {1.8499f, 2}, {1.85f, 3},   {2.17f, 3}};
  for (auto [aspect, spacing] : cases) {
    EXPECT_EQ(GarageListSpacing::SpacingFor(aspect, 1, 2, 3), spacing) << aspect;
  }
}

}  // namespace
