#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/view/Camera.h"
#include "games/vehicles/VehicleSignals.h"
#include "games/vehicles/selection/ContentScroller.h"
#include "games/vehicles/selection/OnSelectionSceneAnimation.h"
#include "games/vehicles/selection/PlaneListItem.h"
#include "games/vehicles/selection/SelectionScroll.h"
#include "games/vehicles/standin/StandInVehicle.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Vehicles::SceneSelection;

class SelectionTest : public EngineTest {
 protected:
  void OpenTheRow(Vec2Int screen) {
    Screen::Resize(screen);
    UseBuiltContent();
    LoadScene("VehiclesStart");
    RunUntil([] { return Scenes::Active().Name() == "VehicleSelection"; });
    Step(3);
  }
  static RectTransform& Content() { return RectTransform::Of(Get("Row/View/Content")); }
  // A boat of the row lies between the screen's left and right edges, rocking included.
  static void ExpectWholeInView(std::string_view boat) {
    SCOPED_TRACE(boat);
    const Camera& camera = *Camera::Main();
    for (Vec3 corner :
         RectTransform::Of(Get(fmt::format("Row/View/Content/{}", boat))).WorldCorners()) {
      float x = camera.WorldToScreen(corner).x;
      EXPECT_GE(x, 0);
      EXPECT_LE(x, Screen::Width());
    }
  }
};

// The markers lie 37 units apart; the boats stand 400 canvas units apart from 400, each placed
// by its middle.
TEST_F(SelectionTest, TheRowFillsTheViewFromItsLeftMarkerAtEveryShape) {
  for (Vec2Int screen : {Vec2Int(1024, 768), Vec2Int(1280, 720), Vec2Int(1560, 720)}) {
    SCOPED_TRACE(screen.x);
    OpenTheRow(screen);
    const Camera& camera = *Camera::Main();
    float halfHeight = camera.OrthographicSize(), halfWidth = camera.Aspect() * halfHeight;
    Vec3 middle = camera.Object().Position();
    EXPECT_NEAR(middle.x - halfWidth, -10, 1e-3f);
    EXPECT_THAT(Get("LeftCorner").Position(),
                IsNear(Vec3(middle.x - halfWidth, middle.y - halfHeight, 0)));
    EXPECT_THAT(Get("RightCorner").Position(),
                IsNear(Vec3(middle.x + halfWidth, middle.y - halfHeight, 0)));
    float pixelsPerUnit = screen.y / (2 * halfHeight);
    EXPECT_NEAR(Content().Size().x, 37 * pixelsPerUnit, 1);
    EXPECT_EQ(Content().AnchoredPosition().x, 0);

    // A boat left of the middle is in view; one further on comes to the middle; one near the end
    // brings the end of the row to the screen's edge, and no further.
    auto& mover = Get<MoveScrollTarget>("Row/View");
    mover.MoveToTarget(0);
    RunFor(1.1f);
    EXPECT_EQ(Content().AnchoredPosition().x, 0);
    mover.MoveToTarget(2);
    RunFor(1.1f);
    EXPECT_NEAR(camera.WorldToScreen(Get("Row/View/Content/Canoe").Position()).x, screen.x / 2, 1);
    mover.MoveToTarget(5);
    RunFor(1.1f);
    EXPECT_NEAR(Content().AnchoredPosition().x, -(37 * pixelsPerUnit - screen.x), 1);
    // There the last boat shows whole.
    ExpectWholeInView("Ship");
    // The islands follow at 0.35 of the row's move, the waves at 0.8.
    EXPECT_NEAR(Get("Islands").Position().x / Get("Waves").Position().x, 0.35f / 0.8f, 1e-3f);
    EXPECT_LT(Get("Waves").Position().x, -5);
  }
}

