/*
 * Drives wheels from a platform onto a car's spots with simulated finger input and checks what the
 * car, the spot and the dragged object are left with. Carry presses and moves but does not
 * release, so a test can look at the hovering state first and then call Release itself. The fades,
 * falls and swaps take time, which is why RunFor stands between an action and its check. The last
 * two tests load scenes of their own, for a belt that follows the wheel and for platform wheels on
 * different screens.
 */
#include "engine/render/Sprite.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "engine/scene/Application.h"
#include "games/cars/garage/Wheels.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A car with a front and a rear spot, and a platform with one wheel below it.
class GarageWheelsTest : public EngineTest {
 protected:
  GarageWheelsTest() {
    LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{Camera: {size: 5}}, ColliderRaycaster, EventSystem]}
- name: Car
  components: [SpriteRenderer, CarView]
  children:
    - {name: FrontWheel, position: [2, 0], components: [SpriteRenderer, CircleCollider: {radius: 0.4}, WheelDropCell: {wheelPosition: Front}]}
    - name: RearWheel
      position: [-2, 0]
      components: [SpriteRenderer, CircleCollider: {radius: 0.4}, WheelDropCell: {wheelPosition: Rear}]
      children: [{name: OldHub, components: [SpriteRenderer]}]
- name: Platform
  position: [0, -3.5]
  components: [WheelPlatform]
  children:
    - name: Star
      components: [SpriteRenderer: {sprite: white}, CircleCollider: {radius: 0.3}, DraggableWheel: {wheelKey: star, percentOfScale: 0.5, yOffset: 0}]
      children: [{name: Hub}]
)");
    Step();
    // Gives the front spot a known key, so a test can tell that it was left alone; the rear key
    // stays empty until a wheel lands there.
    View().frontWheelKey = "plain";
  }

  static CarView& View() { return Get<CarView>("Car"); }
  static Vec2 Screen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
  static float Alpha(std::string_view path) { return Get<SpriteRenderer>(path).GetColor().a; }

  // Carries the wheel to `to` and holds it there until it has caught up with the finger.
  void Carry(Vec3 to) {
    Vec2 from = Screen(Get("Star").Position()), target = Screen(to);
    Press(from);
    for (int i = 1; i <= 10; ++i) MoveFinger(glm::mix(from, target, i / 10.0f));
    // The finger swings by one pixel around the target, so it keeps moving while the wheel, which
    // lags behind, catches up.
    for (int i = 0; i < 20; ++i) MoveFinger(target + Vec2(i % 2, 0));
  }
};

TEST_F(GarageWheelsTest, AWheelDroppedOnASpotChangesThatSpotOnly) {
  Carry(Get("Car/RearWheel").Position());
  // Hovering, the spot's own wheel fades away.
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(Alpha("Car/RearWheel"), 0);
  EXPECT_FLOAT_EQ(Alpha("Car/FrontWheel"), 1);
  Release(Screen(Get("Car/RearWheel").Position()));
  RunFor(0.4f);

  EXPECT_EQ(View().rearWheelKey, "star");
  EXPECT_EQ(View().frontWheelKey, "plain");
  SceneObject& rear = Get("Car/RearWheel");
  // The spot's scale of 1 grows by the wheel's percentOfScale of 0.5.
  EXPECT_FLOAT_EQ(rear.LocalScale().x, 1.5f);
  EXPECT_FLOAT_EQ(Alpha("Car/RearWheel"), 1);
  // The children are swapped along with the picture: the spot's old hub goes, a copy of the
  // wheel's own hub comes, and the dragged wheel itself is destroyed.
  EXPECT_FALSE(Exists("OldHub"));
  EXPECT_TRUE(Exists("Hub(Clone)"));
  EXPECT_FALSE(Exists("Star"));
  EXPECT_FLOAT_EQ(Get("Car/FrontWheel").LocalScale().x, 1);
}

TEST_F(GarageWheelsTest, AWheelLetGoElsewhereFallsAwayAndLeavesTheCarAsItWas) {
  // This point is about 2.8 units from either spot, far outside their radius of 0.4, so no spot
  // can take the wheel.
  Carry({0, 2, 0});
  Release(Screen({0, 2, 0}));
  RunFor(1.4f);
  EXPECT_NEAR(Get("Star").Position().y, -9, 0.01f);
  // The wheel loses its dragging component before the object goes: at 1.4 seconds the object is
  // still there, and by 2.1 seconds it is destroyed.
  EXPECT_FALSE(Get("Star").GetComponent<DraggableWheel>());
  RunFor(0.7f);
  EXPECT_FALSE(Exists("Star"));
  EXPECT_EQ(View().rearWheelKey, "");
  EXPECT_EQ(View().frontWheelKey, "plain");
  EXPECT_TRUE(Exists("OldHub"));
}

