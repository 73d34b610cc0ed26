/*
 * Drives a hero sitting over a boat and reads the results back from the flags and states of its
 * animator. The fixture loads a small scene, makes its boat the current one and counts the hero's
 * idle reactions. Tests then change the boat's velocity, the hero's height or the touch input, and
 * step the engine so that the hero can react before anything is checked. The last test calls the
 * eye-following function directly, with no engine steps.
 */
#include "games/boats/hero/Hero.h"

#include "games/boats/boat/BoatDrag.h"
#include "games/boats/hero/HeroEat.h"
#include "games/boats/hero/HeroStalkingEyes.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// A hero with the parameters and states that its code sets and asks for, and a boat under it.
constexpr std::string_view Scene = R"(
- name: Boat
  tag: Boat
  components: [Body: {gravityScale: 0}, BoxCollider: {size: [3, 1]}, BoatDrag]
- name: Hero
  position: [0, 1]
  components:
    - Animator:
        machine:
          parameters: {isUnderWater: bool, isSpattering: bool, isMovedBack: bool, isFastest: bool,
                       isFearing: bool, random: int, isBored: bool, isFinish: bool, cakeTrigger: trigger}
          states:
            Sit: {seconds: 1, loop: true, to: {Cake: cakeTrigger}}
            Cake: {seconds: 5}
            SevereFright: {seconds: 5}
            UnderWaterStart: {seconds: 5}
    - Hero: {canChangeActivityState: true, severeFright: SevereFright, underWaterStart: UnderWaterStart}
  children:
    - {name: Mouth, components: [BoxCollider: {trigger: true}, HeroEat]}
    - name: Eye
      children:
        - {name: Rest}
        - {name: Pupil}
)";

class BoatHeroTest : public EngineTest {
 protected:
  BoatHeroTest() {
    LoadYaml(Scene);
    BoatDrag::instance = &Get<BoatDrag>("Boat");
    // The listener captures this fixture and is keyed by the hero, so the destructor has to remove
    // it under the same key while the scene still exists.
    Hero::onInactivityAction.Add(&Hero(), [this] { ++idleReactions; });
  }
  ~BoatHeroTest() override { Hero::onInactivityAction.RemoveAllOf(&Hero()); }

  // Inside the fixture this function hides the class of the same name, so the return type needs
  // its namespace. Hero:: still finds the class, because a name before :: skips functions.
  static Boats::Hero& Hero() { return *Hero::Current(); }
  static Animator& Look() { return *Hero().Animator(); }
  static void Boat(Vec2 velocity) { Get<Body>("Boat").SetVelocity(velocity); }

  int idleReactions = 0;
};

TEST_F(BoatHeroTest, LeftAloneTheHeroGetsBoredEverySevenSeconds) {
  std::vector<int> randoms;
  RunFor(6.9f);
  EXPECT_EQ(idleReactions, 0);
  RunFor(0.2f);
  EXPECT_EQ(idleReactions, 1);
  EXPECT_TRUE(Look().GetBool("isBored"));
  // Reactions fall at about 7 and 14 s. The third would come at 21 s, so 20 s still gives two.
  RunFor(12.9f);  // 20 s in all
  EXPECT_EQ(idleReactions, 2);

  // A touch wakes it up, and the count starts again when the finger lifts.
  Press({100, 100});
  Step();
  EXPECT_FALSE(Look().GetBool("isBored"));
  RunFor(10);
  EXPECT_EQ(idleReactions, 2);
  Release({100, 100});
  RunFor(7.1f);
  EXPECT_EQ(idleReactions, 3);
}

