/*
 * Loads small scenes written as YAML, runs the engine for a set number of frames or seconds, and
 * compares positions, flags and call lists with numbers worked out from the scene. The test
 * components stand in for the game's own: a boat and an island layout enter their seams when
 * enabled, and a touchable and a passer record or hold what the systems do to them. Objects are
 * looked up by path again after a load, since a load brings a new scene. The closing test leaves
 * YAML aside and sails a built scene from start to photo.
 */
#include "engine/physics/Body.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/vehicles/Seams.h"
#include "games/vehicles/photo/Photograph.h"
#include "games/vehicles/standin/StandInTrack.h"
#include "games/vehicles/track/LinkPosition.h"
#include "games/vehicles/track/ObjectView.h"
#include "games/vehicles/track/RandomGeneration.h"
#include "games/vehicles/track/Reusable.h"
#include "games/vehicles/track/TouchSystem.h"
#include "support/EngineTest.h"

namespace TrackTesting {

using namespace Vehicles;
using namespace Vehicles::Reusable;
using namespace Vehicles::Reusable::LinkPos;

// A boat whose speed and drag the test sets.
class TestBoat : public Component, public ISailedVehicle {
 public:
  float CameraYOffset() const override { return cameraYOffset; }
  float SpeedX() const override { return speed; }
  bool IsDragged() const override { return dragged; }

  float speed = 0;
  bool dragged = false;
  float cameraYOffset = 0;

 private:
  // The seam is filled on enabling and emptied on disabling, so it does not go on pointing at this
  // boat once the boat is switched off.
  void OnEnable() override { Seam<ISailedVehicle>::Fill(*this, *this); }
  void OnDisable() override { Seam<ISailedVehicle>::Empty(*this); }

  ENGINE_COMPONENT(TestBoat, Component, Fields(speed, dragged, cameraYOffset));
};

// Islands at fixed places, and the port of the voyage.
class TestIslands : public Component, public IIslandLayout {
 public:
  std::vector<std::pair<int, IslandEdges>> IslandsInfo() const override {
    // Each position below is the middle of its island's edges, (10 + 20) / 2 = 15 and (40 + 50) /
    // 2 = 45. Change the two lists together.
    return {{0, {10, 20}}, {1, {40, 50}}};
  }
  std::vector<Vec3> IslandPositions() const override { return {{15, 0, 0}, {45, 0, 0}}; }
  // The port carries the suffix of an instantiated template, while the decorations' scene names
  // plain "PortDino". The buoys appear only if the two are still matched.
  std::string CurrentPort() const override { return "PortDino(Clone)"; }

 private:
  void OnEnable() override { Seam<IIslandLayout>::Fill(*this, *this); }
  void OnDisable() override { Seam<IIslandLayout>::Empty(*this); }

  ENGINE_COMPONENT(TestIslands, Component);
};

// Notes what the touch system hands it.
class TestTouchable : public Component, public Touchable::IDragTouchable {
 public:
  void OnTouchBegan(Vec3, int) override { calls.push_back("began"); }
  void OnTouchMoved(Vec3, int) override {
    // Moves in a row are folded into one entry, so the expected lists do not depend on how many
    // frames a touch lasts.
    if (calls.empty() || calls.back() != "moved") calls.push_back("moved");
  }
  void OnTouchEnded(Vec3 position, int) override {
    calls.push_back("ended");
    endedAt = position;
  }
  void OnClick() override { calls.push_back("click"); }
  bool IsEnabled() const override { return true; }

  std::vector<std::string> calls;
  Vec3 endedAt;

  ENGINE_COMPONENT(TestTouchable, Component);
};

// Raises its flag when told, as a boat does when it is let go.
class TestPasser : public Component, public TriggerReenter::ITriggerReenter {
 public:
  bool CanReenterTrigger() const override { return canReenter; }
  // The trigger lowers the flag through this when it takes an entry, which is why the test can
  // find `canReenter` false without lowering it itself.
  void SetCanReenterTrigger(bool value) override { canReenter = value; }
  bool canReenter = false;

