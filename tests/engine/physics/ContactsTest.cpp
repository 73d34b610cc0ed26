/*
 * Checks which enter, stay, exit, hit and left calls colliders get when tweens, placement or
 * moving bodies bring them together. The fixture builds a small scene and puts a Recorder on two
 * of its objects; a test moves or switches something, lets time pass with RunFor and compares what
 * Take returns. Take empties the record, so an expectation covers just the time since the previous
 * one. Tests that need other shapes load a scene of their own first.
 */
#include "engine/physics/Recorder.h"

namespace {

// The Fork's outline has a notch on its right that reaches its middle, so it is concave. Fork and
// Ball start eight units apart; Scenery and Wall share one place and stay still.
class ContactsTest : public EngineTest {
 protected:
  ContactsTest() {
    LoadYaml(R"(
- name: Fork
  position: [-4, 0]
  components:
    - PolygonCollider: {trigger: true, points: [[-1, -1], [1, -1], [0, 0], [1, 1], [-1, 1]]}
- {name: Ball, position: [4, 0], components: [{CircleCollider: {trigger: true, radius: 1}}]}
- {name: Scenery, position: [4, 20], components: [{BoxCollider: {trigger: true}}]}
- {name: Wall, position: [4, 20], components: [BoxCollider]}
)");
    _fork = Recorder::On(Get("Fork"));
    _ball = Recorder::On(Get("Ball"));
  }

  // Puts the Ball right onto the Fork and runs a few steps, so that the enter has been reported on
  // return.
  void Join() {
    Get("Ball").SetPosition({-4, 0, 0});
    RunFor(0.1f);
  }

