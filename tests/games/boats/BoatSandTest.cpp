/*
 * Drives the sand effects and the shuffled pieces of a route through small YAML scenes, then
 * checks what the simulation leaves behind. The first test sets bodies moving onto a bank and
 * watches its two particle systems. The second lays four named pieces, each with a hidden variant,
 * and judges them by position, since a piece may end up on another's place.
 */
#include "games/boats/islands/IslandsGeneration.h"
#include "games/boats/islands/SandParticles.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class BoatSandTest : public EngineTest {};

TEST_F(BoatSandTest, ABoatScrapingABankKeepsThePlumeAtTheContactUntilItLeaves) {
  // The bank's top lies at 0.5 and the undersides of the boat and the log at 0.7, so at speed 3
  // either one lands after about 0.07 s, well within the waits below.
  LoadYaml(R"(
- name: Bank
  tag: Sand
  components: [BoxCollider: {size: [20, 1]}, SandParticles: {_sandParticles: Plume, _sandCollideParticles: Puff}]
  children:
    - {name: Plume, components: [ParticleSystem: {rate: 20, emitting: true}]}
    - {name: Puff, components: [ParticleSystem: {autoPlay: false, burst: 5}]}
- name: Boat
  tag: Boat
  position: [-3, 1.2]
  components: [Body: {gravityScale: 0}, BoxCollider: {size: [2, 1]}]
- name: Log
  position: [6, 1.2]
  components: [Body: {gravityScale: 0}, BoxCollider: {size: [1, 1]}]
)");
  auto& plume = Get<ParticleSystem>("Bank/Plume");
  auto& puff = Get<ParticleSystem>("Bank/Puff");
  auto& boat = Get<Body>("Boat");
  Step();
  EXPECT_FALSE(plume.IsEmitting());
  // Something other than the boat throws up no sand.
  Get<Body>("Log").SetVelocity({0, -3});
  RunFor(0.3f);
  EXPECT_FALSE(puff.IsPlaying());
  EXPECT_FALSE(plume.IsEmitting());

  boat.SetVelocity({0, -3});
  RunUntil([&] { return plume.IsEmitting(); }, 1);
  ASSERT_TRUE(plume.IsEmitting());
  EXPECT_TRUE(puff.IsPlaying());
  // Kept by value as the start of the scrape: the plume must end up more than 0.5 to the right of
  // it.
  const Vec3 struck = puff.Object().Position();
  EXPECT_NEAR(struck.y, 0.5f, 0.2f);
  // Scraping along, the plume goes with the contact.
  boat.SetVelocity({4, 0});
  RunFor(0.5f);
  EXPECT_TRUE(plume.IsEmitting());
  EXPECT_GT(plume.Object().Position().x, struck.x + 0.5f);
  boat.SetVelocity({0, 6});
  RunFor(0.5f);
  EXPECT_FALSE(plume.IsEmitting());
}

TEST_F(BoatSandTest, PiecesNearTheEndsOfTheRouteLoseTheirIslandsAndAttractions) {
  std::string yaml =
      "- name: Floor\n  components: [RandomSandGenerator: {_intervalSand: [/P59, /P60, /P900, "
      "/P901]}]\n";
  // Doubled braces come out of fmt as single ones, so 59 gives piece P59 at x 59 with the hidden
  // variant V59. 59 and 901 lie just outside the span that keeps its islands, 60 and 900 on its
  // very ends.
  for (int x : {59, 60, 900, 901}) {
    yaml += fmt::format(R"(- name: P{0}
  position: [{0}, 0]
  components: [ChangeDecoration: {{decoration: [V{0}]}}]
  children:
    - name: V{0}
      active: false
      children:
        - {{name: Spawn, components: [IslandSpawn]}}
        - {{name: Entertainment}}
)",
                        x);
  }
  LoadYaml(yaml);
  std::vector<float> spawns, places;
  for (const Ref<SceneObject>& spawn : RandomSandGenerator::instance->islandSpawns)
    spawns.push_back(spawn->Position().x);
  std::ranges::sort(spawns);
  EXPECT_EQ(spawns, (std::vector<float>{60, 900}));
  // Every piece is on one of the places, and each shows its variant, with the attraction only
  // away from the ends.
  for (int x : {59, 60, 900, 901}) {
    SceneObject& piece = Get(fmt::format("P{}", x));
    places.push_back(piece.Position().x);
    EXPECT_TRUE(piece.Child(0)->IsActive());
    float at = piece.Position().x;
    EXPECT_EQ(Get(fmt::format("P{}/V{}/Entertainment", x, x)).IsActive(), at >= 60 && at <= 900)
        << at;
  }
  std::ranges::sort(places);
  EXPECT_EQ(places, (std::vector<float>{59, 60, 900, 901}));
}

}  // namespace