  ENGINE_COMPONENT(TestPasser, Component);
};

// Counts entries in `OnContactEnter`. A re-entry caused by a raised flag raises the count too, so
// it comes through the same method as a real contact.
class CountingTrigger : public TriggerReenter::RTrigger {
 public:
  void OnContactEnter(Collider& other) override {
    // The base runs first: it does the re-entry work under test, which an override without this
    // call would cut out.
    RTrigger::OnContactEnter(other);
    ++entries;
  }
  int entries = 0;

  ENGINE_COMPONENT(CountingTrigger, RTrigger);
};

class TrackTest : public EngineTest {
 protected:
  // The size is fixed because the touch tests give slides in pixels and the click limit is a share
  // of the screen's height: a tenth of 720 is 72.
  TrackTest() { Screen::Resize({1280, 720}); }

  // Sorted by world x, so the comparison does not rest on the order in which children were added.
  static std::vector<float> ChildrenX(std::string_view path) {
    std::vector<float> xs;
    for (SceneObject& child : Get(path).Children()) xs.push_back(child.Position().x);
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  // Needs a main camera in the loaded scene. The depth is dropped, as a finger has only x and y.
  static Vec2 ScreenOf(std::string_view path) {
    return Vec2(Camera::Main()->WorldToScreen(Get(path).Position()));
  }
};

constexpr std::string_view FollowedBoat = R"(
- name: Boat
  components: [TestBoat]
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components:
    - Camera: {size: 5}
    - LinkPositionCamera: {target: /Boat, xLimitation: true, xLimitMinMax: [0, 100]}
)";

// The look-ahead eases towards 3 in the direction of travel at 3 or more, and towards a quarter of
// that the other way while the child drags the boat.
TEST_F(TrackTest, TheCameraLeadsAFastBoatAndLooksBackWhileItIsDragged) {
  // Speed 5 shows that the lead stops growing at 3. Dragged at 4 the camera looks back by a
  // quarter of 3, so -0.75, and at -4 the sign turns over.
  struct Case {
    float speed;
    bool dragged;
    float lead;
  } cases[] = {{3, false, 3}, {5, false, 3}, {-3, false, -3}, {4, true, -0.75f}, {-4, true, 0.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << (c.dragged ? " dragged" : ""));
    LoadYaml(FollowedBoat);
    auto& boat = Get<TestBoat>("Boat");
    boat.speed = c.speed;
    boat.dragged = c.dragged;
    // The boat only reports its speed and never moves, so it stays at x 0 and the camera's x is
    // the lead alone. Ten seconds let the easing settle to within 0.01.
    RunFor(10);
    auto& camera = Get<LinkPositionCamera>("Camera");
    EXPECT_NEAR(camera.BoatOffset(), c.lead, 0.01f);
    // The limit holds the followed x, not the look-ahead.
    EXPECT_NEAR(Get("Camera").Position().x, c.lead, 0.01f);
  }
  // Beyond its limit the camera stays at the limit, and leads from there.
  LoadYaml(FollowedBoat);
  Get<TestBoat>("Boat").speed = 4;
  Get("Boat").SetPosition({150, 0, 0});
  RunFor(10);
  // The boat's 150 is held to the limit of 100, and the lead of 3 is added after that.
  EXPECT_NEAR(Get("Camera").Position().x, 103, 0.01f);
}

// The vehicle's own resting height counts whether the camera comes before it in the scene or after.
TEST_F(TrackTest, TheCameraRestsAtTheVehiclesOwnHeightWhereverItStandsInTheScene) {
  // Within this test the name hides the `Camera` class, so the camera is reached by its path only.
  constexpr std::string_view Camera = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components:
    - Camera: {size: 5}
    - LinkPositionCamera: {target: /Boat}
)";
  constexpr std::string_view Boat = R"(
- name: Boat
  components: [TestBoat: {cameraYOffset: 2}]
)";
  for (bool cameraFirst : {true, false}) {
    SCOPED_TRACE(cameraFirst ? "camera first" : "boat first");
    LoadYaml(cameraFirst ? std::string(Camera) + std::string(Boat)
                         : std::string(Boat) + std::string(Camera));
    // One frame has to be enough: the height is taken at the start and not eased into.
    Step();
    EXPECT_NEAR(Get("Camera").Position().y, 2, 1e-3f);
  }
}

