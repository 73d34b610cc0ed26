/*
 * Drives a small car race, built from YAML, up to and over its finish: the line takes the car
 * over, the end point sends camera and hero to their places, and the photo leads on to the garage.
 * The fixture's constructor packs an empty garage scene, loads a scene manager that outlives scene
 * changes and then loads the race, which some tests load again to start each case afresh. Finish
 * events are raised by calling the handlers directly, and simulated time then plays out what
 * follows. Other tests cover camera distance, dragging, track laying, the menu and triggers, and a
 * second fixture taps the start arrow in built content.
 */
#include <cmath>

#include "analytics/StoredRows.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Pack.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/view/VirtualCamera.h"
#include "games/cars/TwoWheelCar.h"
#include "games/cars/car/CarSounds.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/CameraTrack.h"
#include "games/cars/race/EndOfRace.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/race/RaceControls.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/cars/track/TracksGenerator.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;
using Game::ScenesScript::GlobalSceneManager;

// A car on a long flat road, the race's camera after it, and a finish line at x 30 with its end
// point's hero place, fireworks and photo frame.
const std::string Race =
    R"(
- {name: Hub, components: [AnalyticCompositor, Ruzud, EventParams, AppTrackZolt, ScenesManager]}
- name: Camera
  tag: MainCamera
  position: [0, 0, -22]
  components:
    - Camera: {orthographic: false, fieldOfView: 30}
    - VirtualCamera: {lens: {fieldOfView: 30}, framing: {cameraDistance: 22, softZone: [0.3, 0.5]}, extensions: [{type: CameraOffset}]}
    - CameraTrack: {_virtualCamera: /Camera}
- name: Road
  position: [0, -2]
  components: [BoxCollider: {size: [400, 1], friction: 1}]
)" +
    TwoWheelCar(", driveUnit: RearWheeDrive, canDragCar: true, heroAnimation: Hero",
                "    - CarSounds\n", ", GetOnRoad",
                "    - {name: Hero, position: [0, 0.8], components: [SortingGroup, Animator: "
                "{machine: {parameters: {Final: int}, states: {Idle: {}, Hello: {}, JumpOut: "
                "{}}}}, HeroAnimation]}\n") +
    R"(
- name: Line
  position: [30, 0]
  components:
    - BoxCollider: {trigger: true, size: [0.6, 20]}
    - EndOfRace: {heroPosition: /HeroPlace, _cameraAnimator: /Photo/Frame, _screenShotImage: /Photo/Frame/Picture, _cameraCanvas: /Photo}
- {name: HeroPlace, position: [42, -1]}
- name: Fireworks
  components: [FinishFireworks2: {partciles: [Burst]}]
  children: [{name: Burst, active: false}]
- name: Photo
  components: [Canvas: {enabled: false}]
  children:
    - name: Frame
      active: false
      components: [RectTransform, Animator: {enabled: false}]
      children: [{name: Picture, components: [RectTransform, RawImage]}]
- {name: Loading, components: [Cars.LoadingScreen: {hideContent: [/Buttons]}]}
- {name: Buttons}
)";

class RaceTest : public EngineTest {
 protected:
  RaceTest() {
    // The garage that the finish opens, as an empty scene.
    PackInfo pack{.name = "scenes", .file = "scenes.pack"};
    // The scene's name stands in the entry list, in the alias and in the encoded pack, and the
    // three must agree for the garage to be found by its name or its path.
    pack.entries["scene"].push_back("Garage_Standart");
    pack.aliases["Assets/Scenes/Cars/Garage_Standart.orrin"] = "Garage_Standart";
    // The pack is written to the data folder before the catalog that points there is added. The
    // two bytes '[' and ']' are an empty YAML list, so the garage loads with no objects in it.
    ReplaceFile(DataFolder() / pack.file,
                Pack::Encode({{"Garage_Standart", "scene", {}, {'[', ']'}}}));
    Assets::AddCatalog("test", {{pack}}, DataFolder(), Assets::Holds::AllPacks);
    LoadYaml(
        "[{name: Manager, components: [GlobalSceneManager: {loadingScreen: Cover}], "
        "children: [name: Cover]}]");
    // Each later load replaces the scene, so the manager and its Cover child have to be marked as
    // kept before LoadRace() runs.
    Get("Manager").KeepAcrossScenes();
    LoadRace();
    EndOfRace::DisableComponents.Add(this, [this] { ++disabled; });
  }
  // The event is static and outlives the fixture. A listener left behind would count into a
  // destroyed object in the next test.
  ~RaceTest() override { EndOfRace::DisableComponents.RemoveAllOf(this); }

