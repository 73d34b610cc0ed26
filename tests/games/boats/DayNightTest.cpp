/*
 * Moves a boat through a small sky scene and checks how the time of day changes it. A gate, or a
 * direct call, gives DayNightController a condition; the sky's colours and the far islands' tint
 * then fade, while clouds, stars, moon, fireflies and constellations are switched on or off. Most
 * changes take seconds, so the tests run past the end of a fade before they read its final value.
 * SkyFade and BoatDrag are reached through static instances.
 */
#include "games/boats/sky/DayNight.h"

#include "engine/render/renderers/MeshRenderer.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/props/PoolingStars.h"
#include "games/boats/sea/Backdrop.h"
#include "games/boats/sky/SkyZones.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;
using Condition = DayNightController::DayConditions;

// The sky's four colours, white.
const BuiltInAsset fourColourSky(Shader::Kind, "FourColourSky", [] {
  // White defaults match the morning palette of the fixture, so the sky already looks like morning
  // before any fade runs.
  return std::make_shared<Shader>(R"(
    uniform vec4 _ColorTop = vec4(1.0);
    uniform vec4 _ColorMidTop = vec4(1.0);
    uniform vec4 _ColorMidBot = vec4(1.0);
    uniform vec4 _ColorBot = vec4(1.0);
    vec4 Shade() { return _ColorTop; })");
});

// A voyage's sky in small: the gradient, clouds, stars, moon, fireflies and constellations, a
// night gate at x 20 and an evening zone at x 40, and the boat that sails through them.
class DayNightTest : public EngineTest {
 protected:
  DayNightTest() {
    // The gate's box spans x 19 to 21 and the evening zone's 38 to 42, so a boat 1 wide touches
    // them at 19.5 and 40 and is clear of both at 10, 25 and 50. White for morning, blue for day,
    // black for night and red for evening let one colour tell which palette is in force.
    LoadYaml(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}]
- name: Sky
  components:
    - MeshRenderer: {mesh: quad, material: {shader: FourColourSky}}
    - SkyFade: {skySprite: .}
- name: Clouds
  position: [0, 3]
  components: [PoolingClouds: {cloudTemplate: Cloud, count: 3}]
  children:
    - {name: Cloud, active: false, components: [SpriteRenderer: {color: "#ffffff"}, ObjectView: {width: 2}]}
- name: Stars
  components: [PoolingStars: {templates: [Piece], count: 2, interval: 20, changeMaterial: {}, transition: 3}]
  children:
    - {name: Piece, active: false, components: [SpriteRenderer]}
- name: Moon
  position: [0, 3]
  active: false
  components: [PoolingMoon: {moonTemplate: MoonPicture, interval: 10}]
  children:
    - name: MoonPicture
      active: false
      components: [MoonController, Animator: {machine: {parameters: {appear: bool}, states: {Gone: {}}}}]
- name: FireFlies
  active: false
  components: [PoolingFireFlies: {fireFliesTemplate: Flies, interval: 10}]
  children:
    - {name: Flies, active: false, components: [ParticleSystem: {rate: 5}, FireFliesController]}
- name: Constellations
  position: [0, 2]
  active: false
  components: [ConstellationControl: {constellations: [/Constellation], totalAmount: 2}]
- name: Constellation
  position: [-500, 0]
  components: [ConstellationFade]
  children:
    - {name: Line, components: [LineRenderer: {points: [[0, 0], [1, 1]]}]}
    - {name: Star, components: [Animator: {machine: {parameters: {ShouldDisappear: bool}, states: {Shine: {}}}}]}
- name: Controller
  components:
    - DayNightController:
        morningSkyColors: {toColorTop: "#ffffff", toColorMidTop: "#ffffff", toColorMidBot: "#ffffff", tocolorBot: "#ffffff", farIsland: "#ffffff"}
        daySkyColors: {toColorTop: "#0000ff", toColorMidTop: "#0000ff", toColorMidBot: "#0000ff", tocolorBot: "#0000ff", farIsland: "#00ff00"}
        nightSkyColors: {toColorTop: "#000000", toColorMidTop: "#000000", toColorMidBot: "#000000", tocolorBot: "#000000", farIsland: "#000080"}
        farIslandMaterial: {}
        clouds: /Clouds
        stars: /Stars
        fireFlies: /FireFlies
        constellations: /Constellations
        moon: /Moon
- {name: NightGate, position: [20, 0], components: [BoxCollider: {size: [2, 20]}, SkyFadeBoatDetection: {leftEnterCondition: Night, rightEnterCondition: Day}]}
- name: Evening
  position: [40, 0]
  components:
    - BoxCollider: {size: [4, 20]}
    - ChangeSkyFade: {colors: {toColorTop: "#ff0000", toColorMidTop: "#ff0000", toColorMidBot: "#ff0000", tocolorBot: "#ff0000", farIsland: "#ff0000"}, transition: 1}
- name: Boat
  tag: Boat
  components: [Body: {gravityScale: 0}, BoxCollider: {size: [1, 1]}, BoatDrag]
)");
    BoatDrag::instance = &Get<BoatDrag>("Boat");
    Step(2);
  }
  ~DayNightTest() override { BoatDrag::instance = {}; }

  static DayNightController& Controller() { return Get<DayNightController>("Controller"); }
  // Reading the top colour is enough, since each palette in the scene uses one value for all four
  // sky colours.
  static Color SkyTop() { return SkyFade::instance->CurrentColors().toColorTop; }
  static Color FarIsland() {
    return Get<DayNightController>("Controller").GetCurrentFarIslandColor();
  }
  // The boat and the camera go to `x` together, as the camera follows the boat.
  void SailTo(float x) {
    // The body is placed, not sailed, so nothing between two stops is touched: a jump from 10 to
    // 25 would miss the gate. That is why the tests stop at 19.5 first. The short run afterwards
    // gives the physics time to notice what was entered or left.
    Get("Boat").GetComponent<Body>()->SetPosition({x, 0});
    Get("Camera").SetPosition({x, 0, -10});
    RunFor(0.1f);
  }
  // Switched-off clouds stay in the pool's list, so they have to be filtered out to count those in
  // the sky.
  static std::vector<Ref<SceneObject>> CloudsOn() {
    std::vector<Ref<SceneObject>> on;
    for (const auto& cloud : Get<PoolingClouds>("Clouds").Clouds())
      if (cloud->Object().IsActiveSelf()) on.emplace_back(&cloud->Object());
    return on;
  }
};

