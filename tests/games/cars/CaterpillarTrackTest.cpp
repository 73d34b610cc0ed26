/*
 * Puts a car's belt through wheel-size changes, wheels that move under it and a scrolling tread.
 * Load builds the belt from YAML, with a FixPositions on each wheel that makes the belt's points
 * ride along and a FixSizeTrack that shifts the same points when a wheel's size changes. The first
 * two tests read those points local to Track, so the car's place at (3, 2) stays out of the
 * expected numbers. The last test builds a smaller car of its own and watches the material's
 * texture offset while the wheel spins.
 */
#include "engine/physics/Body.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/LineThroughObjects.h"
#include "games/cars/car/CaterpillarTrack.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A belt at the axles' height round a front and a rear wheel 1 unit from its middle, each with
// one point 0.5 above and one 0.5 beyond it, and an idler point 0.5 below the middle.
class CaterpillarTrackTest : public EngineTest {
 protected:
  // The text goes through fmt::format, so each literal YAML brace is doubled and the single {}
  // receives hasMiddleWheel as true or false. A brace added undoubled would be read as a
  // placeholder.
  void Load(bool hasMiddleWheel) {
    LoadYaml(fmt::format(R"(
- name: Car
  position: [3, 2]
  children:
    - {{name: FrontWheel, position: [1, 0], components: [FixPositions: {{_fixedObjects: [../Track/FrontTop, ../Track/FrontSide]}}]}}
    - {{name: RearWheel, position: [-1, 0], components: [FixPositions: {{_fixedObjects: [../Track/RearTop, ../Track/RearSide]}}]}}
    - name: Track
      components:
        - LineThroughObjects: {{objects: [FrontSide, FrontTop, RearTop, RearSide, Idler], width: 0.1}}
        - LineThroughObjects: {{width: 0.4}}
        - FixSizeTrack:
            hasMiddleWheel: {}
            lineRendererOfBgPoints: ".:LineThroughObjects#2"
            trackAttributeses:
              - {{position: Front, oneSidePoints: [FrontTop, FrontSide], pointsParent: FrontPivot, wheel: ../FrontWheel}}
              - {{position: Rear, oneSidePoints: [RearTop, RearSide], pointsParent: RearPivot, wheel: ../RearWheel}}
              - {{position: MiddleFront, oneSidePoints: [Idler], pointsParent: IdlerPivot, isMiddleWheel: true}}
      children:
        - {{name: FrontPivot}}
        - {{name: RearPivot}}
        - {{name: IdlerPivot}}
        - {{name: FrontTop, position: [1, 0.5]}}
        - {{name: FrontSide, position: [1.5, 0]}}
        - {{name: RearTop, position: [-1, 0.5]}}
        - {{name: RearSide, position: [-1.5, 0]}}
        - {{name: Idler, position: [0, -0.5]}}
)",
                         hasMiddleWheel));
    Step();
  }

  static FixSizeTrack& Track() { return Get<FixSizeTrack>("Track"); }
  static Vec3 Local(std::string_view name) { return Get(name).LocalPosition(); }
  // Compares x and y only, so a change in z passes unnoticed.
  static void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  }
};

TEST_F(CaterpillarTrackTest, AWheelDroppedPushesItsPointsOutAndTheIdlersFollowTheLargerChange) {
  // Each pass loads a fresh car, because the sizes set in one would shift the points that the next
  // starts from.
  for (bool hasMiddleWheel : {false, true}) {
    Load(hasMiddleWheel);
    std::string what = hasMiddleWheel ? "with a middle wheel" : "without";
    // Points move outward by half the size given: 0.2 lifts RearTop from 0.5 to 0.6 and pushes
    // RearSide from -1.5 to -1.6.
    Track().SetNewPointsPositionByWheelSize(WheelPosition::Rear, 0.2f);
    ExpectNear(Local("RearTop"), {-1, 0.6f, 0}, what);
    ExpectNear(Local("RearSide"), {-1.6f, 0, 0}, what);
    ExpectNear(Local("FrontSide"), {1.5f, 0, 0}, what);
    // Until the front has changed too, the idler waits.
    ExpectNear(Local("Idler"), {0, -0.5f, 0}, what);

    // Against 0.2 and later 0.1 at the rear, 0.4 is the larger change, so without a middle wheel
    // the idler ends half of it lower, at -0.5 - 0.2 = -0.7.
    Track().SetNewPointsPositionByWheelSize(WheelPosition::Front, 0.4f);
    ExpectNear(Local("FrontTop"), {1, 0.7f, 0}, what);
    ExpectNear(Local("FrontSide"), {1.7f, 0, 0}, what);
    // A change replaces the last one instead of adding to it.
    Track().SetNewPointsPositionByWheelSize(WheelPosition::Rear, 0.1f);
    // Counted from the starting place, 0.1 gives -1.5 - 0.05 = -1.55; added to the earlier 0.2 it
    // would give -1.65.
    ExpectNear(Local("RearSide"), {-1.55f, 0, 0}, what);
    // Vertically only, from the belt's own place, by the larger change; a car with a middle wheel
    // leaves its idlers to that wheel.
    ExpectNear(Local("Idler"), {0, hasMiddleWheel ? -0.5f : -0.7f, 0}, what);

    // The points must not be left under the pivots named as pointsParent, nor keep a scale from
    // them.
    for (const char* point : {"RearTop", "FrontSide", "Idler"}) {
      EXPECT_EQ(Get(point).Parent().Get(), &Get("Track")) << what << ", " << point;
      EXPECT_FLOAT_EQ(Get(point).LocalScale().x, 1) << what << ", " << point;
    }
    ASSERT_TRUE(Track().lineRendererOfBgPoints) << what;
    engine::Ribbon& back = *Track().lineRendererOfBgPoints;
    // The second line's width of 0.4 grows by the whole change at each end: the start by the
    // rear's 0.1 to 0.5, the end by the front's 0.4 to 0.8.
    EXPECT_NEAR(back.StartWidth(), 0.5f, 1e-4f) << what;
    EXPECT_NEAR(back.EndWidth(), 0.8f, 1e-4f) << what;
  }
}