  // As the track would, once laid, the race takes the loading screen down.
  void LoadRace() {
    // The name "City" matters as well as the content: the exit case checks that the scene of this
    // name is still the active one.
    LoadYaml(Race, "City");
    RunFor(0.5f);
    Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  }
  static EndOfRace& Finish() { return Get<EndOfRace>("Line"); }
  static Body& CarBody() { return Get<Body>("Car"); }
  static Vec3 CameraAt() { return Get("Camera").Position(); }
  // The line as the car drives into it, at that speed and height.
  void Cross(Vec2 velocity, float y = 0) {
    // The handler is called by hand, with no physics step after the velocity is set, so the line
    // sees exactly the speed and height that the test gave. x 29 lies just short of the trigger,
    // whose box spans 29.7 to 30.3.
    Get("Car").SetPosition({29, y, 0});
    CarBody().SetVelocity(velocity);
    static_cast<engine::TriggerHandler&>(Finish()).OnTriggerEnter(
        *Get("Car").GetComponent<Collider>());
  }

  // Counts how often DisableComponents was raised. It runs on over reloads of the race, so a test
  // with several cases sets it back to 0 itself.
  int disabled = 0;
};

// Whatever way the car comes, it rolls on to the end point by its motors, no faster than 30.
TEST_F(RaceTest, TheLineTakesTheCarOverOnceAtNoMoreThanThirtyAndDownward) {
  // In {45, 2} the x is cut to 30 and the y stays. In {-6, 0} the backward x is raised to 0. In
  // {12, 3} the car crosses at height 45, keeps its x, and its climb of 3 turns into a fall of -3.
  struct Case {
    Vec2 velocity;
    float y;
    Vec2 after;
  } cases[] = {{{45, 2}, 0, {30, 2}}, {{-6, 0}, 0, {0, 0}}, {{12, 3}, 45, {12, -3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.velocity.x);
    LoadRace();
    int looped = 0;
    // LoadRace() has just built a new car, so the listener has to be added again for each case.
    Get<CarWheel>("Car").onCarInLoop.Add(this, [&] { ++looped; });
    disabled = 0;
    Cross(c.velocity, c.y);
    // Velocity is read before the second crossing, because Cross() sets it anew.
    EXPECT_NEAR(CarBody().Velocity().x, c.after.x, 1e-4f);
    EXPECT_NEAR(CarBody().Velocity().y, c.after.y, 1e-4f);
    // The second crossing must change neither counter: both stay at 1, which shows that the line
    // acts once per race.
    Cross(c.velocity, c.y);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(looped, 1);
    EXPECT_TRUE(Finish().IsFinished());
    EXPECT_FALSE(Get<CarWheel>("Car").IsEnabled());
    // CarWheel is off by now, so the joints' motors are what carries the car on to the end point.
    // Each wheel joint needs its motor on, with the finish's own speed and torque.
    for (const auto& joint : Get("Car").GetComponents<engine::WheelJoint>()) {
      EXPECT_TRUE(joint->UsesMotor());
      EXPECT_FLOAT_EQ(joint->MotorSpeed(), EndOfRace::MotorSpeed);
      EXPECT_FLOAT_EQ(joint->MaxMotorTorque(), EndOfRace::MotorTorque);
    }
  }
  // Stored rows outlast the reloads, so three cases with two crossings each must leave 3 events,
  // not 6.
  EXPECT_EQ(std::ranges::count(StoredEvents(DataFolder()), "vehicles_ingame_end_road"), 3);
}

TEST_F(RaceTest, AtTheEndPointTheCameraFliesToTheHeroWhoJumpsOutAndTheFireworksStart) {
  Finish().EndPointReached();  // before the line: nothing
  EXPECT_FALSE(Finish().IsEndPointReached());
  Cross({10, 0});
  RunFor(0.5f);
  // The end point is reported twice in a row, and everything below must hold as if it had come
  // once.
  Finish().EndPointReached();
  Finish().EndPointReached();
  // Both components steer the camera after the car, so they have to be off before it can fly to
  // the hero.
  EXPECT_FALSE(Get<CameraTrack>("Camera").IsEnabled());
  EXPECT_FALSE(Get<engine::VirtualCamera>("Camera").IsEnabled());
  for (const auto& joint : Get("Car").GetComponents<engine::WheelJoint>())
    EXPECT_FALSE(joint->UsesMotor());
  // The 0.05 s on top lets the flight finish before the place is compared. HeroPlace is at (42,
  // -1), so the camera ends at x 42, at CameraAboveHero over -1, and at the fixed CameraDepth.
  RunFor(EndOfRace::CameraFlightSeconds + 0.05f);
  Vec3 hero = Get("HeroPlace").Position();
  EXPECT_NEAR(CameraAt().x, hero.x, 1e-3f);
  EXPECT_NEAR(CameraAt().y, hero.y + EndOfRace::CameraAboveHero, 1e-3f);
  EXPECT_NEAR(CameraAt().z, EndOfRace::CameraDepth, 1e-3f);
  // A drag this high brings the car practically to a standstill. The fireworks are still waiting
  // at this moment; they belong to the hero's way out, checked after the next run.
  EXPECT_FLOAT_EQ(CarBody().LinearDrag(), 1000);
  EXPECT_FALSE(Get("Burst").IsActiveSelf());
  RunFor(EndOfRace::HeroOutAfter + EndOfRace::HeroScaleSeconds + 0.1f);
  SceneObject& driver = Get("Car/Hero");
  // Position and scale are compared in world space, because the driver is still the car's child
  // and its local values depend on the car.
  EXPECT_NEAR(glm::distance(driver.Position(), hero), 0, 1e-3f);
  EXPECT_NEAR(driver.WorldScale().x, EndOfRace::HeroScale, 1e-3f);
  EXPECT_EQ(Get<SortingGroup>("Car/Hero").Order(), EndOfRace::HeroInFrontOrder);
  EXPECT_TRUE(Get("Burst").IsActiveSelf());
  // The driver stays with the car, which goes back to the garage with it.
  EXPECT_EQ(driver.Parent(), &Get("Car"));
}

TEST_F(RaceTest, ThePhotoShowsAndTheGarageOpensFiveSecondsLaterUnlessTheChildLeavesFirst) {
  // The pass without an exit comes first and ends in the garage, so LoadRace() at the top of the
  // loop also brings "City" back for the second pass.
  for (bool exit : {false, true}) {
    SCOPED_TRACE(exit ? "exit" : "no exit");
    LoadRace();
    Cross({10, 0});
    Finish().MakePhoto();
    ASSERT_TRUE(Finish().Photo());
    EXPECT_EQ(Finish().Photo()->Size(), EndOfRace::PhotoSize);
    EXPECT_EQ(Finish().Photo()->Name(), "EndOfRace_screenshot");
    // The picture has to show the very texture that Photo() returns, not a copy of it.
    EXPECT_EQ(Get<RawImage>("Photo/Frame/Picture").GetTexture(), Finish().Photo());
    EXPECT_TRUE(Get("Photo/Frame").IsActiveSelf());
    EXPECT_TRUE(Get<Canvas>("Photo").IsEnabled());
    EXPECT_TRUE(Get<engine::Animator>("Photo/Frame").IsEnabled());
    EXPECT_FALSE(Get("Buttons").IsActiveSelf());
    // Stops half a second before the garage is due, which is when the exit is tapped. The 3 s that
    // follow reach 2.5 s past the due time, so a garage that was still going to open would have
    // done so.
    RunFor(EndOfRace::GarageAfterPhoto - 0.5f);
    if (exit) Finish().TapExit();
    RunFor(3);
    EXPECT_EQ(Scenes::Active().Name(), exit ? "City" : "Garage_Standart");
  }
  // Once the child has left, no photo is taken.
  LoadRace();
  Finish().TapExit();
  Finish().MakePhoto();
  EXPECT_FALSE(Finish().Photo());
}

TEST_F(RaceTest, TheCameraPullsBackWithSpeedAndLocksOntoTheDraggedCar) {
  CameraTrack& track = Get<CameraTrack>("Camera");
  EXPECT_NEAR(track.Offset(), 0, 1e-3f);
  // A kinematic body keeps the speed it is given, whatever friction, gravity and motors would do,
  // so the camera has a steady speed to settle on.
  CarBody().SetType(BodyType::Kinematic);
  CarBody().SetVelocity({-120, 0});  // away from the finish
  RunFor(5);
  // The two results fit a pull of 0.05 for each unit of speed that stops at -5: a speed of 50
  // gives -2.5, while 120 would give -6 and gives -5.
  EXPECT_NEAR(track.Offset(), -5, 0.05f);
  CarBody().SetVelocity({-50, 0});
  RunFor(5);
  EXPECT_NEAR(track.Offset(), -2.5f, 0.05f);
  // The two runs have carried the car about 5 * 120 + 5 * 50 = 850 to the left, far off the road,
  // which ends at x -200. It goes back to the middle, at rest and dynamic, before it is picked up.
  CarBody().SetType(BodyType::Dynamic);
  CarBody().SetVelocity({0, 0});
  Get("Car").SetPosition({0, 0, 0});

  // No track generator runs in this scene, so the event is raised by hand. The screen point is
  // worked out after the 4.1 s, since car and camera may move in the meantime.
  ScenesManager::OnTrackLoaded();
  RunFor(4.1f);
  engine::VirtualCamera& rig = Get<engine::VirtualCamera>("Camera");
  Vec2 onCar(Camera::Main()->WorldToScreen(Get("Car").Position()));
  Press(onCar);
  RunFor(0.25f);
  ASSERT_TRUE(track.CameraClampToCar());
  // The soft zone closes over time instead of jumping: from the rig's 0.3 it is still above 0.01
  // after 0.25 s of holding and has reached 0 after 0.55 s.
  EXPECT_GT(rig.Framing().softZone.x, 0.01f);
  RunFor(0.3f);
  EXPECT_NEAR(rig.Framing().softZone.x, 0, 1e-4f);
  EXPECT_FLOAT_EQ(track.TargetOffset(), CameraTrack::DraggedDepth);
  Release(onCar);
  // Letting go undoes the lock: within 0.6 s the soft zone is back at the 0.3 of the YAML, and the
  // target offset has risen from the dragged depth.
  RunFor(0.6f);
  EXPECT_FALSE(track.CameraClampToCar());
  EXPECT_NEAR(rig.Framing().softZone.x, 0.3f, 1e-4f);
  EXPECT_GT(track.TargetOffset(), CameraTrack::DraggedDepth);
}

// A car lifted by the finger as it crosses the line is let go of, and rolls on by its motors.
TEST_F(RaceTest, ACarDraggedOverTheLineIsLetGo) {
  ScenesManager::OnTrackLoaded();
  RunFor(4.1f);
  Vec2 onCar(Camera::Main()->WorldToScreen(Get("Car").Position()));
  Press(onCar);
  RunFor(0.2f);
  // Asserted before the crossing, because the check after it would also pass for a car that was
  // never picked up.
  ASSERT_TRUE(Get<CarWheel>("Car").isDragging());
  Cross({5, 0});
  EXPECT_FALSE(Get<CarWheel>("Car").isDragging());
  // The finger lifts after the line has already dropped the car, and this late release must not
  // stop the car from rolling on.
  Release(onCar);
  RunFor(1);
  EXPECT_GT(CarBody().Velocity().x, 1);
}

TEST_F(RaceTest, TheDriverWavesAndTheLoadingScreenGoesOnceTheTrackIsLaid) {
  std::vector<bool> shown;
  Signals::Get<ToggleLoadingScreenSignal>().AddListener(this,
                                                        [&](bool up) { shown.push_back(up); });
  // The race is loaded again with a track generator and its pieces added, so that here the track
  // itself is laid and the race answers to it.
  LoadYaml(std::string(Race) + R"(
- {name: Start}
- {name: Begin}
- {name: PieceA, active: false}
- {name: PieceB, active: false}
- {name: OwnFinish}
- {name: OwnBackground, components: [BackgroundPiece: {length: 20, onSceneCount: 1}]}
- name: Track
  components:
    - TracksGenerator: {startTrackPiece: /Start, firstTrackBeginPoint: /Begin, onSceneTrackPiecesCount: 2, deltaTrackDistance: 10, trackPiceses: [/PieceA, /PieceB], ownFinishTrackPiece: /OwnFinish, ownBackgroundPiece: /OwnBackground}
- {name: Race, components: [RaceController: {trackGenerator: /Track}]}
)",
           "City");
  auto waving = [] { return Get<engine::Animator>("Car/Hero").CurrentState(0).IsName("Hello"); };
  // One step is too short to lay the track, which gives the state before: no track and no wave.
  // The step after the wait lets the animator move into "Hello".
  Step();
  EXPECT_FALSE(Get<TracksGenerator>("Track").IsTrackGenerated());
  EXPECT_FALSE(waving());
  RunUntil([] { return Get<TracksGenerator>("Track").IsTrackGenerated(); }, 10);
  Step();
  EXPECT_TRUE(waving());
  ASSERT_FALSE(shown.empty());
  EXPECT_FALSE(shown.back());
  // The listener writes to a vector local to this test, so it has to go before the test returns.
  Signals::Get<ToggleLoadingScreenSignal>().RemoveListenersOf(this);
  // The road tells its opening once, on its first frame.
  std::vector<std::string> opened;
  // The rows span the whole test with both loads of the race, so the count of 1 also rules out one
  // row per load.
  for (const formats::Hashtable& row : StoredRows(DataFolder())) {
    if (row.Get("event", "") == "vehicles_ingame_scene_open") opened.push_back(Summary(row));
  }
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].ends_with("|Road")) << opened[0];
}

