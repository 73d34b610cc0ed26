/*
 * Checks a two-mouthed portal by placing a kinematic plane on a mouth and reading the plane's
 * mode, scale and position as time runs. The fixtures build on each other: the lower one moves the
 * plane, and the portal one loads the scene and then sets the plane to autopilot. That order
 * matters, because the tests read Autopilot as a free plane and None as a held one.
 */
#include "games/planes/places/portal/Portal.h"
#include "games/planes/vehicles/PlaneController.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;

constexpr std::string_view FlyingPlane = R"(
- name: Plane
  tag: Player
  position: [-20, 10]
  components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.5}, PlaneBehaviour, PlaneHitTrigger: {planeBehaviour: .}]
)";

class PlacesTest : public EngineTest {
 protected:
  PlaneBehaviour& Plane() { return Get<PlaneBehaviour>("Plane"); }
  // The plane flies into a place and out again at once.
  void FlyInto(std::string_view place) {
    Get("Plane").SetPosition(Get(place).Position());
    Step();
  }
};

class PortalTest : public PlacesTest {
 protected:
  // Only mouth A's height varies. B is written at (40, 0), so a B found at x 0 was moved there by
  // the portal and not by the scene.
  void LoadPortal(float mouthY = 10) {
    LoadYaml(
        std::string(FlyingPlane) + R"(
- name: Portal
  components: [Portal.Portal: {portalA: A, portalB: B, triggerA: A, triggerB: B}]
  children:
    - {name: A, position: [0, )" +
        std::to_string(mouthY) +
        R"(], components: [CircleCollider: {radius: 1, trigger: true}, PortalTrigger: {portal: .., portalTag: A}]}
    - {name: B, position: [40, 0], components: [CircleCollider: {radius: 1, trigger: true}, PortalTrigger: {portal: .., portalTag: B}]}
)");
    Step();
    Plane().SetMode(PlaneMode::Autopilot);
  }
  Portal::Portal& portal() { return Get<Portal::Portal>("Portal"); }
};

TEST_F(PortalTest, MouthBOpensAboveALowMouthAAndBelowAHighOne) {
  // The plane's band reaches 104.
  for (auto [a, b] : {std::pair{10.0f, 41.2f}, {51.9f, 83.1f}, {52.0f, 20.8f}, {90.0f, 58.8f}}) {
    SCOPED_TRACE(a);
    LoadPortal(a);
    EXPECT_NEAR(Get("Portal/B").Position().y, b, 0.01f);
    EXPECT_NEAR(Get("Portal/B").Position().x, 0, 0.01f);
  }
}

// Taken at either mouth, the plane is held still for the whole trip and comes out of the other
// one facing right, on autopilot.
TEST_F(PortalTest, APlaneComesOutOfTheOtherMouthFacingRightOnAutopilot) {
  for (std::string_view entry : {"Portal/A", "Portal/B"}) {
    SCOPED_TRACE(entry);
    LoadPortal();
    std::string_view exit = entry == "Portal/A" ? "Portal/B" : "Portal/A";
    // Starting out leftwards makes the final check for facing right prove a turn.
    Plane().SetDirection({-1, 0, 0});
    FlyInto(entry);
    EXPECT_EQ(Plane().Mode(), PlaneMode::None);
    EXPECT_EQ(Plane().Velocity(), 0);
    RunFor(1.5f);
    EXPECT_NEAR(Get("Plane").LocalScale().x, 0, 0.05f) << "shrunk away in the mouth";
    RunFor(2.6f);
    EXPECT_EQ(Plane().Mode(), PlaneMode::None) << "still growing out at 4.1 s";
    RunFor(0.3f);
    EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
    EXPECT_THAT(Vec2(Get("Plane").Position()), IsNear(Vec2(Get(exit).Position()), 0.3f));
    EXPECT_THAT(Get("Plane").LocalScale(), IsNear(Vec3(1)));
    EXPECT_THAT(Plane().Direction(), IsNear(Vec3(1, 0, 0)));
  }
}

TEST_F(PortalTest, TheDeliveringMouthStaysShutForSixAndAHalfSeconds) {
  LoadPortal();
  FlyInto("Portal/A");
  RunFor(6);
  FlyInto("Portal/B");
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot) << "B shut 6 s after the catch";
  // Moving the plane off B ends the overlap, so the next visit is a new entry, about 6.6 s after
  // the catch.
  Get("Plane").SetPosition({-20, 0, 0});
  RunFor(0.6f);
  FlyInto("Portal/B");
  EXPECT_EQ(Plane().Mode(), PlaneMode::None);
}

TEST_F(PortalTest, SwitchingThePortalOffGivesTheHeldPlaneBackAndReopensBothMouths) {
  LoadPortal();
  FlyInto("Portal/A");
  RunFor(1);
  Get("Portal").SetActive(false);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_THAT(Get("Plane").LocalScale(), IsNear(Vec3(1)));
  Get("Portal").SetActive(true);
  // Only about 1 s has passed since the catch, so B is open because of the switch and not because
  // its 6.5 s ran out.
  EXPECT_TRUE(portal().IsOpen(&Get<Portal::PortalTrigger>("Portal/B")));
}

TEST_F(PortalTest, AMouthNamingNeitherEndTakesNoPlane) {
  LoadPortal();
  Get<Portal::PortalTrigger>("Portal/A").portalTag = "C";
  FlyInto("Portal/A");
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
}

}  // namespace