TEST_F(TrackTest, TheCameraEasesIntoANewTargetAndZoomsBackToItsOwnSize) {
  LoadYaml(std::string(FollowedBoat) + R"(
- name: Point
  position: [20, 8]
)");
  auto& camera = Get<LinkPositionCamera>("Camera");
  camera.SetTarget(&Get("Point"), true);
  // The easing is still under way after 0.5 s and over after 1.1 s, so the two waits lie on either
  // side of its end.
  RunFor(0.5f);
  EXPECT_TRUE(camera.IsSetting());
  float halfway = Get("Camera").Position().y;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 4);
  RunFor(0.6f);
  EXPECT_FALSE(camera.IsSetting());
  EXPECT_NEAR(Get("Camera").Position().y, 4, 1e-3f);  // half the point's height, within limits
  // The point's 20 lies inside the limits of 0 to 100, and the boat's speed is 0, so no lead is
  // added.
  EXPECT_NEAR(Get("Camera").Position().x, 20, 1e-3f);

  auto& lens = Get<Camera>("Camera");
  // The size jumps to 5 * 0.7 = 3.5 at once and returns over 0.5 s. Halfway back it is 4.25, which
  // is 5 * 0.85, and after 0.55 s it is exactly 5 again.
  camera.ZoomOut(0.7f, 0.5f);
  EXPECT_NEAR(lens.OrthographicSize(), 5 * 0.7f, 0.05f);
  RunFor(0.25f);
  EXPECT_NEAR(lens.OrthographicSize(), 5 * 0.85f, 0.1f);
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(lens.OrthographicSize(), 5);
}

// A linked object follows its target in the same frame, and whatever is linked to it right after;
// one whose axes are both off neither moves nor moves what is linked to it.
TEST_F(TrackTest, LinkedObjectsFollowInOnePassAndAStillLinkHoldsItsFollowers) {
  LoadYaml(R"(
- name: Target
- name: Layer
  position: [2, 1]
  components: [LinkPositionParallax: {target: /Target, xValue: 0.5, yValue: 0.25}]
- name: Rider
  position: [3, 3]
  components: [LinkPosition: {target: /Layer}]
- name: Smooth
  position: [0, -2]
  components: [LinkPositionSmooth: {target: /Target, xValue: 0.5, y: false}]
- name: Still
  position: [5, 0]
  components: [LinkPosition: {target: /Target, x: false, y: false}]
- name: StillRider
  position: [6, 0]
  components: [LinkPosition: {target: /Still}]
)");
  EXPECT_TRUE(Get<LinkPosition>("Rider").IsSubscribed());
  Get("Target").SetPosition({10, 4, 0});
  Get("Still").SetPosition({7, 0, 0});
  // A single frame, on purpose: a rider that lagged one frame behind its layer would still stand
  // at (3, 3).
  Step();
  // The layer adds a share of the target's move to its own place: 2 + 10 * 0.5 = 7 and 1 + 4 *
  // 0.25 = 2. It has thus moved by (5, 1), which takes the rider from (3, 3) to (8, 4).
  EXPECT_THAT(Get("Layer").Position(), IsNear(Vec3(7, 2, 0)));
  EXPECT_THAT(Get("Rider").Position(), IsNear(Vec3(8, 4, 0)));
  // Here 0.5 is the share of the remaining distance covered in a frame: 0 to 5, then half of the 5
  // left, to 7.5 after the second step. With y off, the height stays -2.
  EXPECT_THAT(Get("Smooth").Position(), IsNear(Vec3(5, -2, 0)));
  EXPECT_THAT(Get("Still").Position(), IsNear(Vec3(7, 0, 0)));
  // `Still` was moved by 2 by hand, yet its rider keeps its place: a link with both axes off
  // passes no move on.
  EXPECT_THAT(Get("StillRider").Position(), IsNear(Vec3(6, 0, 0)));
  Step();
  EXPECT_THAT(Get("Smooth").Position(), IsNear(Vec3(7.5f, -2, 0)));
}