TEST_F(CaterpillarTrackTest, TheGarageLetsThePointsGoASecondLaterAndARaceMeasuresThemAgain) {
  Load(false);
  SceneObject& wheel = Get("Car/FrontWheel");
  // The wheel rises by 0.3 and has to carry FrontTop from 0.5 to 0.8.
  wheel.SetPosition(wheel.Position() + Vec3(0, 0.3f, 0));
  RunFor(0.1f);
  ExpectNear(Local("FrontTop"), {1, 0.8f, 0}, "riding on the wheel");

  Track().SwitchOffFixPosition();
  // Waiting 0.9 and then 0.2 puts the two checks on either side of the one-second delay.
  RunFor(0.9f);
  EXPECT_TRUE(Get<FixPositions>("Car/FrontWheel").IsEnabled());
  RunFor(0.2f);
  EXPECT_FALSE(Get<FixPositions>("Car/FrontWheel").IsEnabled());
  // The wheel returns to its first height while the point stays at 0.8, so they are now 0.8 apart
  // instead of 0.5.
  wheel.SetPosition(wheel.Position() + Vec3(0, -0.3f, 0));
  RunFor(0.1f);
  ExpectNear(Local("FrontTop"), {1, 0.8f, 0}, "let go of in the garage");

  // The offsets met when the race begins are the ones kept.
  Track().SwitchOnFixPosition();
  // Moved only after the switch, so that the rise isn't part of the offset. With 0.8 kept the
  // point ends at 0.1 + 0.8 = 0.9; the first offset of 0.5 would put it at 0.6.
  wheel.SetPosition(wheel.Position() + Vec3(0, 0.1f, 0));
  RunFor(0.1f);
  ExpectNear(Local("FrontTop"), {1, 0.9f, 0}, "kept again");
}

// The tread's material scrolls with the wheels' turn while they coast, and stands at rest.
TEST_F(CaterpillarTrackTest, TheTreadRunsWithCoastingWheelsAndStandsAtRest) {
  LoadYaml(R"(
- name: Car
  components:
    - Body: {gravityScale: 0}
    - WheelJoint: {connectedBody: Wheel}
    - MoveTrack: {tracks: [Belt:LineThroughObjects], trackMaterial: {}, wheels: [".:WheelJoint"], moveOffset: 1}
  children:
    - {name: Wheel, components: [Body: {gravityScale: 0}, CircleCollider: {radius: 0.5}]}
    - {name: Belt, components: [LineThroughObjects]}
)");
  Step();
  auto& track = Get<MoveTrack>("Car");
  track.SetOnRoad();
  RunFor(0.5f);
  const auto& material = Get<engine::LineThroughObjects>("Belt").SharedMaterial();
  // The belt must carry the very material that MoveTrack holds, or the offsets read below would
  // say nothing about the track.
  ASSERT_EQ(material, track.trackMaterial);
  EXPECT_FLOAT_EQ(material->TextureOffset().x, 0);

  auto& wheel = Get<Body>("Car/Wheel");
  wheel.SetAngularVelocity(-400);
  RunFor(0.5f);
  EXPECT_GT(material->TextureOffset().x, 0);
  EXPECT_GT(wheel.AngularVelocity(), -400) << "the wheels coast down";

  track.DisableTrack();
  float stopped = material->TextureOffset().x;
  // Spun up again, so that an unchanged offset shows the track is off and not merely that the
  // wheel has slowed down.
  wheel.SetAngularVelocity(-400);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(material->TextureOffset().x, stopped);
}

}  // namespace