// Back from the garage, the row reopens with the boat that was chosen in view.
TEST_F(SelectionTest, TheRowReopensWithTheChosenBoatWholeInViewAtEveryShape) {
  for (Vec2Int screen : {Vec2Int(1024, 768), Vec2Int(1280, 720), Vec2Int(1560, 720)}) {
    for (std::string_view boat : {"Ferry", "Ship"}) {
      SCOPED_TRACE(testing::Message() << screen.x << " " << boat);
      OpenTheRow(screen);
      RunUntil([] { return GlobalSceneManager::Instance->IsLoadingScreenHidden; });
      Get<MoveScrollTarget>("Row/View").MoveToTarget(boat == "Ship" ? 5 : 3);
      RunFor(1.1f);
      Get<Vehicles::StandInListItem>(fmt::format("Row/View/Content/{}", boat)).OnClick();
      RunUntil([] { return Scenes::Active().Name() == "VehicleGarage"; });
      Signals::Get<Vehicles::Messaging::ScenesSignals::SelectionSceneLoadSignal>().Dispatch();
      RunUntil([] { return Scenes::Active().Name() == "VehicleSelection"; });
      RunFor(1.5f);
      ExpectWholeInView(boat);
      Vehicles::StandInVehicleData::instance->DestroySelf();
      Step();
    }
  }
}

// Each motion needs a time; the animators are switched on either way.
TEST_F(SelectionTest, AnItemBobsAndRocksOnlyByTheMotionsThatHaveTimes) {
  struct Case {
    float moveTime, rotationTime;
  } cases[] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
  for (Case c : cases) {
    SCOPED_TRACE(testing::Message() << c.moveTime << " " << c.rotationTime);
    LoadYaml(fmt::format(R"(
- name: Boat
  position: [2, 1]
  components:
    - {{Animator: {{enabled: false}}}}
    - Vehicles.SceneSelection.OnSelectionSceneAnimation:
        {{animators: [.], moveOffset: [0, 0.5], moveTime: {}, rotation: [0, 0, 6], rotationTime: {}}}
)",
                         c.moveTime, c.rotationTime));
    RunFor(0.5f);
    SceneObject& boat = Get("Boat");
    EXPECT_EQ(boat.Position().y > 1.1f, c.moveTime > 0);
    EXPECT_NEAR(boat.Position().x, 2, 1e-4f);
    float angle = boat.LocalAngles().z > 180 ? boat.LocalAngles().z - 360 : boat.LocalAngles().z;
    // Without a rotation time it stays turned back by the rotation.
    if (c.rotationTime > 0) {
      EXPECT_GT(angle, -5.5f);
    } else {
      EXPECT_NEAR(angle, -6, 1e-3f);
    }
    EXPECT_TRUE(Get<Animator>("Boat").IsEnabled());
  }
}

// Restoring a row's place moves each layer back by its share of how far the row had gone.
TEST_F(SelectionTest, ARestoredLayerStandsBackByItsShareOfTheRowsMove) {
  LoadYaml(R"(
- name: Content
  components:
    - Vehicles.SelectionScene.ContentScroller:
        contentDatas: [{content: Near, lerpCoefficient: 0.5}, {content: Far, lerpCoefficient: 0.2}]
  children: [{name: Near, position: [3, 0]}, {name: Far, position: [-1, 0]}]
)");
  auto& scroller = Get<Vehicles::SelectionScene::ContentScroller>("Content");
  ASSERT_EQ(scroller.ContentLength(), 2);
  scroller.SetContentPosition(0, 3, 2);
  scroller.SetContentPosition(1, -1, 2);
  EXPECT_NEAR(scroller.GetPositionXById(0), 3 - 0.5f * 1.65f * 2, 1e-4f);
  EXPECT_NEAR(scroller.GetPositionXById(1), -1 - 0.2f * 1.65f * 2, 1e-4f);
}

}  // namespace

namespace {

TEST(PlaneListItemTest, APlanesAddressHasItsIslandsFolderOrNone) {
  using Vehicles::SceneSelection::PlaneTemplateAddress;
  const std::pair<IslandType, const char*> cases[] = {
      {IslandType::PlaneStandart, "Planes/Standart/Biplane"},
      {IslandType::PlaneHelicopter, "Planes/Helicopters_New/Biplane"},
      {IslandType::PlaneFuture, "Planes/Future_new/Biplane"},
      {IslandType::PlaneSuperhero, "Planes/Sup_H_planes_NEW/Biplane"},
      {IslandType::PlaneWonderPlane, "Planes/Tumble_Jets/Biplane"},
      {IslandType::BoatStandart, "Planes/Biplane"},
      {static_cast<IslandType>(24), "Planes/Biplane"},
  };
  for (auto [island, address] : cases) EXPECT_EQ(PlaneTemplateAddress(island, "Biplane"), address);
}

}  // namespace
