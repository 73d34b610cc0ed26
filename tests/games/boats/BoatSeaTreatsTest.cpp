/*
 * Tests the smaller props around the boat: sounds and bodies that depend on its distance, snacks,
 * delayed objects, particle helpers, decor copies, statistics lines and island nooks. The tests
 * that need a boat put the shared Boat scene before their own YAML and move it with MoveBoat.
 * Since the props react as the simulation runs, a test changes something, runs for a short time
 * and only then reads the result.
 */
#include "BoatNearProps.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/boats/toys/IslandObjects.h"
#include "games/boats/toys/Props.h"

namespace {

using namespace Boats;

class BoatSeaTreatsTest : public BoatNearPropsTest {};

TEST_F(BoatSeaTreatsTest, TheVolumeGrowsAsTheTargetNearsWithinItsBounds) {
  LoadYaml(std::string(Boat) + R"(
- name: Bell
  components: [AudioSource, AddVolumeOverDistance: {target: /Boat, maxVolumePosition: .}]
)");
  auto& bell = Get<AddVolumeOverDistance>("Bell");
  auto& source = Get<AudioSource>("Bell");
  struct Case {
    float away, volume;
  };
  // The expected volumes fit 2 divided by the distance: 2 / 10 = 0.2 and 2 / 5 = 0.4. At 1 that
  // would give 2, so the upper bound of 0.7 holds, as it does at 0, where there is nothing to
  // divide by.
  for (Case c : {Case{10, 0.2f}, {5, 0.4f}, {1, 0.7f}, {0, 0.7f}})
    EXPECT_NEAR(bell.VolumeAt(c.away), c.volume, 1e-5) << c.away;

  // Idle until told that it has a target to follow.
  MoveBoat({5, 3});
  RunFor(0.1f);
  EXPECT_NEAR(source.Volume(), 0.2f, 1e-5);
  // Despite the name, passing true is what starts the following.
  bell.SetTargetIsNull(true);
  RunFor(0.1f);
  // Only the distance along x counts: the boat is 5 across and 3 up, and the volume is that of 5,
  // not of the straight line of about 5.8.
  EXPECT_NEAR(source.Volume(), 0.4f, 1e-5);
}

TEST_F(BoatSeaTreatsTest, ABodyMovesOnlyWhileTheBoatIsNearOnceSwitchedOn) {
  LoadYaml(std::string(Boat) + R"(
- name: Buoy
  components: [Body: {gravityScale: 0}, BoxCollider: {size: [1, 1]}, ChangeRigidbodyType: {_target: /Boat, _neededDistance: 15}]
)");
  auto& body = Get<Body>("Buoy");
  RunFor(0.1f);
  EXPECT_EQ(body.Type(), BodyType::Dynamic);
  // Until this call the body stays dynamic wherever the boat is. From then on it turns static
  // while the boat is out of reach.
  Get<ChangeRigidbodyType>("Buoy").SetTargetIsNull(true);
  RunFor(0.1f);
  EXPECT_EQ(body.Type(), BodyType::Static);
  // About 14.3 away in a straight line, just within the needed 15.
  MoveBoat({14, 3});
  RunFor(0.1f);
  EXPECT_EQ(body.Type(), BodyType::Dynamic);
  // A kinematic body is left as it is.
  body.SetType(BodyType::Kinematic);
  MoveBoat({-30, 0});
  RunFor(0.1f);
  EXPECT_EQ(body.Type(), BodyType::Kinematic);
}

TEST_F(BoatSeaTreatsTest, TheSnackIsEatenAsOftenAsItHoldsAndGoesAtTheNextPass) {
  LoadYaml(std::string(Boat) + R"(
- name: Snack
  components: [BoxCollider: {trigger: true, size: [2, 2]}, Boats.PlayHeroAnimation: {objectCount: 2}]
- name: Crumb
  components: [BoxCollider: {trigger: true, size: [2, 2]}, Boats.PlayHeroAnimation: {objectCount: 0}]
  position: [0, 40]
)");
  // One pass goes onto the spot and then far off it, so that the next pass enters the trigger
  // anew. Each half runs long enough for the trigger to notice.
  auto pass = [&](Vec2 at) {
    MoveBoat(at);
    RunFor(0.1f);
    MoveBoat({-30, 0});
    RunFor(0.1f);
  };
  for (int i = 1; i <= 2; ++i) {
    pass({0, 0});
    EXPECT_EQ(Get<Boats::PlayHeroAnimation>("Snack").Count(), i);
    EXPECT_TRUE(Get("Snack").IsActive());
  }
  // The two held are eaten by now, so this third pass takes the snack away instead of counting.
  pass({0, 0});
  EXPECT_FALSE(Get("Snack").IsActive());
  // One that holds nothing goes at the first pass.
  pass({0, 40});
  EXPECT_FALSE(Get("Crumb").IsActive());
  EXPECT_EQ(Get<Boats::PlayHeroAnimation>("Crumb").Count(), 0);
}

TEST_F(BoatSeaTreatsTest, AnObjectShownAfterAWhileIsShownOnlyForTheFirstCall) {
  LoadYaml(R"(
- name: Gull
  active: false
- name: Nest
  position: [3, 2]
  components: [EnableObjectsWithtime: {_objectTemplate: /Gull, _secondsToWait: 1}]
)");
  auto& nest = Get<EnableObjectsWithtime>("Nest");
  nest.EnableObject();
  RunFor(0.9f);
  EXPECT_FALSE(Get("Gull").IsActive());
  RunFor(0.2f);
  EXPECT_TRUE(Get("Gull").IsActive());
  EXPECT_EQ(Get("Gull").Position(), Vec3(3, 2, 0));
  // Hidden by hand, so that a second showing would be seen. The wait after the second call is
  // longer than the 1 s delay, so the gull had time to come back if it were going to.
  Get("Gull").SetActive(false);
  nest.EnableObject();
  RunFor(1.5f);
  EXPECT_FALSE(Get("Gull").IsActive());
}

TEST_F(BoatSeaTreatsTest, ParticlesBornAndLostRaiseTheirEvents) {
  LoadYaml(R"(
- {name: Born, active: false}
- {name: Lost, active: false}
- name: Bubbles
  components:
    - ParticleSystem: {autoPlay: false, life: 10}
    - ParticleSystemBirthDeathController:
        _onParticleBirth: [{target: /Born, call: SetActive, with: true}]
        _onParticleDeath: [{target: /Lost, call: SetActive, with: true}]
)");
  // With a life of 10 s no particle dies of age during this test, so the death event can come only
  // from Clear, which counts as losing them.
  auto& particles = Get<ParticleSystem>("Bubbles");
  RunFor(0.1f);
  particles.Emit(3);
  RunFor(0.1f);
  EXPECT_TRUE(Get("Born").IsActive());
  EXPECT_FALSE(Get("Lost").IsActive());
  particles.Clear();
  RunFor(0.1f);
  EXPECT_TRUE(Get("Lost").IsActive());
}

TEST_F(BoatSeaTreatsTest, AnEmissionTurnedUpForAWhileReturnsToWhatItWasMadeWith) {
  LoadYaml(R"(
- name: Foam
  components: [ParticleSystem: {rate: 3, speed: [1, 2], size: 0.1}, ParticleSystemEmission: {_toEmission: 40, _toSpeed: 5, _toSize: 0.5}]
)");
  auto& particles = Get<ParticleSystem>("Foam");
  Get<ParticleSystemEmission>("Foam").SetFor(1);
  // The raised values apply at once, before any step. Afterwards the whole made range must return,
  // both ends of the speed 1 to 2, not just one number.
  EXPECT_EQ(particles.rate, 40);
  EXPECT_EQ(particles.speed.max, 5);
  EXPECT_EQ(particles.size.min, 0.5f);
  RunFor(1.1f);
  EXPECT_EQ(particles.rate, 3);
  EXPECT_EQ(particles.speed.min, 1);
  EXPECT_EQ(particles.speed.max, 2);
  EXPECT_EQ(particles.size.max, 0.1f);
}

TEST_F(BoatSeaTreatsTest, ASplashGrowsWithItsSpeed) {
  LoadYaml(R"(
- name: Drops
  components: [ParticleSystem: {autoPlay: false}, WaterSplash: {burstFactor: 3}]
)");
  auto& particles = Get<ParticleSystem>("Drops");
  Get<WaterSplash>("Drops").SetSpeed(6);
  // The speed sets a single burst at the start, burstFactor times the speed: 3 * 6 = 18 particles.
  // The drops then fly at anything from 0 up to that speed.
  ASSERT_EQ(particles.bursts.size(), 1u);
  EXPECT_EQ(particles.bursts[0].at, 0);
  EXPECT_EQ(particles.bursts[0].count, 18);
  EXPECT_NEAR(particles.life.min, 0.5f + 0.6f, 1e-5);
  EXPECT_EQ(particles.speed.min, 0);
  EXPECT_EQ(particles.speed.max, 6);
}

TEST_F(BoatSeaTreatsTest, ADecorCopyKeepsItsLooksAndLeavesOutTheLockAndRemovedNames) {
  LoadYaml(R"(
- name: Shore
- name: Rock
  position: [1, 2]
  scale: [2, 2, 1]
  components: [SpriteRenderer: {sprite: white, size: [1, 2], color: [1, 0, 0], flipX: true, order: 4}, SortingGroup: {_order: 7}]
  children:
    - {name: Flag, components: [SpriteRenderer: {sprite: white}]}
    - {name: Flag, position: [0, 1]}
    - name: Shell
      position: [0.5, 0]
      children: [{name: Flag}, {name: Pearl}]
    - {name: Lock}
)");
  // Names are struck out on the Decor before Create builds the copy. Flag stands twice under the
  // rock and once under the shell, while Lock is left out without being named.
  Decor decor(Get("Rock"));
  decor.RemoveByName("Flag");
  Ref<SceneObject> copy = decor.Create(&Get("Shore"));
  EXPECT_EQ(copy->Name(), "Rock");
  EXPECT_EQ(copy->Parent().Get(), &Get("Shore"));
  EXPECT_EQ(copy->LocalPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(copy->LocalScale(), Vec3(2, 2, 1));
  auto renderer = copy->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->Order(), 4);
  EXPECT_TRUE(renderer->FlipX());
  EXPECT_EQ(renderer->GetColor(), Color(1, 0, 0));
  EXPECT_EQ(renderer->Size(), Vec2(1, 2));
  EXPECT_EQ(copy->GetComponent<SortingGroup>()->Order(), 7);
  // Both flags side by side go, the one deeper down too, and the lock is never built.
  std::vector<std::string> names;
  for (const SceneObject& child : copy->Children()) names.push_back(child.Name());
  EXPECT_EQ(names, std::vector<std::string>{"Shell"});
  const SceneObject& shell = *copy->Children().begin();
  EXPECT_EQ(shell.LocalPosition(), Vec3(0.5f, 0, 0));
  names.clear();
  for (const SceneObject& child : shell.Children()) names.push_back(child.Name());
  EXPECT_EQ(names, std::vector<std::string>{"Pearl"});
  // The shell had no renderer in the original, so its copy must not gain one.
  EXPECT_FALSE(shell.GetComponent<SpriteRenderer>());
}

TEST_F(BoatSeaTreatsTest, StatisticsMeasureTheFrameRateEachInterval) {
  LoadYaml(R"(
- name: Stats
  components: [Statistics: {updateInterval: 0.5}]
)");
  // Just past one interval of 0.5 s, so the first measurement has been taken.
  RunFor(0.6f);
  EXPECT_GT(Get<Statistics>("Stats").Fps(), 0);
}

TEST_F(BoatSeaTreatsTest, StatisticsWriteWholeFramesAndGroupTheirCountsInThrees) {
  EXPECT_EQ(Statistics::FpsLine(59.6f), "60  FPS1");
  EXPECT_EQ(Statistics::FpsLine(1234.4f), "1,234  FPS1");
  // A rate that rounds to 0 is written with no digit at all, while a count of 0 below keeps its 0.
  EXPECT_EQ(Statistics::FpsLine(0.2f), "  FPS1");
  EXPECT_EQ(Statistics::CountLine(0, "TRIS"), "0 TRIS");
  EXPECT_EQ(Statistics::CountLine(999, "verts"), "999 verts");
  EXPECT_EQ(Statistics::CountLine(1234567, "verts"), "1,234,567 verts");
}

TEST_F(BoatSeaTreatsTest, ANookIsEmptiedOnlyOnceItsStartToyHasGoneElsewhere) {
  // The nook's start toy is a template of the boats pack, so the built content must be in use
  // before the scene loads.
  UseBuiltContent();
  LoadYaml(R"(
- name: Shelf
  children: [{name: Nook, components: [BoxCollider: {trigger: true, size: [1, 1]}, DropToIsland: {_autoFillTemplate: boats/ToyDuck}]}]
- name: Hold
)");
  Step();
  auto& nook = Get<DropToIsland>("Shelf/Nook");
  ASSERT_TRUE(nook.Dropped());
  // The toy still sits in the nook, so this call must leave it. The same call further down empties
  // the nook, as the toy then has another parent.
  nook.MakeDroppedNull();
  EXPECT_TRUE(nook.Dropped());
  // Loaded away without a finger dragging it out, as the boat's hold takes it.
  nook.Dropped()->Object().SetParent(&Get("Hold"));
  nook.MakeDroppedNull();
  EXPECT_FALSE(nook.Dropped());
}

}  // namespace
