#include "engine/render/renderers/LineRenderer.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/goo/GooConnector.h"
#include "games/cars/goo/GooSegment.h"
#include "games/cars/track/TrackPiece.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A car with wheels of radius 0.4 on a flat road whose top is at y -1.5, and on a track piece a
// string lying on the road ahead: its start rests at x 4, its end, armed for the front wheel,
// at 4.4.
std::string Road(std::string_view string = "", std::string_view more = "") {
  return fmt::format(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {{size: 5}}]
- name: Road
  tag: Road
  position: [0, -2]
  components: [BoxCollider: {{size: [400, 1], friction: 1}}]
- name: Car
  tag: Car
  layer: Cars
  components:
    - Body: {{mass: 2.5}}
    - BoxCollider: {{size: [3, 0.8]}}
    - WheelJoint: {{connectedBody: RearWheel, anchor: [-1, -0.6], frequency: 5}}
    - WheelJoint: {{connectedBody: FrontWheel, anchor: [1, -0.6], frequency: 5}}
    - CarWheel: {{wheels: [".:WheelJoint#1", ".:WheelJoint#2"]}}
    - CarView
  children:
    - name: RearWheel
      position: [-1, -0.6]
      components: [Body: {{mass: 0.4}}, CircleCollider: {{radius: 0.4, friction: 1}}]
    - name: FrontWheel
      position: [1, -0.6]
      components: [Body: {{mass: 0.4}}, CircleCollider: {{radius: 0.4, friction: 1}}]
- {{name: Splash, active: false, components: [GooParticleDestroy]}}
- name: Piece
  components: [TrackPiece]
  children:
    - name: String
      components:
        - GooSegment: {{_startStickTrigger: Rest, _endStickTrigger: Sticky, _width: 0.5 {}}}
        - GooSlowdownCar: {{_gooSegment: .}}
      children:
        - {{name: Rest, position: [4, -1.1], components: [CircleCollider: {{radius: 0.3, trigger: true}}, GooStickTrigger: {{_unstickParticle: /Splash}}]}}
        - {{name: Sticky, position: [4.4, -1.1], components: [CircleCollider: {{radius: 0.3, trigger: true}}, GooStickTrigger: {{_isActive: true, _unstickParticle: /Splash}}]}}
{})",
                     string, more);
}

class MudStringTest : public EngineTest {
 protected:
  MudStringTest() { UseBuiltContent(); }

  static GooSegment& String(std::string_view path = "String") { return Get<GooSegment>(path); }
  static int Splashes() {
    int count = 0;
    for (SceneObject& root : Scenes::Active().Roots()) count += root.Name() == "Splash(Clone)";
    return count;
  }
  // Pushes the car right at `speed` until its front wheel passes `x`.
  void DriveTo(float x, float speed = 6) {
    RunUntil(
        [&] {
          for (auto& body : Get("Car").GetComponentsInChildren<Body>()) {
            body->SetVelocity({speed, body->Velocity().y});
          }
          return Get("FrontWheel").Position().x >= x;
        },
        10);
  }
  // Drives into the armed end, and on until the string has stuck to the wheel.
  void StickToTheFrontWheel() {
    DriveTo(5.2f);
    RunUntil([] { return !String().StickTrigger()->IsActive(); }, 2);
    ASSERT_EQ(Get("Sticky").Parent().Get(), &Get("FrontWheel"));
  }
  void LetGo() {
    DriveTo(11);
    RunUntil([] { return String().isUnstickComplete && String().StickTrigger()->IsActive(); }, 2);
  }
};

