#include "games/boats/activities/heroes/MiniGameHero.h"

#include "BoatHeroStandIn.h"
#include "games/boats/selection/BoatData.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class BoatIslandHeroesTest : public EngineTest {
 protected:
  ~BoatIslandHeroesTest() override { HeroShared::instance = {}; }

  // A pirate boat whose route, as the map sets it, is the standard port's; the island lists
  // `figures` by garage type.
  void Load(std::string_view figures) {
    // The text goes through fmt, so doubled braces come out as single YAML braces and the lone {}
    // receives `figures`.
    LoadYaml(fmt::format(R"(
- {{name: Data, components: [BoatData: {{_islandType: BoatStandart}}]}}
- {{name: BoatHero, components: [BoatHeroStandIn]}}
- name: Figures
  active: false
  children:
    - {{name: Standart, components: [Animator]}}
    - {{name: Pirate, components: [Animator: {{machine: {{parameters: {{Crane: bool}}, states: {{Idle: {{}}}}}}}}]}}
    - {{name: Superhero, components: [Animator]}}
- name: Island
  position: [4, 1, 0]
  components: [HelicopterHero: {{_heroDatum: {}, _heroPos: /Island/Pad}}]
  children: [{{name: Pad, position: [2, 3, 0]}}]
)",
                         figures));
    // The instance exists once the scene is loaded. Its garage type now differs from the
    // `_islandType` above, so a choice made by the route would give the wrong figure.
    BoatData::instance->GarageType = IslandType::BoatPirate;
  }

  HelicopterHero& IslandHero() { return Get<HelicopterHero>("Island"); }
};

TEST_F(BoatIslandHeroesTest, TheFigureIsTheChosenBoatsGarageTypeElseTheFirst) {
  struct Case {
    const char* figures;
    const char* made;
  };
  for (const Case& each : {
           Case{"[{heroTemplate: /Figures/Standart, garageType: BoatStandart}, "
                "{heroTemplate: /Figures/Pirate, garageType: BoatPirate}]",
                "Pirate(Clone)"},
           Case{"[{heroTemplate: /Figures/Standart, garageType: BoatStandart}, "
                "{heroTemplate: /Figures/Superhero, garageType: BoatSuperhero}]",
                "Standart(Clone)"},
       }) {
    SCOPED_TRACE(each.figures);
    Load(each.figures);
    IslandHero().Initialize();
    Ref<SceneObject> hero = IslandHero().HeroObject();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Name(), each.made);
    EXPECT_EQ(hero->Parent(), &Get("Island"));
    EXPECT_EQ(hero->LocalPosition(), Vec3(0));
    // Initialize makes the figure but leaves it hidden; showing it is left to OnEnter.
    EXPECT_FALSE(hero->IsActiveSelf());
    EXPECT_TRUE(IslandHero().HeroAnimator());
  }
  EXPECT_EQ(PickHeroFigure({}, IslandType::BoatPirate), nullptr);
}

// Entering twice keeps the one figure; only one hero shows at a time, and before the figure is
// made the boat's hero is left alone.
TEST_F(BoatIslandHeroesTest, TheIslandHeroTakesTheBoatHerosPlaceOnce) {
  Load("[{heroTemplate: /Figures/Pirate, garageType: BoatPirate}]");
  SceneObject& boatHero = Get("BoatHero");
  // With no figure yet, enabling must not hide the boat's hero, or nobody would be on show.
  IslandHero().EnableHero();
  IslandHero().DisableHero();
  EXPECT_TRUE(boatHero.IsActiveSelf());

  IslandHero().OnEnter();
  Ref<SceneObject> hero = IslandHero().HeroObject();
  ASSERT_TRUE(hero);
  EXPECT_TRUE(hero->IsActiveSelf());
  EXPECT_FALSE(boatHero.IsActiveSelf());
  // The figure stands on the pad: island (4, 1) plus pad (2, 3) gives (6, 4).
  EXPECT_EQ(hero->Position(), Vec3(6, 4, 0));

  IslandHero().OnHeliMovement(true);
  EXPECT_TRUE(IslandHero().HeroAnimator()->GetBool("Crane"));

  IslandHero().OnExit();
  EXPECT_FALSE(hero->IsActiveSelf());
  EXPECT_TRUE(boatHero.IsActiveSelf());

  IslandHero().OnEnter();
  EXPECT_EQ(IslandHero().HeroObject(), hero);
  // The two children are the pad and the single figure; a second copy would make three.
  EXPECT_EQ(Get("Island").Children().size(), 2);
}

}  // namespace
