#include "engine/physics/Recorder.h"
#include "engine/physics/touch/GestureTrigger.h"

namespace {

class JointsTest : public EngineTest {
 protected:
  static Vec2 At(std::string_view name) { return Vec2(Get(name).Position()); }
};

constexpr const char* Ground =
    "- {name: Ground, components: [{EdgeCollider: {points: [[-80, 0], [80, 0]]}}]}\n";

// Weights that hang from a target joint: each further one pulls harder.
TEST_F(JointsTest, ATargetJointHoldsWhatHangsFromItAndFeelsTheWholePull) {
  LoadYaml(R"(
- name: Hook
  position: [0, 5]
  components:
    - {Body: {mass: 1}}
    - {CircleCollider: {radius: 0.3}}
    - {TargetJoint: {target: [0, 5], maxForce: 10000, frequency: 8}}
- name: Weight
  position: [0, 3]
  components:
    - {Body: {mass: 2, linearDrag: 1}}
    - {BoxCollider: {size: [0.5, 0.5]}}
    - {PinJoint: {connectedBody: /Hook, anchor: [0, 1]}}
)");
  auto& hook = Get<TargetJoint>("Hook");
  RunFor(3);
  EXPECT_THAT(hook.ReactionForce(), IsNear(Vec2(0, 3 * 9.81f), 0.5f));
  EXPECT_THAT(Get<PinJoint>("Weight").ReactionForce(), IsNear(Vec2(0, 2 * 9.81f), 0.5f));
  EXPECT_THAT(At("Weight"), IsNear(Vec2(0, 3), 0.1f));

  Get<Body>("Weight").SetMass(6);
  RunFor(3);
  EXPECT_THAT(hook.ReactionForce(), IsNear(Vec2(0, 7 * 9.81f), 2.f));

  // Dragged aside, the hook follows and the weight swings after it.
  hook.SetTarget({4, 6});
  RunFor(6);
  EXPECT_THAT(At("Hook"), IsNear(Vec2(4, 6), 0.2f));
  EXPECT_THAT(At("Weight"), IsNear(Vec2(4, 4), 0.2f));
  // Too weak to hold, it lets the weights down as far as it has to.
  hook.SetMaxForce(20);
  RunFor(2);
  EXPECT_LT(At("Hook").y, 3);
  EXPECT_LE(length(hook.ReactionForce()), 20.01f);
}

// A spring of one hertz turns back after half a second, whatever the mass, also once it changed.
TEST_F(JointsTest, FrequenciesHoldWhenTheMassChanges) {
  LoadYaml(R"(
- name: Puck
  position: [1, 0]
  components:
    - {Body: {gravityScale: 0, angularDrag: 0, mass: 0.5}}
    - {CircleCollider: {radius: 0.2}}
    - {TargetJoint: {target: [0, 0], maxForce: 100000, frequency: 1, dampingRatio: 0}}
- name: Bob
  position: [0, 10]
  components:
    - {Body: {gravityScale: 0, angularDrag: 0, mass: 0.5}}
    - {CircleCollider: {radius: 0.2}}
    - {SpringJoint: {distance: 2, frequency: 1, dampingRatio: 0, connectedAnchor: [0, 8]}}
)");
  for (float mass : {0.5f, 8.f}) {
    Get<Body>("Puck").SetMass(mass);
    Get<Body>("Bob").SetMass(mass);
    Get("Puck").SetPosition({1, 0, 0});
    Get<Body>("Puck").SetVelocity({});
    Get("Bob").SetPosition({0, 11, 0});
    Get<Body>("Bob").SetVelocity({});
    RunFor(0.5f);
    EXPECT_NEAR(At("Puck").x, -1, 0.2f) << mass;
    EXPECT_NEAR(At("Bob").y, 9, 0.2f) << mass;
  }
}

TEST_F(JointsTest, AMotorDrivesTheWheelsAndASofterSuspensionSags) {
  LoadYaml(Ground + std::string(R"(
- {name: Rear, position: [-1, 0.5], components: [Body, {CircleCollider: {radius: 0.5, friction: 1}}]}
- {name: Front, position: [1, 0.5], components: [Body, {CircleCollider: {radius: 0.5, friction: 1}}]}
- name: Car
  position: [0, 1.2]
  components:
    - {Body: {mass: 4}}
    - {BoxCollider: {size: [3, 0.6]}}
    - {WheelJoint: {connectedBody: /Rear, anchor: [-1, -0.7], frequency: 8}}
    - {WheelJoint: {connectedBody: /Front, anchor: [1, -0.7], frequency: 8}}
)"));
  RunFor(2);
  float stiff = At("Car").y - At("Rear").y;
  for (Ref<WheelJoint> wheel : Get("Car").GetComponents<WheelJoint>()) wheel->SetFrequency(1.5f);
  RunFor(2);
  float soft = At("Car").y - At("Rear").y;
  EXPECT_LT(soft, stiff - 0.1f);

  for (Ref<WheelJoint> wheel : Get("Car").GetComponents<WheelJoint>()) wheel->Drive(-720, 100);
  RunFor(2);
  EXPECT_GT(At("Car").x, 3);
  EXPECT_NEAR(Get<Body>("Rear").AngularVelocity(), -720, 20);

  // Braking holds the wheels still.
  for (Ref<WheelJoint> wheel : Get("Car").GetComponents<WheelJoint>()) wheel->Drive(0, 1000);
  RunFor(2);
  EXPECT_NEAR(Get<Body>("Car").Velocity().x, 0, 0.05f);
  EXPECT_NEAR(Get<Body>("Front").AngularVelocity(), 0, 5);
}

TEST_F(JointsTest, PiecesHoldTheirPlacesReconnectAndBreak) {
  LoadYaml(R"(
- {name: Top, position: [0, 10], components: [{Body: {type: Static}}]}
- name: Middle
  position: [0, 9]
  components: [{Body: {linearDrag: 1}}, {BoxCollider: {size: [0.4, 1]}}, {PinJoint: {connectedBody: /Top, anchor: [0, 0.5]}}]
- name: Bottom
  position: [0, 8]
  rotation: 30
  components: [{Body: {linearDrag: 1}}, {BoxCollider: {size: [0.4, 1]}}, {FixedJoint: {connectedBody: /Middle}}]
- name: Side
  position: [5, 9]
  components: [{Body: {type: Static}}]
)");
  RunFor(2);
  EXPECT_THAT(At("Bottom"), IsNear(Vec2(0, 8), 0.05f));
  EXPECT_NEAR(DeltaAngle(Get("Bottom").Angles().z, 30), 0, 1);

  // Re-connected, the middle piece hangs from its new neighbour, and the bottom one from it.
  auto& pin = Get<PinJoint>("Middle");
  pin.Connect(Get<Body>("Side"));
  pin.SetConnectedAnchor(Vec2(0, -0.5f));
  RunFor(12);
  EXPECT_THAT(At("Middle"), IsNear(Vec2(5, 8), 0.05f));
  EXPECT_THAT(At("Bottom"), IsNear(Vec2(5, 7), 0.05f));

  int breaks = 0;
  auto& fixed = Get<FixedJoint>("Bottom");
  fixed.Broke.Add(&fixed, [&] { ++breaks; });
  fixed.SetBreakForce(1);
  RunFor(2);
  EXPECT_EQ(breaks, 1);
  EXPECT_FALSE(fixed.IsEnabled());
  EXPECT_LT(At("Bottom").y, 0);
}

// A joint whose other body is gone holds nothing, as when that body is switched off: it does not
// take the world in its place and hang its own body in the air.
TEST_F(JointsTest, AJointLetsGoWhenItsConnectedBodyIsDestroyed) {
  LoadYaml(R"(
- {name: Stand, position: [0, 6], components: [{Body: {type: Static}}]}
- name: Lamp
  position: [0, 5]
  components: [{Body: {mass: 2}}, {CircleCollider: {radius: 0.3}}, {SpringJoint: {connectedBody: /Stand, frequency: 0}}]
)");
  auto& joint = Get<SpringJoint>("Lamp");
  RunFor(0.5f);
  EXPECT_THAT(At("Lamp"), IsNear(Vec2(0, 5), 0.05f));
  EXPECT_GT(length(joint.ReactionForce()), 10);
  Get("Stand").DestroyNow();
  RunFor(1);
  EXPECT_LT(At("Lamp").y, 2);
  EXPECT_EQ(length(joint.ReactionForce()), 0.f);
}

// The truck of the hill fixture climbs over the hill without tipping and sinks into the mud, and
// its signs act on both of its wheels, not on the first one only.
TEST_F(JointsTest, TheTruckClimbsIntoTheMudAndItsSignsActOnBothWheels) {
  UseBuiltContent();
  LoadScene("Hill");
  RunFor(14);
  EXPECT_GT(At("Truck").x, 4);
  EXPECT_LT(At("Truck").y, -2.5f);
  EXPECT_LT(std::abs(DeltaAngle(Get("Truck").Angles().z, 0)), 30);
  auto tap = [&](std::string_view sign) { Get<GestureTrigger>(sign).Tapped(Gesture{}); };
  auto joints = Get("Truck").GetComponents<WheelJoint>();
  ASSERT_EQ(joints.size(), 2u);

  tap("Stiff");
  tap("Brake");
  RunFor(1.5f);
  for (const Ref<WheelJoint>& joint : joints) {
    EXPECT_EQ(joint->Frequency(), 12);
    EXPECT_EQ(joint->MotorSpeed(), 0);
    EXPECT_NEAR(joint->ConnectedBody()->AngularVelocity(), Get<Body>("Truck").AngularVelocity(), 5);
  }
  tap("Soft");
  tap("Go");
  for (const Ref<WheelJoint>& joint : joints) {
    EXPECT_EQ(joint->Frequency(), 1.5f);
    EXPECT_LT(joint->MotorSpeed(), 0);
  }
}

TEST_F(JointsTest, AKeptBodyKeepsItsJointsAcrossASceneLoad) {
  LoadYaml(R"(
- name: Balloon
  position: [0, 5]
  components:
    - {Body: {gravityScale: -1}}
    - {CircleCollider: {radius: 0.5}}
    - {SpringJoint: {connectedBody: /Basket, frequency: 0}}
- {name: Basket, position: [0, 3], components: [{Body: {mass: 0.5}}, {BoxCollider: {size: [0.5, 0.5]}}]}
)");
  Get("Balloon").KeepAcrossScenes();
  Get("Basket").KeepAcrossScenes();
  RunFor(0.5f);
  LoadYaml(Ground);
  RunFor(2);
  EXPECT_NEAR(distance(At("Balloon"), At("Basket")), 2, 0.05f);
  EXPECT_GT(length(Get<SpringJoint>("Balloon").ReactionForce()), 1);
}

}  // namespace