  Ref<Recorder> _fork, _ball;
};

TEST_F(ContactsTest, TweenedTriggersReportOncePerPairAndSceneryNever) {
  Recorder& scenery = Recorder::On(Get("Scenery"));
  // A disabled Recorder still has to hear its contacts: the Ball's lines are expected below like
  // the Fork's.
  _ball->SetEnabled(false);
  // The two close at 8 units a second. The notch's sides slope at 45 degrees, so the ball meets
  // them with the centres 1.41 apart and leaves the flat back at 2: 3.41 units, or about 21 steps.
  Tweens::MoveX(Get("Fork"), 4, 2).Ease(Ease::Linear);
  Tweens::MoveX(Get("Ball"), -4, 2).Ease(Ease::Linear);
  RunFor(2);
  EXPECT_THAT(_fork->Take(), ElementsAre("enter Ball", "exit Ball"));
  EXPECT_THAT(_ball->Take(), ElementsAre("enter Fork", "exit Fork"));
  // They overlap for 3.4 units, at 0.16 a step.
  EXPECT_NEAR(_fork->stays, 20, 2);
  EXPECT_THAT(scenery.Take(), IsEmpty());
}

// The solver makes no contacts for shapes that no force moves, which the pieces of a puzzle need.
TEST_F(ContactsTest, ShapesMovedByHandOrByVelocityPressOnWhatTheyMeet) {
  LoadYaml(R"(
- {name: Wall, position: [3, 0], components: [{BoxCollider: {size: [1, 10]}}]}
- {name: Floor, position: [0, -3], components: [{EdgeCollider: {points: [[-10, 0], [10, 0]]}}]}
- {name: Piece, components: [{BoxCollider: {size: [1, 1]}}]}
- name: Cart
  position: [-5, -2]
  components: [{Body: {type: Kinematic, velocity: [0, -2]}}, {CircleCollider: {radius: 0.5}}]
)");
  Recorder& piece = Recorder::On(Get("Piece"));
  Recorder& cart = Recorder::On(Get("Cart"));
  // The Wall's left face is at 2.5, so the Piece touches it at x = 2 and ends 0.7 units deep. It
  // rests there until moved, hence no "left Wall" yet.
  Tweens::MoveX(Get("Piece"), 2.7f, 1).Ease(Ease::Linear);
  RunFor(1.2f);
  EXPECT_THAT(piece.Take(), ElementsAre("hit Wall"));
  EXPECT_THAT(piece.firstCollision.normal, IsNear(Vec2(-1, 0), 0.01f));
  EXPECT_NEAR(piece.firstCollision.point.x, 2.5f, 0.2f);
  // At 2 units a second the Cart's lower edge meets the Floor after 0.25 seconds and its upper
  // edge is past it after 0.75, both within the run.
  EXPECT_THAT(cart.Take(), ElementsAre("hit Floor", "left Floor"));
  EXPECT_THAT(cart.firstCollision.normal, IsNear(Vec2(0, 1), 0.01f));
  // The relative velocity is the other's minus its own, 0 - (-2) = 2, and the normal points from
  // the other towards the one that hears.
  EXPECT_THAT(cart.firstCollision.relativeVelocity, IsNear(Vec2(0, 2), 0.01f));

  Get("Piece").SetPosition({});
  RunFor(0.1f);
  EXPECT_THAT(piece.Take(), ElementsAre("left Wall"));
}

TEST_F(ContactsTest, WhateverTakesAColliderAwayEndsItsContacts) {
  SceneObject& ball = Get("Ball");
  Collider& collider = Get<Collider>("Ball");
  // Each entry ends the contact when given false and restores it when given true. Vec3(on) is a
  // scale of 0 or 1, and the last one leaves a layer mask without the Fork's layer.
  std::function<void(bool)> switches[] = {
      [&](bool on) { ball.SetActive(on); },
      [&](bool on) { collider.SetEnabled(on); },
      [&](bool on) { ball.SetLocalScale(Vec3(on)); },
      [&](bool on) { collider.Ignore(Get<Collider>("Fork"), !on); },
      [&](bool on) { collider.SetTouchedLayers(on ? LayerMask() : LayerMask::Of({"UI"})); },
  };
  Join();
  for (auto& set : switches) {
    set(false);
    RunFor(0.1f);
    // The enter comes from Join in the first round and from the previous round's set(true) in
    // later ones.
    EXPECT_THAT(_fork->Take(), ElementsAre("enter Ball", "exit Ball"));
    EXPECT_FALSE(collider.IsTouching(Get<Collider>("Fork")));
    set(true);
    RunFor(0.1f);
  }
  // No step runs after this, so the exit has to be reported during the destruction itself.
  ball.DestroyNow();
  EXPECT_THAT(_fork->Take(), ElementsAre("enter Ball", "exit Ball"));
}

TEST_F(ContactsTest, BothHearTheEnterBeforeAnExitThatAHandlerCauses) {
  // Switching the Fork off inside its own handler ends the contact while the enter is still being
  // delivered; the Ball must get both calls, in order.
  _fork->onEnter = [&] { Get("Fork").SetActive(false); };
  Join();
  EXPECT_THAT(_ball->Take(), ElementsAre("enter Fork", "exit Fork"));
}

// Who hears is remembered between steps, until components come or go.
TEST_F(ContactsTest, AHandlerAddedDuringAContactHearsItFromTheNextStep) {
  // Leaves nobody on the Ball to hear when the contact begins.
  _ball->DestroyComponentNow();
  Join();
  EXPECT_THAT(_fork->Take(), ElementsAre("enter Ball"));
  Recorder& late = Recorder::On(Get("Ball"));
  RunFor(0.1f);
  EXPECT_GT(late.stays, 0);
  Get("Ball").SetPosition({4, 0, 0});
  RunFor(0.1f);
  // The late Recorder gets stays and the exit, but no enter for a trigger contact that began
  // before it came.
  EXPECT_THAT(late.Take(), ElementsAre("exit Fork"));
}

// The solver's own contacts are kept only for those who hear them; the rest are asked of it.
TEST_F(ContactsTest, SolidsThatNoOneHearsStillTouchAndALateListenerHearsThemBegin) {
  LoadYaml(R"(
- {name: Slope, rotation: -30, components: [{BoxCollider: {size: [20, 1]}}]}
- {name: Crate, position: [0, 1.5], rotation: -30, components: [Body, {BoxCollider: {friction: 1}}]}
)");
  Collider& crate = Get<Collider>("Crate");
  RunFor(1);
  EXPECT_TRUE(crate.IsTouching(Get<Collider>("Slope")));
  Vec3 rest = Get("Crate").Position();
  Recorder& late = Recorder::On(Get("Crate"));
  RunFor(0.1f);
  // Unlike a trigger's, a solid contact that is already there is reported to the newcomer as a
  // hit, and the crate must not shift through it.
  EXPECT_THAT(late.Take(), ElementsAre("hit Slope"));
  EXPECT_THAT(Get("Crate").Position(), IsNear(rest, 0.01f));

  // A friction changed during a contact holds in it at once.
  crate.SetFriction(0);
  // Sliding freely down 30 degrees, the crate would gain about 4.9 units a second each second, or
  // 0.6 units in this time.
  RunFor(0.5f);
  EXPECT_GT(distance(Get("Crate").Position(), rest), 0.3f);
  crate.Object().SetActive(false);
  EXPECT_FALSE(crate.IsTouching(Get<Collider>("Slope")));
}

// An area finds the bodies that forces move in the solver's tree, which holds them a little larger.
TEST_F(ContactsTest, AnAreaTouchesTheBodiesInsideAndAcrossItsSidesButNotThoseJustBeside) {
  // The Area reaches to x = 2 and y = -1. Beside starts at 2.05 and Below ends at -1.03, gaps
  // small enough that a test of enlarged bounds alone would count them as touching.
  LoadYaml(R"(
- {name: Area, components: [{BoxCollider: {trigger: true, size: [4, 2]}}]}
- {name: Inside, components: [{Body: {gravityScale: 0}}, {CircleCollider: {radius: 0.5}}]}
- {name: Across, position: [2, 0], components: [{Body: {gravityScale: 0}}, {CircleCollider: {radius: 0.5}}]}
- {name: Beside, position: [2.55, 0], components: [{Body: {gravityScale: 0}}, {CircleCollider: {radius: 0.5}}]}
- {name: Below, position: [0, -1.53], components: [{Body: {gravityScale: 0}}, {BoxCollider: {size: [1, 1]}}]}
)");
  RunFor(0.1f);
  std::pair<const char*, bool> cases[] = {
      {"Inside", true}, {"Across", true}, {"Beside", false}, {"Below", false}};
  for (auto [name, touching] : cases) {
    EXPECT_EQ(Get<Collider>("Area").IsTouching(Get<Collider>(name)), touching) << name;
  }
}

TEST_F(ContactsTest, AnAreaHearsEachColliderOfABodyAndABodysOwnTriggerNoneOfItsColliders) {
  LoadYaml(R"(
- {name: Area, components: [{BoxCollider: {trigger: true, size: [8, 4]}}]}
- name: Cup
  position: [20, 0]
  components: [{Body: {gravityScale: 0}}]
  children:
    - name: Bowl
      components:
        - PolygonCollider:
            points: [[-1, 0], [1, 0], [1, 1], [0.8, 1], [0.8, 0.25], [-0.8, 0.25], [-0.8, 1], [-1, 1]]
    - {name: Knob, position: [0, 1.2], components: [{CircleCollider: {radius: 0.2}}]}
    - {name: Lid, position: [0, 1], components: [{BoxCollider: {trigger: true, size: [3, 3]}}]}
)");
  Recorder& area = Recorder::On(Get("Area"));
  Recorder& lid = Recorder::On(Get("Cup/Lid"));
  Get("Cup").SetPosition({0, 0, 0});
  RunFor(0.1f);
  EXPECT_THAT(area.Take(), testing::UnorderedElementsAre("enter Bowl", "enter Knob", "enter Lid"));
  EXPECT_THAT(lid.Take(), ElementsAre("enter Area"));
  EXPECT_GT(lid.stays, 0);
  // Each step brings the Area one stay for each of the Cup's three colliders, and the Lid one for
  // the Area. The Lid also covers Bowl and Knob, but they share its body.
  EXPECT_EQ(area.stays, 3 * lid.stays);
}

TEST_F(ContactsTest, LeavingTheSceneReportsNoExits) {
  // Fails from within the handler, because the Ball and its Recorder go away with the scene and
  // could not be asked afterwards.
  struct Alarm : Component, TriggerHandler {
    void OnTriggerExit(Collider&) override { ADD_FAILURE(); }
  };
  Get("Ball").AddComponent<Alarm>();
  Join();
  LoadYaml("[]", "Next");
}

TEST_F(ContactsTest, FlatMeshesInOnePlaneMeetByTheirShapes) {
  LoadYaml(R"(
- name: Wedge
  components:
    - MeshCollider: {trigger: true, mesh: {vertices: [[0, 0], [4, 0], [0, 4]], triangles: [0, 1, 2]}}
- {name: Tile, position: [9, 9], components: [{BoxCollider3D: {size: [1, 1, 0]}}]}
)");
  Recorder& wedge = Recorder::On(Get("Wedge"));
  // The Wedge's long side is x + y = 4. At 2.6 the Tile's nearest corner sums to 4.2, at 2.4 to
  // 3.8, while the bounds overlap in both cases. The third place is still inside, so nothing new
  // is heard, and the last is off the plane.
  std::pair<Vec3, Lines> cases[] = {{{2.6f, 2.6f, 0}, {}},
                                    {{2.4f, 2.4f, 0}, {"enter Tile"}},
                                    {{1, 1, 0}, {}},
                                    {{1, 1, 1}, {"exit Tile"}}};
  for (auto [position, expected] : cases) {
    Get("Tile").SetPosition(position);
    RunFor(0.1f);
    EXPECT_EQ(wedge.Take(), expected) << testing::PrintToString(position);
  }
}

}  // namespace