TEST_F(MudStringTest, AWheelCarriesTheArmedEndOnItsRimAndTheStretchedStringSnapsBackPastFive) {
  LoadYaml(Road());
  Step();
  // Relaxed, below the rest width or at it, the line is at its widest.
  EXPECT_EQ(String().CapVertices(), 6);
  EXPECT_FLOAT_EQ(String().Line()->Width(), 0.5f);
  EXPECT_FLOAT_EQ(String().GetLerpValue(0.49f), 0);
  EXPECT_FLOAT_EQ(String().GetLerpValue(2), 0.75f);

  StickToTheFrontWheel();
  EXPECT_NEAR(length(Get("Sticky").LocalPosition()), 0.4f, 1e-4f);
  EXPECT_FALSE(Get("Sticky").GetComponent<Collider>()->IsEnabled());

  // Stretched, it thins toward 0.1 and loses its rounding, its points on the straight between.
  DriveTo(8);
  float d = distance(Get("Rest").Position(), Get("Sticky").Position());
  ASSERT_GT(d, 3);
  float c = 1 - 0.5f / d;
  EXPECT_NEAR(String().Line()->Width(), 0.5f + (0.1f - 0.5f) * c, 0.05f);
  EXPECT_EQ(String().CapVertices(), static_cast<int>(6 - 3 * c));
  EXPECT_EQ(String().Line()->Points().size(), 11u);
  EXPECT_THAT(String().Line()->Points().front(), IsNear(Get("Rest").Position()));

  int splashes = Splashes();
  LetGo();
  EXPECT_EQ(Get("Sticky").Parent().Get(), &Get("String"));
  EXPECT_THAT(Get("Sticky").LocalPosition(), IsNear(Vec3(4.4f, -1.1f, 0)));
  EXPECT_EQ(String().unsticksCounter, 1);
  EXPECT_EQ(Splashes(), splashes + 1);
  RunFor(0.6f);
  EXPECT_EQ(Splashes(), splashes);  // each splash goes after half a second
}

// The kept car leaves the race with nothing of the track on it, even unasked.
TEST_F(MudStringTest, AnEndOnTheKeptCarGoesWithTheTrack) {
  LoadYaml(Road());
  Get("Car").KeepAcrossScenes();
  StickToTheFrontWheel();
  LoadYaml("- {name: Garage}", "Garage_Standart");
  Step();
  EXPECT_TRUE(Exists("FrontWheel"));
  EXPECT_FALSE(Get("FrontWheel").Find("Sticky"));
}

TEST_F(MudStringTest, ASkiingCarTakesNoMud) {
  LoadYaml(Road());
  Get<CarView>("Car").isSkiingCar = true;
  DriveTo(7);
  EXPECT_EQ(Get("Sticky").Parent().Get(), &Get("String"));
  EXPECT_TRUE(String().StickTrigger()->IsActive());
}

// The loop, the finish and the ways out raise the car's event; the track switches its piece off.
TEST_F(MudStringTest, TheCarsLetGoAndThePieceSwitchingOffSendAStuckStringHome) {
  std::function<void()> sendHome[] = {[] { CarWheel::instance->onCarInLoop(); },
                                      [] { Get<TrackPiece>("Piece").CallOnDisabledScene(); }};
  for (auto& send : sendHome) {
    LoadYaml(Road());
    StickToTheFrontWheel();
    int splashes = Splashes();
    send();
    EXPECT_EQ(Get("Sticky").Parent().Get(), &Get("String"));
    EXPECT_THAT(Get("Sticky").LocalPosition(), IsNear(Vec3(4.4f, -1.1f, 0)));
    EXPECT_TRUE(String().StickTrigger()->IsActive());
    EXPECT_EQ(Splashes(), splashes + 1);  // at the start end
    // And it sticks again on the next pass.
    Get("Car").GetComponent<Body>()->SetPosition({-2, 0});
    for (auto& body : Get("Car").GetComponentsInChildren<Body>()) body->SetVelocity({});
    Step(5);
    StickToTheFrontWheel();
  }
}

// However often the string sticks, the car's let-go sends it home once.
TEST_F(MudStringTest, AStringThatStuckThreeTimesGoesHomeOnceWhenTheCarLetsGo) {
  LoadYaml(Road());
  for (int i = 0; i < 3; ++i) {
    Get("Car").GetComponent<Body>()->SetPosition({-2, 0});
    Step(5);
    StickToTheFrontWheel();
    if (i < 2) LetGo();
  }
  int splashes = Splashes();
  CarWheel::instance->onCarInLoop();
  EXPECT_EQ(Splashes(), splashes + 1);
  EXPECT_FALSE(CarWheel::instance->onCarInLoop.HasListeners());
}

// A string sent home in the middle of a let-go can let go again afterwards.
TEST_F(MudStringTest, AStringSentHomeWhileLettingGoLetsGoAgainLater) {
  LoadYaml(Road());
  StickToTheFrontWheel();
  String().UnStick();
  Step();
  ASSERT_FALSE(String().isUnstickComplete);
  String().ReturnYourGooSegmants();
  EXPECT_TRUE(String().isUnstickComplete);
  Get("Car").GetComponent<Body>()->SetPosition({-2, 0});
  Step(5);
  StickToTheFrontWheel();
  LetGo();
  EXPECT_EQ(Get("Sticky").Parent().Get(), &Get("String"));
  EXPECT_EQ(String().unsticksCounter, 1);
}

