/*
 * Checks which collider a finger meets and what it then hears, through gestures as well as through
 * pointer events. The tests share one scene, in which Apple and Pear can be dragged and Stone has
 * only a collider; On turns its world positions into the screen positions that the simulated
 * fingers use. Gestures are collected in _heard, which Heard empties, so a check covers only what
 * came since the one before.
 */
#include "engine/physics/touch/Picking.h"

#include "engine/input/Input.h"
#include "engine/physics/Recorder.h"
#include "engine/physics/touch/GestureTrigger.h"
#include "engine/pointers/EventTrigger.h"
#include "engine/render/renderers/SortingGroup.h"

namespace {

// Reports a hit wherever the pointer is, and counts as interface, so it covers the whole world
// while gestures detect interface.
class Popup : public Raycaster {
  void Raycast(const PointerEvent&, std::vector<PointerHit>& hits) override {
    hits.push_back({.object = Object()});
  }
  bool FindsInterface() const override { return true; }
};

class PickingTest : public EngineTest {
 protected:
  PickingTest() {
    LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera, ColliderRaycaster, EventSystem]}
- name: Apple
  position: [-3, 0]
  components: [{SpriteRenderer: {sprite: white, size: 2, order: 5}}, CircleCollider, GestureDrag]
- name: Pear
  position: [3, 0, -1]
  components: [BoxCollider, GestureDrag, {SortingGroup: {enabled: false, order: 9}}]
  children: [{name: Skin, components: [{SpriteRenderer: {sprite: white, order: 1}}]}]
- {name: Stone, position: [0, 4], components: [BoxCollider]}
)");
  }

  static Vec2 On(float x, float y) { return Camera::Main()->WorldToScreen({x, y, 0}); }

  void ListenToGestures() {
    for (const EnumEntry& type : EnumEntries<GestureType>()) {
      if (type.name == "TouchHeld") continue;
      Gestures::On(static_cast<GestureType>(type.value)).Add(this, [&](const Gesture& gesture) {
        // Repeats in a row become one line, so the expected lists do not depend on how many moves
        // a drag takes.
        if (_heard.empty() || _heard.back() != type.name) _heard.push_back(type.name);
        // A gesture without movement, such as a final one, leaves the last real direction in
        // place.
        if (gesture.delta != Vec2()) _direction = gesture.Direction();
      });
    }
  }
  Lines Heard() { return std::exchange(_heard, {}); }

  Lines _heard;
  SwipeDirection _direction{};
};

TEST_F(PickingTest, WhatIsDrawnOnTopIsPicked) {
  Get("Pear").SetPosition({-3, 0, -1});
  EXPECT_EQ(Picking::At(On(-3, 0)).object, &Get("Apple"));
  // Pear is nearer, but its Skin has order 1 against Apple's 5. The enabled group lifts it to 9.
  Get<SortingGroup>("Pear").SetEnabled(true);
  EXPECT_EQ(Picking::At(On(-3, 0)).object, &Get("Pear"));
  EXPECT_EQ(Raycaster::RaycastAll(On(-3, 0)).front().object, &Get("Pear"));
  Get("Pear").SetLayer(Layers::IgnoreRaycast);
  EXPECT_EQ(Picking::At(On(-3, 0)).object, &Get("Apple"));
  EXPECT_TRUE(Picking::IsTappable(Get("Apple")));
  EXPECT_FALSE(Picking::IsTappable(Get("Stone")));
}