// The cases share one scene and their order matters: -4 keeps isMovedBack on after -6, but does
// not switch it on after 0. Likewise 12 keeps isFastest on after 16, and 9 drops it.
TEST_F(BoatHeroTest, TheBoatsSpeedSetsItsMoodWithAGapBetweenOnAndOff) {
  struct Case {
    float vx;
    bool movedBack, fastest;
  } cases[] = {
      {-6, true, false}, {-4, true, false}, {0, false, false}, {-4, false, false},
      {16, false, true}, {12, false, true}, {9, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vx);
    Boat({c.vx, 0});
    Step();
    EXPECT_EQ(Look().GetBool("isMovedBack"), c.movedBack);
    EXPECT_EQ(Look().GetBool("isFastest"), c.fastest);
  }
}

TEST_F(BoatHeroTest, ACakeInTheFaceOutweighsAJolt) {
  Boat({0, 25});
  Step();
  EXPECT_TRUE(Look().GetBool("isFearing"));
  EXPECT_TRUE(Hero().IsInState("SevereFright"));

  Boat({0, 0});
  // The cake trigger leads only out of Sit, so the hero must be put back there from its fright
  // first.
  Look().Play("Sit");
  Step(2);
  EXPECT_FALSE(Look().GetBool("isFearing"));
  Hero().Cake();
  Step(2);
  ASSERT_TRUE(Hero().IsInState("Cake"));
  Boat({0, -25});
  Step();
  EXPECT_FALSE(Look().GetBool("isFearing"));
}

TEST_F(BoatHeroTest, ADiveStopsTheMouthAndComingUpSplashes) {
  Get("Hero").SetPosition({0, -3, 0});
  Step();
  EXPECT_TRUE(Hero().IsUnderWater());
  EXPECT_TRUE(Hero().IsInState("UnderWaterStart"));
  EXPECT_FALSE(HeroEat::instance->isActive);
  EXPECT_FALSE(HeroEat::instance->CanEat());
  // Under water the dive does not start again.
  Look().Play("Sit");
  // The hero is still at y -3, so a dive started by depth alone would leave Sit again within these
  // steps.
  Step(3);
  EXPECT_TRUE(Hero().IsInState("Sit"));

  Get("Hero").SetPosition({0, 1, 0});
  Step();
  EXPECT_FALSE(Look().GetBool("isUnderWater"));
  EXPECT_TRUE(Look().GetBool("isSpattering"));
  EXPECT_TRUE(HeroEat::instance->isActive);
}

TEST_F(BoatHeroTest, UnderWaterTheHeroCalmsDownButTakesOnNoNewMood) {
  Boat({-6, -25});
  Step();
  ASSERT_TRUE(Look().GetBool("isMovedBack"));
  ASSERT_TRUE(Look().GetBool("isFearing"));

  Get("Hero").SetPosition({0, -3, 0});
  // Above water 16 would set isFastest; the unchanged -25 keeps the fright going.
  Boat({16, -25});
  Step();
  ASSERT_TRUE(Hero().IsUnderWater());
  EXPECT_FALSE(Look().GetBool("isMovedBack"));
  EXPECT_FALSE(Look().GetBool("isFastest"));
  EXPECT_TRUE(Look().GetBool("isFearing"));

  // Still under, the boat steadies: the fright passes.
  Boat({-6, 0});
  Step();
  EXPECT_FALSE(Look().GetBool("isFearing"));
  EXPECT_FALSE(Look().GetBool("isMovedBack"));
}

TEST_F(BoatHeroTest, APupilFollowsWithinItsEye) {
  std::vector<Eye> eyes{{Get("Hero/Eye/Rest"), Get("Hero/Eye/Pupil"), 0.1f}};
  auto target = SceneObject::Create("Sticker");
  target->SetPosition({10, 1, 0});
  // Each call moves the pupil a little, so it takes many to reach the 0.1 limit. The target is
  // level with the eye, which puts nearly all of that offset on x.
  for (int frame = 0; frame < 120; ++frame) StalkEyes(eyes, *target, 5);
  const Vec3 pupil = Get("Hero/Eye/Pupil").Position() - Get("Hero/Eye/Rest").Position();
  EXPECT_NEAR(glm::length(pupil), 0.1f, 0.01f);
  EXPECT_GT(pupil.x, 0.09f);
}

}  // namespace
