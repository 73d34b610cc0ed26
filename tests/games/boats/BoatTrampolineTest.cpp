#include "games/boats/activities/trampoline/Trampoline.h"

#include "BoatHeroStandIn.h"
#include "games/boats/activities/trampoline/TrampolineHero.h"
#include "games/boats/selection/BoatData.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

constexpr const char* Figure = R"(
      components:
        - Body: {mass: 32, freezeRotation: true, type: Kinematic}
        - BoxCollider: {trigger: true, size: [1.3, 1.8]}
        - TargetJoint: {frequency: 6, dampingRatio: 0.8, maxForce: 6000, enabled: false}
        - Animator:
            machine:
              parameters: {JumpPower: int, DragPower: int, Landing: trigger, IsJumping: bool, IsFalling: bool, IsDragging: bool}
              states: {Staying: {}})";

// A pirate boat on the standard port's route, and a trampoline at x 2 whose membrane rests at
// height 0.5; the hero's area is 5.4 wide and its feet stay above -0.6.
class BoatTrampolineTest : public EngineTest {
 protected:
  ~BoatTrampolineTest() override { HeroShared::instance = {}; }

  void Load(std::string_view heroes =
                "[{heroTemplate: /Figures/Standart, garageType: BoatStandart}, "
                "{heroTemplate: /Figures/Pirate, garageType: BoatPirate}]") {
    LoadYaml(fmt::format(R"(
- {{name: Data, components: [BoatData: {{_islandType: BoatStandart}}]}}
- {{name: BoatHero, components: [BoatHeroStandIn]}}
- name: Figures
  active: false
  children:
    - name: Standart{0}
    - name: Pirate{0}
- name: Bed
  active: false
  position: [2, 0.5]
  components:
    - TrampolineController:
        _heroController: .
        _heroOffsetY: 0.85
        _trampolineMiddlePoint: Membrane
        _trampolineFixedJoint: Membrane
        _membraneSpring: Membrane
        _membraneRest: Rest
        _trampolineSafeArea: {{x: 0, y: 2.5, width: 5.4, height: 6.2}}
    - TrampolineHeroController: {{_trampolineController: ., _heroPosition: Start, _heroes: {1}}}
  children:
    - {{name: Rest}}
    - {{name: Start, position: [0, 4.4]}}
    - name: Membrane
      components:
        - Body: {{mass: 1, gravityScale: 0, freezeRotation: true, type: Kinematic}}
        - TargetJoint: {{frequency: 4.8, dampingRatio: 1, maxForce: 4000}}
        - FixedJoint: {{frequency: 8, dampingRatio: 0.7, enabled: false}}
)",
                         Figure, heroes));
    BoatData::instance->GarageType = IslandType::BoatPirate;
    Get("Bed").SetActive(true);
    Step();
  }

  TrampolineController& Trampoline() { return Get<TrampolineController>("Bed"); }
  TrampolineHeroController& Heroes() { return Get<TrampolineHeroController>("Bed"); }
  Body& HeroBody() { return *Heroes().heroRiggidBody; }

  // The hero free in the air at `at`, moving at `velocity`.
  void Fly(Vec2 at, Vec2 velocity) {
    Trampoline().AttachHeroToTrampoline(false);
    HeroBody().SetPosition(at);
    HeroBody().SetVelocity(velocity);
  }
};

// The figure is the chosen boat's whatever the route; with none of its garage, the first one.
TEST_F(BoatTrampolineTest, TheFigureIsTheChosenBoatsElseTheFirst) {
  struct Case {
    const char* heroes;
    const char* made;
  };
  for (const Case& each : {
           Case{"[{heroTemplate: /Figures/Standart, garageType: BoatStandart}, "
                "{heroTemplate: /Figures/Pirate, garageType: BoatPirate}]",
                "Pirate(Clone)"},
           Case{"[{heroTemplate: /Figures/Standart, garageType: BoatStandart}]", "Standart(Clone)"},
       }) {
    SCOPED_TRACE(each.heroes);
    Load(each.heroes);
    ASSERT_TRUE(Heroes().heroTransform);
    EXPECT_EQ(Heroes().heroTransform->Name(), each.made);
    EXPECT_FALSE(Heroes().heroTransform->IsActiveSelf());
  }
}

