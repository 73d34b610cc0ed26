/*
 * Plays a sorting game of two things, a carrot and a boat, by dragging whichever is shown from the
 * middle to one of two side zones. Each test asks whether the shown thing is the boat and picks
 * its target from that, so either order of appearance works. Between them the tests cover a wrong
 * drop, a cancelled touch, the boat's landing and sailing, and the delay before the win.
 */
#include "engine/input/Input.h"
#include "games/jumblo/JumbloTest.h"
#include "games/jumblo/categories/ObjectsController.h"

namespace Jumblo {
namespace {

// A carrot for the left, and a boat that sails once it is on the sea to the right.
constexpr std::string_view SortingScene = R"(
- name: Circle
  components: [AnimateCircle, Animator: {machine: {parameters: {Hide: trigger}, states: {BeginCircleShow: {}}}}]
- name: Sort
  components:
    - ObjectsController: {draggableObjects: Things}
    - CategorySoundsController: {backGround: Sounds, rightSound: Sounds, wrongSound: Sounds/Wrong, lastSound: Sounds}
  children:
    - name: Sounds
      components: [AudioSource]
      children: [{name: Wrong, components: [AudioSource: {clip: sounds/wrong}]}]
    - {name: Left, position: [-5, 0], components: [BoxCollider: {size: [4, 10]}]}
    - {name: Right, position: [5, 0], components: [BoxCollider: {size: [4, 10]}]}
    - {name: Basket, position: [-5, -3]}
    - {name: Sea, position: [0, -3.5]}
    - name: Things
      children:
        - name: Carrot
          active: false
          components: [SortingGroup, CircleCollider: {radius: 0.4}, DraggableObject: {fixedPosition: /Sort/Basket, dragSide: Left}]
          children: [{name: Holder, children: [{name: Picture, position: [0, 0.2]}]}]
        - name: Boat
          tag: Transport
          active: false
          components: [SortingGroup, CircleCollider: {radius: 0.4}, DraggableObject: {fixedPosition: /Sort/Sea, dragSide: Right}, MoveTransport: {durationMove: 10}]
          children: [{name: Holder, children: [{name: Picture}]}]
)";

class CategoriesTest : public JumbloTest {
 protected:
  void SetUp() override {
    UseBuiltContent();
    PlayGame(SortingScene, "Sort");
    RunFor(1);
  }

  static ObjectsController& Controller() { return Get<ObjectsController>("Sort"); }
  // The enabled collider tells the thing that can be dragged now from one that is active but
  // already placed or still on its way. Throws when there is none, so a test fails here and not on
  // a later drag.
  static SceneObject& Shown() {
    for (SceneObject& thing : Get("Sort/Things").Children()) {
      if (thing.IsActive() && thing.GetComponent<Collider>()->IsEnabled()) return thing;
    }
    throw std::runtime_error("nothing is shown");
  }
  static bool IsBoat(const SceneObject& thing) { return thing.Name() == "Boat"; }
};

TEST_F(CategoriesTest, TheWrongSideSoundsAndSendsTheThingBackToTheMiddle) {
  SceneObject& thing = Shown();
  sounds.clear();
  // The target is the opposite side on purpose: -5 for the boat, 5 for the carrot. Height 2 is
  // inside both zones, which reach from -5 to 5.
  Drag(ScreenOf(Vec3(0, 0, 0)), ScreenOf(Vec3(IsBoat(thing) ? -5 : 5, 2, 0)));
  RunFor(1);
  EXPECT_THAT(sounds, testing::ElementsAre("wrong"));
  EXPECT_THAT(thing.Position(), IsNear(Vec3(0), 0.01f));
  EXPECT_TRUE(thing.GetComponent<Collider>()->IsEnabled());

  // A finger that the system takes away is no mistake of the child's.
  sounds.clear();
  Press(ScreenOf(Vec3(0, 0, 0)));
  MoveFinger(ScreenOf(Vec3(2, 1, 0)));
  // This point lies inside the Right zone, which spans x from 3 to 7, so the cancelled touch ends
  // over a zone and still must not count as a drop.
  MoveFinger(ScreenOf(Vec3(4, 2, 0)));
  Input::CancelTouches();
  RunFor(1);
  EXPECT_THAT(sounds, testing::IsEmpty());
  EXPECT_THAT(thing.Position(), IsNear(Vec3(0), 0.01f));
  EXPECT_TRUE(thing.GetComponent<Collider>()->IsEnabled());
}

TEST_F(CategoriesTest, ABoatLandsWhereTheFingerLetsGoAndSailsOn) {
  for (int i = 0; i < 2; ++i) {
    SceneObject& thing = Shown();
    bool boat = IsBoat(thing);
    Drag(ScreenOf(Vec3(0, 0, 0)), ScreenOf(Vec3(boat ? 6 : -5, 1, 0)));
    RunFor(0.35f);
    if (!boat) continue;
    // The boat keeps the finger's x of 6 and takes its height, -3.5, from the sea. The tolerance
    // leaves room for sailing that has already begun, and the check a second later needs it to be
    // beyond that room.
    EXPECT_THAT(thing.Position(), IsNear(Vec3(6, -3.5f, 0), 0.2f));
    RunFor(1);
    EXPECT_GT(thing.Position().x, 6.2f);
  }
}

TEST_F(CategoriesTest, TheGameIsWonFourSecondsAfterTheLastThing) {
  int completed = 0;
  Controller().GameCompleted.Add(this, [&] { ++completed; });
  for (int i = 0; i < 2; ++i) {
    Drag(ScreenOf(Vec3(0, 0, 0)), ScreenOf(Vec3(IsBoat(Shown()) ? 5 : -5, 1, 0)));
    RunFor(0.7f);
  }
  // With the 0.7 seconds after the last drag this makes 3.9, just short of the win. The next wait
  // brings it to 4.2.
  RunFor(3.2f);
  EXPECT_EQ(completed, 0);
  RunFor(0.3f);
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Jumblo