// The view reaches 25 units either side of the camera, and an object's own width further.
TEST_F(TrackTest, ObjectsFarOutsideTheViewAreSwitchedOffAndComeBackAsTheyWere) {
  LoadYaml(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera]
- name: Near
  position: [34.9, 0]
  components: [SpriteRenderer: {sprite: white}, ObjectView]
- name: Far
  position: [35, 0]
  components: [SpriteRenderer: {sprite: white}, ObjectView: {disableChildren: true}]
  children:
    - name: Shown
    - {name: Hidden, active: false}
)");
  // The two objects stand 0.1 apart across the limit: 34.9 is still in view, 35 is already out.
  RunFor(0.05f);
  EXPECT_TRUE(Get<SpriteRenderer>("Near").IsEnabled());
  EXPECT_FALSE(Get<SpriteRenderer>("Far").IsEnabled());
  EXPECT_FALSE(Get("Far/Shown").IsActiveSelf());
  // The far object is now 25 units from the camera, well inside the limit.
  Get("Camera").SetPosition({10, 0, -10});
  RunFor(0.05f);
  EXPECT_TRUE(Get<SpriteRenderer>("Far").IsEnabled());
  EXPECT_TRUE(Get("Far/Shown").IsActiveSelf());
  // It was inactive before the view switched its siblings off, so it must stay so. Activating
  // every child on return would wrongly show it.
  EXPECT_FALSE(Get("Far/Hidden").IsActiveSelf());
}

// Checks the count and places of decorations along a stretch. The generator has no position of its
// own, so it starts at its parent's x of 5: with a length of 100 and a fixed gap of 10 the pieces
// stand at 5, 15 and so on to 95, ten in all. A parent with "finish" in its name, in any of the
// three spellings tried, gets none, and neither does a length of 0.
TEST_F(TrackTest, DecorationsGoAtTheirGapsButNeverOnTheFinishOrOnAnEmptyTrack) {
  struct Case {
    std::string parent;
    float distance;
    size_t count;
  } cases[] = {{"Stretch", 100, 10},
               {"Harbour_finish", 100, 0},
               {"HARBOUR_FINISH", 100, 0},
               {"Harbour_Finish", 100, 0},
               {"Stretch", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent + " " + std::to_string(c.distance));
    // Braces meant for the YAML are doubled, because `fmt::format` takes single ones as places for
    // its arguments.
    LoadYaml(fmt::format(R"(
- name: Buoy
  active: false
- name: {}
  position: [5, 0]
  children:
    - name: Generator
      components:
        - RandomGeneration: {{templates: [/Buoy], distance: {}, intervalMinMax: [10, 10]}}
)",
                         c.parent, c.distance));
    std::vector<float> xs = ChildrenX("Generator");
    ASSERT_EQ(xs.size(), c.count);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], 5 + 10.f * i);
  }
  EXPECT_THAT(LogText(), testing::HasSubstr("Track length < 0"));
}

