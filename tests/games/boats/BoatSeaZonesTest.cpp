/*
 * Puts the boat into small YAML scenes and checks what the sea does to it: a current pushes it, a
 * crater's bubble catches and lifts it, and a regulator changes the frequency of its drag joint.
 * Sail builds each scene around the boat, whose body and drag are reached through Hull and Drag.
 * The effects play out over simulated time, so each check depends on the steps run before it.
 */
#include "games/boats/zones/SeaZones.h"

#include "core/signals/SceneTransition.h"
#include "games/boats/SailingTest.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/sea/WaterBubbles.h"
#include "games/boats/selection/BoatData.h"

namespace {

using namespace Boats;

using BoatSeaZonesTest = SailingTest;

TEST_F(BoatSeaZonesTest, ACurrentPushesInTheBoatsOwnAxesByItsWeightUnlessItIsDragged) {
  struct Case {
    float mass, angle;
    bool dragged;
    // Left empty for the turned boat, whose case checks only the direction of its velocity.
    Vec2 velocity;
  };
  // After a second of a push of (0, 1), or of (0, 2) for a boat heavier than 2: v = F / m. A boat
  // turned by 10 degrees is pushed along its own up.
  for (const Case& c : {Case{2, 0, false, {0, 0.5f}}, Case{2.5f, 0, false, {0, 0.8f}},
                        Case{1, 10, false, {}}, Case{1, 0, true, {0, 0}}}) {
    SCOPED_TRACE(c.mass);
    Sail(R"(
- name: Current
  components: [BoxCollider: {size: [40, 40]}, BoatForce: {_valueForSubmarines: [0, 2]}]
)");
    Hull().SetMass(c.mass);
    Hull().SetRotation(c.angle);
    // Frozen at the start, so that the check at the end of the loop can tell the cases apart: a
    // pushed boat comes out unfrozen, the dragged one still frozen.
    Hull().SetFreezeRotation(true);
    Drag().SetIsDraggingBool(c.dragged);
    RunFor(c.angle ? 0.1f : 1);
    const Vec2 v = Hull().Velocity();
    if (c.angle) {
      // The angle is counted from up, turning left: the up of a boat turned by 10 degrees is (-sin
      // 10, cos 10), and atan2(sin 10, cos 10) gives back 10.
      EXPECT_NEAR(std::atan2(-v.x, v.y) / DegreesToRadians, c.angle, 2);
    } else {
      EXPECT_NEAR(v.x, c.velocity.x, 0.05f);
      EXPECT_NEAR(v.y, c.velocity.y, 0.05f);
    }
    // It may turn while the current carries it.
    EXPECT_EQ(Hull().FreezesRotation(), c.dragged);
  }
}

// The bubble starts at scale 0 at (10, -5). The crater's trigger spans x -5 to 25 and y -6 to 6,
// so a boat put at (10, 0) is inside it.
constexpr std::string_view Crater = R"(
- name: Surface
  position: [10, 0]
  children:
    - name: Bubble
      position: [0, -5]
      scale: 0
      components: [CircleCollider: {trigger: true, radius: 0.5}, Bubble]
- name: Crater
  position: [10, 0]
  components: [BoxCollider: {trigger: true, size: [30, 12]}, CraterBubble: {_bubble: /Surface/Bubble}]
)";

TEST_F(BoatSeaZonesTest, ACraterBubbleRisesCatchesTheBoatLiftsItAndFreesItAtTheBurst) {
  Sail(Crater);
  Ref<SceneObject> trail = SceneObject::Create("Trail", &Get("Boat"));
  trail->AddComponent<PoolingWaterBubbles>();
  Get("Boat").SetPosition({10, 0, 0});
  Bubble& bubble = Get<Bubble>("Surface/Bubble");
  RunUntil([&] { return bubble.BoatIn(); }, 2);
  EXPECT_FALSE(Drag().isTouchable());
  EXPECT_FALSE(trail->IsActiveSelf()) << "no wake bubbles while the bubble holds the boat";
  // The catch draws the boat into the bubble, then lifts it towards (x + 2, y + 12).
  RunFor(0.6f);
  EXPECT_TRUE(bubble.CanGoUp());
  // Brings the time since the catch to about 2.4 s, short of the burst at 3 s, so the boat is
  // still held and already high.
  RunFor(1.8f);
  EXPECT_GT(Hull().Position().y, 6);
  EXPECT_GT(Hull().Position().x, 10.5f);
  EXPECT_NEAR(bubble.Object().Position().y, Hull().Position().y + 0.125f, 0.15f)
      << "the bubble rides just above the boat";
  EXPECT_FALSE(Drag().isTouchable());
  // Three seconds after the catch it bursts and the boat is the child's again.
  RunUntil([&] { return Drag().isTouchable(); }, 1.2f);
  EXPECT_FALSE(Drag().joint().IsEnabled());
  EXPECT_TRUE(trail->IsActiveSelf());
  RunFor(0.6f);
  EXPECT_TRUE(bubble.NeedRise()) << "half a second later it waits in its crater";
  EXPECT_FALSE(bubble.BoatIn());
}

TEST_F(BoatSeaZonesTest, ABubbleSwitchedOffMidLiftFreesTheBoatAtOnce) {
  Sail(Crater);
  Get("Boat").SetPosition({10, 0, 0});
  Bubble& bubble = Get<Bubble>("Surface/Bubble");
  RunUntil([&] { return bubble.CanGoUp(); }, 3);
  // No step runs between this and the checks, so the boat has to be let go within SetActive
  // itself.
  Get("Surface").SetActive(false);
  EXPECT_TRUE(Drag().isTouchable());
  EXPECT_FALSE(Drag().joint().IsEnabled());
  // Nothing that was scheduled takes hold of it later.
  Get("Surface").SetActive(true);
  RunFor(4);
  EXPECT_TRUE(Drag().isTouchable());
}

TEST_F(BoatSeaZonesTest, TheRegulatorSoftensTheDragOnlyOnceTheVoyageHasLoaded) {
  Sail(R"(- {name: Regulator, components: [DragFrequencyRegulator]})");
  Step();
  Drag().SetIsDraggingBool(true);
  Step(2);
  EXPECT_EQ(Drag().joint().Frequency(), 10) << "not before the voyage has loaded";

  // 7 differs from both the 10 read above and the regulator's 2.5, so reading it after the drag
  // shows that the boat's own setting came back.
  Drag().ChangeFrequency(7);
  SceneTransition::OnBoatsLoaded();
  Step(2);
  EXPECT_EQ(Drag().joint().Frequency(), 2.5f);
  Drag().SetIsDraggingBool(false);
  Step(2);
  EXPECT_EQ(Drag().joint().Frequency(), 7) << "let go, the boat takes back its own";

  SceneTransition::OnSceneLoadStart();
  Drag().SetIsDraggingBool(true);
  Step(2);
  EXPECT_EQ(Drag().joint().Frequency(), 7);
}

TEST_F(BoatSeaZonesTest, TheRegulatorHearsAVoyageLoadThatEndsBeforeItsFirstFrame) {
  Sail("");
  SceneObject::Create("Regulator")->AddComponent<DragFrequencyRegulator>();
  // Sent before any step, so the regulator has to listen from the moment it is added. If it waited
  // for its first frame, it would miss this load.
  SceneTransition::OnBoatsLoaded();
  Drag().SetIsDraggingBool(true);
  Step(2);
  EXPECT_EQ(Drag().joint().Frequency(), 2.5f);
}

}  // namespace