TEST_F(MudStringTest, TheStringSlowsTheCarOnceEachTimeItGrabsIt) {
  LoadYaml(Road());
  Body& car = *Get<CarWheel>("Car").rb2d;
  DriveTo(3.2f);
  float before = 0, last = 0;
  RunUntil(
      [&] {
        before = std::exchange(last, car.Velocity().x);
        return !String().StickTrigger()->IsActive();
      },
      2);
  EXPECT_NEAR(car.Velocity().x, before / 2, 0.5f);
  car.SetVelocity({6, 0});
  Step(3);
  EXPECT_GT(car.Velocity().x, 5);  // not halved again
  // With one allowed let-go, the first one sends it home.
  LoadYaml(Road(", _unsticksToDestroy: 1"));
  StickToTheFrontWheel();
  LetGo();
  EXPECT_EQ(String().unsticksCounter, 0);
  EXPECT_EQ(Get("Sticky").Parent().Get(), &Get("String"));
}

// Two halves joined in the middle between A's start (x 0, at rest) and B's end (x 3, armed for the
// front wheel).
constexpr std::string_view Pair = R"(
- name: Pair
  children:
    - name: A
      components: [GooSegment: {_startStickTrigger: AStart, _endStickTrigger: AEnd, _isConnected: true, _width: 0.6}]
      children:
        - {name: AStart, position: [0, -1.1], components: [CircleCollider: {radius: 0.3, trigger: true}, GooStickTrigger]}
        - {name: AEnd, position: [1.5, -1.1], components: [CircleCollider: {radius: 0.3, trigger: true}, GooStickTrigger]}
    - name: B
      components: [GooSegment: {_startStickTrigger: BStart, _endStickTrigger: BEnd, _isConnected: true, _width: 0.6, _unsticksToDestroy: 1}]
      children:
        - {name: BStart, position: [1.5, -1.1], components: [CircleCollider: {radius: 0.3, trigger: true}, GooStickTrigger]}
        - {name: BEnd, position: [3, -1.1], components: [CircleCollider: {radius: 0.3, trigger: true}, GooStickTrigger: {_isActive: true}]}
    - {name: Knot, components: [GooConnector: {_SegmentA: ../A, _SegmentB: ../B, _unstickParticle: /Splash}]}
)";

TEST_F(MudStringTest, AJoinedPairTearsAtTwentyAndJoinsAgainWhenAHalfGoesHome) {
  LoadYaml(Road("", Pair));
  GooConnector& knot = Get<GooConnector>("Pair/Knot");
  Get("Car").GetComponent<Body>()->SetPosition({-4, 0});
  Step(5);
  DriveTo(3.2f);
  RunUntil([] { return !String("Pair/B").EndStickTriggerActive(); }, 2);
  ASSERT_EQ(Get("BEnd").Parent().Get(), &Get("FrontWheel"));
  // Held in the middle, and never let go by distance, until the tear.
  DriveTo(15);
  EXPECT_FALSE(knot.isBreaked);
  EXPECT_THAT(Get("AEnd").Position(),
              IsNear((Get("AStart").Position() + Get("BEnd").Position()) / 2.f, 1e-3f));
  EXPECT_EQ(Get("BEnd").Parent().Get(), &Get("FrontWheel"));
  DriveTo(21);
  EXPECT_TRUE(knot.isBreaked);
  RunFor(0.2f);
  GooSegment &a = String("Pair/A"), &b = String("Pair/B");
  EXPECT_FALSE(a.IsConnected());
  EXPECT_FALSE(b.IsConnected());
  EXPECT_FLOAT_EQ(a.Width(), 0.3f);
  EXPECT_TRUE(a.EndStickTriggerActive());
  EXPECT_FALSE(a.StartStickTriggerActive());
  EXPECT_EQ(a.StickToObject(), StickToObjects::RearWheel);
  EXPECT_EQ(b.StickToObject(), StickToObjects::Road);
  EXPECT_EQ(b.StickTrigger().Get(), &Get<GooStickTrigger>("BEnd"));

  // B going home takes A with it, and the pair is one string again.
  b.ReturnYourGooSegmants();
  EXPECT_FALSE(knot.isBreaked);
  EXPECT_TRUE(a.IsConnected());
  EXPECT_FLOAT_EQ(a.Width(), 0.6f);
  EXPECT_FALSE(a.EndStickTriggerActive());
  EXPECT_THAT(Get("BEnd").LocalPosition(), IsNear(Vec3(3, -1.1f, 0)));
  EXPECT_EQ(Get("BEnd").Parent().Get(), &Get("B"));
}

}  // namespace