// The islands cover 10 to 20 and 40 to 50; the voyage ends at the dinosaurs' port, where only
// the first group may go.
TEST_F(TrackTest, DecorationsBetweenIslandsKeepToTheWaterAndToTheirPorts) {
  // Of the 70 units, 20 are island and 50 are water. Even at the widest gap of 2.5 that water has
  // room for about 20 pieces, so the buoys reach their cap of 12 whatever the random gaps are. The
  // rocks do not list the port and stay away, and the group without templates must do no harm.
  LoadYaml(R"(
- name: Buoy
  active: false
- name: Rock
  active: false
- name: Layout
  components: [TestIslands]
- name: Decorations
  components:
    - RandomGenerationOffIslands:
        distance: 70
        intervalMinMax: [1.5, 2.5]
        generablObjects:
          - {templates: [/Buoy], maxCountOnTrack: 12, canGenerateOnTrack: [{name: PortDino, state: true}]}
          - {templates: [/Rock], maxCountOnTrack: 5}
          - {templates: [], maxCountOnTrack: 3}
)");
  // Called by hand once the scene is loaded, when the layout has already filled its seam.
  Get<RandomGenerationOffIslands>("Decorations").GenerateOffIslands();
  int buoys = 0;
  for (SceneObject& child : Get("Decorations").Children()) {
    EXPECT_EQ(child.Name().find("Rock"), std::string::npos);
    float x = child.Position().x;
    // Both edges count as island, so a piece exactly at 10 or 20 fails too.
    EXPECT_FALSE(x >= 10 && x <= 20) << x;
    EXPECT_FALSE(x >= 40 && x <= 50) << x;
    ++buoys;
  }
  EXPECT_EQ(buoys, 12);
}

TEST_F(TrackTest, SmallPiecesSetTheBalanceDriftAndCallLater) {
  LoadYaml(R"(
- name: Hull
  components: [{Body: {gravityScale: 0}}, CircleCollider, CenterOfMass: {offset: [0, -1.5]}]
- name: Keel
  position: [0.5, -2]
- name: Marked
  position: [3, 0]
  components: [{Body: {gravityScale: 0}}, CircleCollider, CenterOfMass: {centerOfMass: /Keel}]
- name: Cloud
  components: [InfinityMoving: {xSpeed: -2}]
- name: Later
  components: [DelayEvent: {delay: 0.5, onStart: [{target: /Cloud, call: SetActive, with: false}]}]
)");
  EXPECT_THAT(Get<Body>("Hull").WorldCenterOfMass(), IsNear(Vec2(0, -1.5f)));
  // `Keel` is a root object, yet its position is added to the body's as an offset: 3 + 0.5 = 3.5,
  // not 0.5.
  EXPECT_THAT(Get<Body>("Marked").WorldCenterOfMass(), IsNear(Vec2(3.5f, -2)));
  RunFor(0.4f);
  // At -2 units a second, 0.4 s gives -0.8. The event is due at 0.5 s, so the cloud is still
  // active here and gone at 0.6 s.
  EXPECT_NEAR(Get("Cloud").Position().x, -0.8f, 0.05f);
  EXPECT_TRUE(Get("Cloud").IsActiveSelf());
  RunFor(0.2f);
  EXPECT_FALSE(Get("Cloud").IsActiveSelf());
}

// What raises its flag inside the trigger counts as having come in again, once.
TEST_F(TrackTest, APasserThatRaisesItsFlagInsideATriggerEntersItAgain) {
  LoadYaml(R"(
- name: Gate
  components: [BoxCollider: {trigger: true, size: [2, 2]}, CountingTrigger]
- name: Boat
  position: [5, 0]
  components: [{Body: {type: Kinematic}}, CircleCollider: {radius: 0.3}, TestPasser]
)");
  auto& gate = Get<CountingTrigger>("Gate");
  auto& boat = Get<TestPasser>("Boat");
  // Raised before the boat arrives, the flag is used up by the ordinary entry, so arriving counts
  // once and not twice.
  boat.canReenter = true;
  Get<Body>("Boat").SetPosition({0, 0});
  RunFor(0.1f);
  EXPECT_EQ(gate.entries, 1);
  EXPECT_FALSE(boat.canReenter);
  RunFor(0.1f);
  EXPECT_EQ(gate.entries, 1);
  boat.canReenter = true;
  RunFor(0.1f);
  EXPECT_EQ(gate.entries, 2);
  EXPECT_FALSE(boat.canReenter);
  Get<Body>("Boat").SetPosition({5, 0});
  RunFor(0.1f);
  // Outside the trigger a raised flag does nothing: no entry is counted and nobody lowers it.
  boat.canReenter = true;
  RunFor(0.1f);
  EXPECT_EQ(gate.entries, 2);
  EXPECT_TRUE(boat.canReenter);
}