// Opening drops the hero from his start in place of the boat's hero; closing gives the boat its
// hero back and hides the figure with no bounces left.
TEST_F(BoatTrampolineTest, OpeningDropsTheHeroOntoTheMembraneAndClosingPutsItAway) {
  Load();
  Trampoline().ShowIsland();
  SceneObject& hero = *Heroes().heroTransform;
  EXPECT_TRUE(hero.IsActiveSelf());
  EXPECT_FALSE(Get("BoatHero").IsActiveSelf());
  EXPECT_EQ(Trampoline().currentState, TrampolineStates::Landing);
  EXPECT_NEAR(hero.Position().y, 4.9f, 0.01f);
  RunFor(1.5f);
  EXPECT_NE(Trampoline().currentState, TrampolineStates::Landing);
  EXPECT_NE(Trampoline().currentState, TrampolineStates::Jumping);
  Trampoline().IncreaseJumpPower();
  Trampoline().HideIsland();
  EXPECT_EQ(Trampoline().currentState, TrampolineStates::Disabled);
  EXPECT_EQ(Trampoline().JumpPower(), 0);
  EXPECT_FALSE(hero.IsActiveSelf());
  EXPECT_TRUE(Get("BoatHero").IsActiveSelf());
}

// Taps add one bounce each up to one past a full jump, and full and over-full jumps both use the
// strongest impulse.
TEST_F(BoatTrampolineTest, TapsAddBouncesUpToElevenAndTheImpulseFollowsThePower) {
  Load();
  TrampolineController& trampoline = Trampoline();
  trampoline.SetJumpPower(9);
  for (int expected : {10, 11, 11}) {
    trampoline.IncreaseJumpPower();
    EXPECT_EQ(trampoline.JumpPower(), expected);
  }
  EXPECT_FLOAT_EQ(trampoline.JumpImpulse(10), 260);
  EXPECT_FLOAT_EQ(trampoline.JumpImpulse(11), 260);
  EXPECT_FLOAT_EQ(trampoline.JumpImpulse(5), 165);
}

// From the membrane a jump goes where a tap aimed it, and the bounce after it straight up.
TEST_F(BoatTrampolineTest, AnAimedJumpIsUsedOnceAndLaterBouncesGoStraightUp) {
  Load();
  Trampoline().ShowIsland();
  RunFor(1.5f);
  TrampolineController& trampoline = Trampoline();
  ASSERT_TRUE(trampoline.currentState == TrampolineStates::Landed ||
              trampoline.currentState == TrampolineStates::Standing);
  Vec2 feet = HeroBody().Position() - Vec2(0, 0.85f);
  trampoline.heroDestinationPosition = feet + Vec2(2, 2);
  trampoline.SetJumpPower(5);
  trampoline.JumpHero(false);
  EXPECT_EQ(trampoline.currentState, TrampolineStates::Jumping);
  Vec2 velocity = HeroBody().Velocity();
  EXPECT_GT(velocity.x, 0);
  EXPECT_NEAR(velocity.x, velocity.y, 0.01f);
  EXPECT_EQ(trampoline.heroDestinationPosition, Vec2(0, 0));
  EXPECT_EQ(trampoline.JumpVector(), Vec2(0, 1));
}

// Let go above the membrane while falling, the hero's power is his fall's.
TEST_F(BoatTrampolineTest, ReleasedAboveTheMembraneTheFallGivesThePower) {
  Load();
  Trampoline().ShowIsland();
  for (auto [speed, power] : {std::pair{15.0f, 5}, {30.0f, 10}, {45.0f, 10}}) {
    SCOPED_TRACE(speed);
    Fly({2, 3}, {0, -speed});
    Trampoline().currentState = TrampolineStates::DragEnded;
    Step();
    EXPECT_EQ(Trampoline().JumpPower(), power);
    EXPECT_EQ(Trampoline().currentState, TrampolineStates::Jumping);
  }
}

// Away from the middle the hero slows sideways, most at the edge, not at all in the middle; each
// step holds him inside the area and stops his fall at its floor.
TEST_F(BoatTrampolineTest, TheHeroSlowsAwayFromTheMiddleAndStaysInHisArea) {
  Load();
  Trampoline().ShowIsland();
  TrampolineController& trampoline = Trampoline();
  const TrampolineBounds bounds = trampoline.GetTampolineBounds();
  EXPECT_FLOAT_EQ(bounds.maxX, 4.7f);
  EXPECT_FLOAT_EQ(bounds.minY, 0.25f);

  Fly({bounds.maxX, 3}, {10, 5});
  trampoline.currentState = TrampolineStates::Jumping;
  Step();
  EXPECT_NEAR(HeroBody().Velocity().x, 7, 0.01f);
  RunFor(0.2f);
  EXPECT_LE(HeroBody().Position().x, bounds.maxX + 0.15f);

  Fly({2, 3}, {-10, 5});
  Step();
  EXPECT_FLOAT_EQ(HeroBody().Velocity().x, -10);

  Fly({2, bounds.minY + 0.05f}, {0, -20});
  trampoline.currentState = TrampolineStates::Standing;
  RunFor(0.2f);
  EXPECT_NEAR(HeroBody().Position().y, bounds.minY, 0.01f);
  EXPECT_GT(HeroBody().Velocity().y, -0.5f);
}