TEST_F(GarageWheelsTest, HoveringFromOneSpotToAnotherRestoresTheFirst) {
  Carry(Get("Car/RearWheel").Position());
  RunFor(0.4f);
  Vec2 front = Screen(Get("Car/FrontWheel").Position());
  // The finger goes straight to the front spot without being lifted, so the rear spot has to get
  // its wheel back from the change of hover alone, not from a release.
  for (int i = 0; i < 20; ++i) MoveFinger(front + Vec2(i % 2, 0));
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(Alpha("Car/RearWheel"), 1);
  EXPECT_FLOAT_EQ(Alpha("Car/FrontWheel"), 0);
}

// On a tracked car the spot hands the wheel's share to the belt, halved when the belt asks; a
// wheel of the spot's own size gives the spot its collider back.
TEST_F(GarageWheelsTest, AWheelOnATrackedCarRefitsTheBeltAroundThatWheel) {
  for (bool halved : {false, true}) {
    // The text passes through fmt::format, so literal braces are doubled; the single pair after
    // shouldCutByTwo receives true or false.
    LoadYaml(fmt::format(R"(
- {{name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{{Camera: {{size: 5}}}}, ColliderRaycaster, EventSystem]}}
- name: Car
  components: [SpriteRenderer, CarView]
  children:
    - {{name: RearWheel, position: [-2, 0], components: [SpriteRenderer, CircleCollider: {{radius: 0.5}}, WheelDropCell: {{wheelPosition: Rear, fixSizeTrack: ../Track}}]}}
    - name: Track
      components:
        - FixSizeTrack:
            shouldCutByTwo: {}
            trackAttributeses: [{{position: Rear, oneSidePoints: [Side], pointsParent: Pivot, wheel: ../RearWheel}}]
      children: [{{name: Pivot}}, {{name: Side, position: [-2.5, 0]}}]
- name: Platform
  position: [0, -3.5]
  components: [WheelPlatform]
  children:
    - name: Star
      components: [SpriteRenderer: {{sprite: white}}, CircleCollider: {{radius: 0.3}}, DraggableWheel: {{wheelKey: star, percentOfScale: 0, visualPercentOfScale: 0.4, yOffset: 0}}]
)",
                         halved));
    Step();
    Carry(Get("Car/RearWheel").Position());
    Release(Screen(Get("Car/RearWheel").Position()));
    RunFor(0.4f);
    EXPECT_EQ(View().rearWheelKey, "star");
    // The visualPercentOfScale of 0.4 pushes the side point 0.2 outward, from -2.5 to -2.7;
    // halved, the push is 0.1 and the point ends at -2.6.
    EXPECT_NEAR(Get("Side").LocalPosition().x, halved ? -2.6f : -2.7f, 1e-4f) << halved;
    // With percentOfScale 0 the spot keeps its own radius of 0.5 and does not take the wheel's
    // 0.3.
    EXPECT_FLOAT_EQ(Get<CircleCollider>("Car/RearWheel").Radius(), 0.5f) << halved;
  }
}

// A wheel that asks for it takes the platform's size on a screen of the 4:3 class, 16:10 among
// them, and keeps its template's size on wider ones.
TEST_F(GarageWheelsTest, OnANarrowScreenAPlatformWheelShowsAtThePlatformsSize) {
  struct Case {
    Vec2Int screen;
    bool resized;
  };
  // The ratios are about 1.33, 1.6, 1.78 and 2.17; 1280 by 800 sits exactly on the upper bound of
  // the narrow class.
  for (const Case& c : {Case{{1024, 768}, true}, Case{{1280, 800}, true}, Case{{1280, 720}, false},
                        Case{{1560, 720}, false}}) {
    // Two cases share the width 1280, so the trace joins both sides into one number, such as
    // 1280800 and 1280720.
    SCOPED_TRACE(c.screen.x * 1000 + c.screen.y);
    Screen::Resize(c.screen);
    LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{Camera: {size: 5}}]}
- name: Platform
  components: [WheelPlatform]
  children:
    - {name: Star, position: [1, 0.5], components: [SpriteRenderer, DraggableWheel: {wheelKey: star, _canChangeScale: true, _scale: 2, _yPos: 0.7}]}
)",
             "Garage_Test");
    Step();
    SceneObject& star = Get("Star");
    EXPECT_EQ(star.LocalScale().x, c.resized ? 2 : 1);
    // Resizing also moves the wheel: x goes to 0 and y to _yPos, while on a wider screen the
    // loaded position stays.
    EXPECT_EQ(star.LocalPosition(), c.resized ? Vec3(0, 0.7f, 0) : Vec3(1, 0.5f, 0));
  }
}

}  // namespace