constexpr std::string_view Touchables = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}, TouchSystem]
- name: Toy
  position: [-4, 0]
  components: [BoxCollider: {size: [2, 2]}, TestTouchable]
)";

// A click is a touch shorter than 0.15 s that moved less than a tenth of the screen's height.
TEST_F(TrackTest, AFingerBindsWhatItCameDownOnAndAShortTapClicks) {
  using Calls = std::vector<std::string>;
  // Six frames fall under the time limit and twelve go over it, while a slide of 80 pixels is past
  // the 72 allowed. A finger that stays in place still gives a "moved".
  struct Case {
    int heldFrames;
    float slide;
    Calls calls;
  } cases[] = {{6, 0, {"began", "moved", "ended", "click"}},
               {12, 0, {"began", "moved", "ended"}},
               {6, 80, {"began", "moved", "ended"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heldFrames);
    LoadYaml(Touchables);
    Vec2 at = ScreenOf("Toy");
    Press(at);
    Step(c.heldFrames - 2);
    MoveFinger(at + Vec2(c.slide, 0));
    Release(at + Vec2(c.slide, 0));
    EXPECT_EQ(Get<TestTouchable>("Toy").calls, c.calls);
  }
  // Begun on the water, the finger binds nothing, even once it slides over the toy.
  LoadYaml(Touchables);
  Vec2 at = ScreenOf("Toy");
  // The finger ends on the toy but starts 300 pixels to its right, off its collider. What is
  // touched is settled at the press.
  Drag(at + Vec2(300, 0), at, 0.3f);
  EXPECT_TRUE(Get<TestTouchable>("Toy").calls.empty());
}

// The pause itself leaves the drag open, and the return ends it at the finger's last place, in
// screen pixels with z 0. The real release that follows must not end it a second time.
TEST_F(TrackTest, ComingBackFromAPauseEndsEveryDrag) {
  LoadYaml(Touchables);
  Vec2 at = ScreenOf("Toy");
  Press(at);
  MoveFinger(at + Vec2(30, 10));
  Loop().SetPaused(true);
  EXPECT_EQ(Get<TestTouchable>("Toy").calls.back(), "moved");
  Loop().SetPaused(false);
  auto& toy = Get<TestTouchable>("Toy");
  EXPECT_EQ(toy.calls.back(), "ended");
  EXPECT_THAT(toy.endedAt, IsNear(Vec3(at + Vec2(30, 10), 0)));
  Release(at);
  EXPECT_EQ(std::count(toy.calls.begin(), toy.calls.end(), "ended"), 1);
}

// The fixture's voyage: the boat sails by itself with the camera leading it, and at the harbour it
// moors and the photo is taken; the harbour's own decorations stay away.
TEST_F(TrackTest, TheVoyageSailsToTheHarbourAndTakesThePhoto) {
  UseBuiltContent();
  LoadScene("VehicleTrack");
  RunFor(8);
  EXPECT_GT(Get<LinkPositionCamera>("Camera").BoatOffset(), 2.5f);
  EXPECT_GT(Get("Decorations").Children().size(), 0u);
  // The harbour's name contains "finish", so the generator under it places nothing, though the
  // open track has its decorations.
  EXPECT_EQ(Get("Harbour_finish/Glints").Children().size(), 0u);
  ASSERT_TRUE(RunUntil([] { return Get("Overlay/Photo").IsActiveSelf(); }, 60));
  EXPECT_TRUE(Get<StandInSailor>("Boat").IsMoored());
  EXPECT_GT(Get("Boat").Position().x, 99);
  ASSERT_TRUE(Photograph::instance);
  // The picture has a size of its own, not the screen's 1280 by 720.
  EXPECT_EQ(Photograph::instance->Snapshot()->Size(), Vec2Int(1024, 768));
  RunFor(7);
  EXPECT_FALSE(Get("Overlay/Photo").IsActiveSelf());
}

}  // namespace TrackTesting