TEST_F(DayNightTest, ANightGatePassedLeftToRightBringsTheNightAndTurningBackInsideChangesNothing) {
  // Into the gate and back out on the side it came from.
  SailTo(19.5f);
  SailTo(10);
  EXPECT_EQ(Controller().currentCondition, Condition::Morning);
  EXPECT_FALSE(Get("Stars").GetComponent<PoolingStars>()->Pieces().front()->IsActiveSelf());

  SailTo(19.5f);
  // Entered from the left and left on the right, the gate applies its leftEnterCondition, Night.
  SailTo(25);
  EXPECT_EQ(Controller().currentCondition, Condition::Night);
  // The sky and the far islands reach the night's colours in 2 s, and not before.
  RunFor(1);
  // About half of the 2 s fade from white to black has run, so some blue must remain.
  EXPECT_GT(SkyTop().b, 0.1f);
  // With the 0.1 s inside SailTo and the second above, this makes 2.2 s, just past the end of the
  // fade.
  RunFor(1.1f);
  EXPECT_EQ(SkyTop(), Color(0, 0, 0, 1));
  EXPECT_EQ(FarIsland(), Color(0, 0, 128 / 255.f, 1));
  // The clouds faded out and stopped; the stars, the moon and the fireflies came, the latter two
  // 10 ahead of the camera; the constellations' lines fade in to 0.15 over 5 s.
  EXPECT_TRUE(CloudsOn().empty());
  EXPECT_FALSE(Get<PoolingClouds>("Clouds").IsGenerating());
  EXPECT_TRUE(Get<PoolingStars>("Stars").Pieces().front()->IsActiveSelf());
  // The camera stands at 25 and the interval is 10, which gives 35.
  EXPECT_NEAR(Get<PoolingMoon>("Moon").Moon()->Position().x, 35, 0.01f);
  EXPECT_NEAR(Get<PoolingFireFlies>("FireFlies").FireFlies()->Position().x, 35, 0.01f);
  const auto& pieces = Get<ConstellationControl>("Constellations").Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  // Makes 5.2 s since the gate, just past the 5 s the lines need.
  RunFor(3);
  auto& line = *pieces.front()->Find("Line")->GetComponent<LineRenderer>();
  EXPECT_NEAR(line.Colors().Evaluate(0).a, 0.15f, 0.005f);
}