// The race's menu names scenes that the pack may not hold: such a load does nothing.
TEST_F(RaceTest, TheRaceMenuLoadsItsScenesByName) {
  LoadYaml("[{name: Menu, components: [UIRace]}]", "City");
  Step();
  // The fixture's pack holds the garage alone, so reloading the race finds nothing and "City"
  // stays active, while the garage opens.
  Get<UIRace>("Menu").ReloadRaceScene();
  RunFor(1);
  EXPECT_EQ(Scenes::Active().Name(), "City");
  Get<UIRace>("Menu").LoadGarageScene();
  RunFor(1);
  EXPECT_EQ(Scenes::Active().Name(), "Garage_Standart");
}

TEST_F(RaceTest, TriggersPassWhatCarriesTheTagTheNameOrTheLayer) {
  LoadYaml(R"(
- {name: Car, tag: Car, layer: Cars}
- {name: FrontWheel, layer: Cars}
- {name: ByTag, components: [TriggerEventController: {targetObject: Car, typeCheck: Tag}]}
- {name: ByName, components: [TriggerEventController: {targetObject: Wheel, typeCheck: Name}]}
- {name: ByLayer, components: [TriggerEventController: {targetObject: Cars, typeCheck: Layer}]}
- {name: ByNoLayer, components: [TriggerEventController: {targetObject: Car, typeCheck: Layer}]}
)");
  // For the target "Wheel", ByName passes "FrontWheel", so part of a name is enough. ByNoLayer
  // asks for a layer "Car": the object has that name and tag, but its layer is "Cars", so nothing
  // passes.
  struct Case {
    const char* trigger;
    bool car, wheel;
  } cases[] = {{"ByTag", true, false},
               {"ByName", false, true},
               {"ByLayer", true, true},
               {"ByNoLayer", false, false}};
  for (const Case& c : cases) {
    auto& trigger = Get<TriggerEventController>(c.trigger);
    EXPECT_EQ(trigger.Passes(Get("Car")), c.car) << c.trigger;
    EXPECT_EQ(trigger.Passes(Get("FrontWheel")), c.wheel) << c.trigger;
  }
}