// A finger holds the figure inside the hero's area; a second finger is refused, and letting go
// hands the figure back to the trampoline, unless the island has closed meanwhile.
TEST_F(BoatTrampolineTest, TheDragKeepsItsTargetInTheAreaAndOneFinger) {
  Load();
  Trampoline().ShowIsland();
  TrampolineHeroDrag& drag = *Heroes().HeroDrag();
  ASSERT_TRUE(drag.TouchBegan({0, 0}, 3));
  EXPECT_FALSE(drag.TouchBegan({0, 0}, 4));
  EXPECT_EQ(Trampoline().currentState, TrampolineStates::Dragging);
  drag.TouchMoved({100000, -100000}, 3);
  const TrampolineBounds bounds = Trampoline().GetTampolineBounds();
  Ref<TargetJoint> joint = Heroes().heroTransform->GetComponent<TargetJoint>();
  EXPECT_TRUE(joint->IsEnabled());
  EXPECT_EQ(joint->Target(), Vec2(bounds.maxX, bounds.minY));
  drag.TouchEnded({0, 0}, 4);
  EXPECT_TRUE(drag.IsHeld());
  drag.TouchEnded({0, 0}, 3);
  EXPECT_FALSE(drag.IsHeld());
  EXPECT_FALSE(joint->IsEnabled());
  EXPECT_EQ(Trampoline().currentState, TrampolineStates::DragEnded);

  // Closed while held, the trampoline stays put away when the finger lifts.
  ASSERT_TRUE(drag.TouchBegan({0, 0}, 5));
  Trampoline().HideIsland();
  drag.TouchEnded({0, 0}, 5);
  EXPECT_EQ(Trampoline().currentState, TrampolineStates::Disabled);
}

// Landed, the animator's landing is set on every step; in the air it is reset on every step.
TEST_F(BoatTrampolineTest, TheAnimatorFollowsTheTrampolinesState) {
  Load();
  Animator& animator = *Heroes().heroTransform->GetComponent<Animator>();
  struct Case {
    TrampolineStates state;
    bool landing, jumping, falling, dragging;
  };
  for (const Case& each : {
           Case{TrampolineStates::Landed, true, false, false, false},
           Case{TrampolineStates::Jumping, false, true, false, false},
           Case{TrampolineStates::Dragging, false, false, false, true},
           Case{TrampolineStates::Standing, false, false, false, false},
       }) {
    SCOPED_TRACE(static_cast<int>(each.state));
    animator.SetBool("Landing", !each.landing);
    Heroes().SetAnimatorState(each.state, 3);
    EXPECT_EQ(animator.GetBool("Landing"), each.landing);
    EXPECT_EQ(animator.GetBool("IsJumping"), each.jumping);
    EXPECT_EQ(animator.GetBool("IsFalling"), each.falling);
    EXPECT_EQ(animator.GetBool("IsDragging"), each.dragging);
    EXPECT_EQ(animator.GetInt("JumpPower"), 3);
  }
}

// The membrane's lines swell in the middle the further its point is pushed from the hover point,
// and vanish when the trampoline is put away.
TEST_F(BoatTrampolineTest, TheMembraneSwellsWithItsPushAndVanishesOnReset) {
  LoadYaml(R"(
- name: Bed
  components:
    - TrampolineLineShape: {_trampolinePoint: Point, _hoverPoint: Hover, _middlePoint80: M80, _middlePoint20: M20, _lineRenderer80: Thick, _lineRenderer20: Thin, _hoverPointOffset: 0}
  children:
    - {name: Point}
    - {name: Hover}
    - {name: M80}
    - {name: M20}
    - {name: Thick, components: [LineRenderer: {points: [[-2, 0], [2, 0]]}]}
    - {name: Thin, components: [LineRenderer: {points: [[-2, 0], [2, 0]]}]}
)");
  Step();
  Get("Bed/Point").SetLocalPosition({0, -2, 0});
  Step();
  LineRenderer& thick = Get<LineRenderer>("Bed/Thick");
  LineRenderer& thin = Get<LineRenderer>("Bed/Thin");
  EXPECT_NEAR(thick.WidthCurve().Evaluate(0.5f), 0.24f, 1e-5f);
  EXPECT_NEAR(thin.WidthCurve().Evaluate(0.5f), 0.12f, 1e-5f);
  EXPECT_NEAR(thick.WidthCurve().Evaluate(0), 0.05f, 1e-5f);
  EXPECT_NEAR(Get("Bed/M80").LocalPosition().y, -1.6f, 1e-5f);
  Get<TrampolineLineShape>("Bed").Reset();
  EXPECT_EQ(Get("Bed/Point").LocalPosition(), Vec3(0));
  for (LineRenderer* line : {&thick, &thin}) {
    EXPECT_EQ(line->WidthCurve().Evaluate(0), 0);
    EXPECT_EQ(line->WidthCurve().Evaluate(0.5f), 0);
  }
}

}  // namespace