TEST_F(DayNightTest, DayBringsTheCloudsBackAtHalfAlphaAndMorningStopsThemWithoutAFade) {
  Controller().ApplyDayCondition(Condition::Night);
  RunFor(2.5f);
  Controller().ApplyDayCondition(Condition::Day);
  EXPECT_TRUE(Get<PoolingClouds>("Clouds").IsGenerating());
  // Switched off at night, they come back one a respawn as the camera travels.
  for (float x = 0; x < 30; x += 1) SailTo(x);
  ASSERT_FALSE(CloudsOn().empty());
  // Gives the cloud that came on last the time to finish fading in.
  RunFor(2.1f);
  for (const auto& cloud : CloudsOn())
    EXPECT_NEAR(cloud->GetComponent<SpriteRenderer>()->GetColor().a, 0.5f, 0.01f);

  // Morning stops new clouds but leaves those in the sky, so both their number and their alpha
  // have to stay the same for longer than a fade lasts.
  const size_t on = CloudsOn().size();
  Controller().ApplyDayCondition(Condition::Morning);
  RunFor(2.5f);
  EXPECT_FALSE(Get<PoolingClouds>("Clouds").IsGenerating());
  EXPECT_EQ(CloudsOn().size(), on);
  for (const auto& cloud : CloudsOn())
    EXPECT_NEAR(cloud->GetComponent<SpriteRenderer>()->GetColor().a, 0.5f, 0.01f);
}

TEST_F(DayNightTest, TheSameConditionOrAnUnknownOneChangesNothing) {
  // Morning is already the condition at the start, so this is the repeated one; 7 below is the
  // unknown one.
  Controller().ApplyDayCondition(Condition::Morning);
  Controller().ApplyDayConditionNumber(7);
  RunFor(2.5f);
  EXPECT_EQ(Controller().currentCondition, Condition::Morning);
  EXPECT_EQ(SkyTop(), Color::White);
  // The unknown number is also ignored silently, without a line in the log from the controller.
  EXPECT_EQ(LogText().find("DayNightController"), std::string::npos);
}

TEST_F(DayNightTest, LeavingAnEveningZoneAtNightGivesBackTheNightsColours) {
  Controller().ApplyDayCondition(Condition::Night);
  // Lets the 2 s fade to night end first, so that the red read later can only come from the zone,
  // whose own transition takes 1 s.
  RunFor(2.5f);
  SailTo(40);
  RunFor(1.5f);
  EXPECT_EQ(SkyTop(), Color(1, 0, 0, 1));
  SailTo(50);
  RunFor(3.5f);
  // Black, not the white the sky began with: leaving the zone returns to the colours of the
  // current condition.
  EXPECT_EQ(SkyTop(), Color(0, 0, 0, 1));
  EXPECT_EQ(Get<DayNightController>("Controller").GetCurrentFarIslandColor(),
            Color(0, 0, 128 / 255.f, 1));
}

TEST_F(DayNightTest, ASecondFadeStartsFromTheColoursTheFirstReached) {
  SkyColorGradientPalete black;
  black.toColorTop = black.toColorMidTop = black.toColorMidBot = black.tocolorBot = {0, 0, 0, 1};
  SkyFade& sky = *SkyFade::instance;
  sky.Change(2, black, false);
  RunFor(1);
  // Half way from white to black the red is near 0.5; the wide band below allows for frame timing.
  const float reached = SkyTop().r;
  EXPECT_GT(reached, 0.3f);
  EXPECT_LT(reached, 0.7f);
  // Back to the default: the colours read on the first frame, since that fade set none.
  sky.Change(1);
  RunFor(0.05f);
  // From about 0.5, a twentieth of the way back to white adds only about 0.025. A fade that jumped
  // to white first would break the margin of 0.1.
  EXPECT_LE(SkyTop().r, reached + 0.1f);
  RunFor(1.1f);
  EXPECT_EQ(SkyTop(), Color::White);
  // A length of 0 changes no colour.
  sky.Change(0, black, false);
  RunFor(0.1f);
  EXPECT_EQ(SkyTop(), Color::White);
}

TEST_F(DayNightTest, TheFarIslandsSharedTintIsTheMorningsAgainWhenTheVoyageEnds) {
  Controller().ApplyDayCondition(Condition::Night);
  RunFor(2.5f);
  // Holding a shared pointer keeps the material alive after the controller is destroyed, so its
  // colour can still be read.
  std::shared_ptr<Material> tint = Controller().FarIslandMaterial();
  EXPECT_EQ(tint->MainColor(), Color(0, 0, 128 / 255.f, 1));
  Get("Controller").Destroy();
  // The tint is read after a step, which gives the controller's destruction time to take effect.
  Step(1);
  EXPECT_EQ(tint->MainColor(), Color::White);
}

}  // namespace