TEST_F(PickingTest, TwoFingersDragTwoCollidersByGesturesAndByPointerEvents) {
  auto dragBoth = [&](float fromY, float toY) {
    Press(On(-3, fromY), 0);
    Press(On(3, fromY), 1);
    MoveFinger(On(-3, toY), 0);
    MoveFinger(On(3, toY), 1);
    Release(On(-3, toY), 0);
    // Finger 1 lifts one unit below its last move, so the release position must count: Pear goes
    // from 0 to 1.2 - 0.2 = 1, while Apple goes to 2.
    Release(On(3, toY - 1), 1);
  };
  dragBoth(0.2f, 2.2f);
  EXPECT_THAT(Get("Apple").Position(), IsNear(Vec3(-3, 2, 0)));
  EXPECT_THAT(Get("Pear").Position(), IsNear(Vec3(3, 1, -1)));

  Gestures::SetEnabled(false);
  // Apple already stands at y = 2, where the next drag presses; Pear was left at 1.
  Get("Pear").SetPosition({3, 2, 0});
  for (SceneObject* fruit : {&Get("Apple"), &Get("Pear")}) {
    fruit->AddComponent<EventTrigger>()->Drag.Add(
        this, [=](const PointerEvent& event) { fruit->SetPosition(event.WorldPoint()); });
  }
  dragBoth(2, -2);
  EXPECT_THAT(Get("Apple").Position(), IsNear(Vec3(-3, -2, 0)));
  EXPECT_THAT(Get("Pear").Position(), IsNear(Vec3(3, -3, 0)));
}

TEST_F(PickingTest, AFingerTapsDragsSwipesOrIsCancelled) {
  ListenToGestures();
  Tap(On(0, 4));
  EXPECT_THAT(Heard(), ElementsAre("TouchStart", "Tap", "TouchEnd"));
  Drag(On(0, 4), On(-2, 2));
  EXPECT_THAT(Heard(), ElementsAre("TouchStart", "DragStart", "Drag", "DragEnd", "TouchEnd"));
  EXPECT_EQ(_direction, SwipeDirection::DownLeft);
  // Begun away from every object, the same kind of movement is a swipe; begun on Stone it was a
  // drag.
  Drag(On(0, 0), On(0, 4));
  EXPECT_THAT(Heard(), ElementsAre("TouchStart", "SwipeStart", "Swipe", "SwipeEnd", "TouchEnd"));
  EXPECT_EQ(_direction, SwipeDirection::Up);

  // The plus turns the lambda into a function pointer, so both entries have one type. Switching
  // gestures off comes last because nothing here switches them on again.
  for (auto interrupt : {Input::CancelTouches, +[] { Gestures::SetEnabled(false); }}) {
    Press(On(-3, 0));
    interrupt();
    Step();
    Release(On(-3, 0));
    EXPECT_THAT(Heard(), ElementsAre("TouchStart", "Cancel", "TouchEnd"));
  }
}

TEST_F(PickingTest, APressStaysWithItsColliderAndClicksOnlyThere) {
  Recorder& stone = Recorder::On(Get("Stone"));
  Tap(On(0, 4));
  EXPECT_THAT(stone.Take(), ElementsAre("press", "in", "click", "release", "out"));
  Drag(On(0, 4), On(0, 0));
  // The finger leaves Stone before it lifts, so "out" precedes "release" and no click follows.
  EXPECT_THAT(stone.Take(), ElementsAre("press", "in", "out", "release"));
  Press(On(0, 4));
  Input::CancelTouches();
  Step();
  EXPECT_THAT(stone.Take(), ElementsAre("press", "in", "release", "out"));
}

TEST_F(PickingTest, APopupBlocksTheWorldUnderIt) {
  Recorder& stone = Recorder::On(Get("Stone"));
  Get("Stone").AddComponent<EventTrigger>()->Click.Add(this, [] { ADD_FAILURE(); });
  SceneObject::Create("Popup")->AddComponent<Popup>();
  ListenToGestures();
  Tap(On(0, 4));
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(stone.Take(), ElementsAre("in", "out"));
  // Gestures now reach past the popup, but pointer events do not: the failing Click handler on
  // Stone is still attached.
  Gestures::SetDetectsInterface(false);
  Tap(On(0, 4));
  EXPECT_THAT(Heard(), testing::Contains("Tap"));
}

}  // namespace