TEST_F(RaceTest, TheRaceSceneTellsItsEndOnceAsItGoes) {
  int ended = 0;
  RaceController::OnRaceSceneEnd.Add(this, [&] { ++ended; });
  LoadYaml("[{name: Race, components: [RaceController]}]", "City");
  Step();
  EXPECT_EQ(ended, 0);
  // Loading another scene takes the race scene away, and the end is told during that load: no step
  // runs before the count is read.
  LoadYaml("[]", "Garage_Standart");
  EXPECT_EQ(ended, 1);
  // The event is static and the listener counts into a local variable, so it is removed here.
  RaceController::OnRaceSceneEnd.RemoveAllOf(this);
}

}  // namespace

namespace {

// Uses the built content in place of the handmade race, so the real RaceUi template is what gets
// tapped.
class RaceStartTest : public EngineTest {
 protected:
  RaceStartTest() { UseBuiltContent(); }
};

// The start's arrow bobs until the child taps it, then shrinks away and goes for good.
TEST_F(RaceStartTest, TheStartsArrowFadesAwayWhenTapped) {
  LoadYaml(
      "[{name: Camera, tag: MainCamera, components: [Camera, EventSystem]}, {template: "
      "race/RaceUi, name: RaceUi}]",
      "City");
  RunFor(1.5f);
  ASSERT_TRUE(Exists("Start"));
  // Corners 0 and 2 lie opposite each other, so their average is the button's middle. The
  // assertion then confirms that this point is on the button in screen terms before the tap relies
  // on it.
  std::array<Vec3, 4> corners = Get<RectTransform>("RaceUi/Safe/Start/Button").WorldCorners();
  Vec2 arrow = Vec2(corners[0] + corners[2]) / 2.f;
  ASSERT_TRUE(Get<RectTransform>("RaceUi/Safe/Start/Button").ContainsScreenPoint(arrow));
  Tap(arrow);
  // At 0.2 s the arrow is caught in the middle of its fade, still there with "Fading" set; at 0.7
  // s it has been removed.
  RunFor(0.2f);
  EXPECT_TRUE(Exists("Start"));
  EXPECT_TRUE(Get<engine::Animator>("Start").GetBool("Fading"));
  RunFor(0.5f);
  EXPECT_FALSE(Exists("Start"));
}

}  // namespace
