/*
 * Each test opens a small page written as YAML, drives its emitter through actions or directly,
 * lets frames pass and then reads the particle system behind the component. Most pages come from
 * Sprinkler, whose action 20 plays node 10, so Invoke(20) starts the particles unless the action
 * starts itself. Step counts frames and RunFor counts seconds. Fired gives the watched events
 * since it was last read, so each reading also clears the way for the next.
 */
#include "bookplayer/components/drawing/ParticlesComponent.h"

#include "bookplayer/BookTest.h"
#include "bookplayer/navigation/IFlipBook.h"

namespace BookPlayer {
namespace {

using ParticlesComponentTest = BookTest;

// A page with one emitter, node 10, and the action 20 that plays it; `keys` are the emitter's.
std::string Sprinkler(std::string_view keys, std::string_view action = "time: 0") {
  // Doubled braces come out of fmt::format as single ones. Both arguments are pasted in as YAML,
  // so callers pass "key: value" pairs parted by commas.
  return fmt::format(R"(
  - id: 1
    nodes: [{{id: 10, position: [2, 1], components: {{particles: {{{}}}}}}}]
    actions: [{{id: 20, type: Particle, object: 10, watch: [Complete], {}}}])",
                     keys, action);
}

TEST_F(ParticlesComponentTest, BurstsByTheirRateAndCompleteOneStepAfterTheLast) {
  // With shots on, the rate is the number of bursts: three bursts of four, one lifetime of 0.4
  // seconds apart. They fall at 0, 0.4 and 0.8, and the play completes at 1.2.
  Open(Sprinkler("shots: true, rate: 3, count: 4, life_time: [0.4, 0.4]"));
  ParticlesComponent& particles = *Find(10).particlesComponent;
  EXPECT_FLOAT_EQ(particles.shotsStep, 0.4f);
  Invoke(20);
  EXPECT_EQ(particles.particleSystem->ParticleCount(), 4);
  // Each burst comes as the one before has died.
  for (int burst = 2; burst <= 3; ++burst) {
    // The extra 0.05 puts each check just after a burst: 0.45 is past 0.4, and 0.85 is past 0.8.
    RunFor(burst == 2 ? 0.45f : 0.4f);
    EXPECT_EQ(particles.particleSystem->ParticleCount(), 4) << burst;
  }
  EXPECT_EQ(Fired(), "");
  RunFor(0.4f);
  EXPECT_EQ(particles.particleSystem->ParticleCount(), 0);
  EXPECT_EQ(Fired(), "20.Complete");
  // Two more seconds show that no second Complete follows.
  RunFor(2);
  EXPECT_EQ(Fired(), "");
}

// Without a count or a time, bursts go on for ever; when they take no time they must still let
// the frame end.
TEST_F(ParticlesComponentTest, EndlessBurstsOfNoLengthGoAtMostOnceAFrame) {
  // Rate 0 sets no end to the bursts, and a life of 0 puts no time between them.
  Open(Sprinkler("shots: true, rate: 0, count: 3, life_time: [0, 0]"));
  ParticlesComponent& particles = *Find(10).particlesComponent;
  Invoke(20);
  EXPECT_EQ(particles.particleSystem->ParticleCount(), 3);
  Step(5);
  // Six is two bursts of three, so the five steps must not have piled up their particles.
  EXPECT_LE(particles.particleSystem->ParticleCount(), 6);
  EXPECT_GT(particles.particleSystem->ParticleCount(), 0);
  // Under a popup they wait.
  particles.Pause();
  Step(5);
  EXPECT_EQ(particles.particleSystem->ParticleCount(), 0);
  particles.UnPause();
  Step(2);
  EXPECT_GT(particles.particleSystem->ParticleCount(), 0);
  Invoke(20, "Stop");
  Step(3);
  EXPECT_EQ(particles.particleSystem->ParticleCount(), 0);
}

TEST_F(ParticlesComponentTest, ATimedPlayEndsInRealTimeAndAnUntimedOneOnlyByPause) {
  Open(Sprinkler("rate: 20, life_time: [0.5, 1]", "time: 1"));
  ParticlesComponent& particles = *Find(10).particlesComponent;
  Invoke(20);
  EXPECT_TRUE(particles.IsPlaying());
  RunFor(0.5f);
  EXPECT_EQ(Fired(), "");
  // At 20 a second about ten are born in half a second, and none lives shorter than that, so 5
  // leaves room for uneven frames.
  EXPECT_GT(particles.particleSystem->ParticleCount(), 5);
  RunFor(0.6f);
  EXPECT_EQ(Fired(), "20.Complete");
  EXPECT_FALSE(particles.IsPlaying());

  // The action is changed in place. A time of 0 now means no end, so five seconds pass without
  // Complete and it is Pause that raises it.
  Find<BaseAction>(20).time = 0;
  Invoke(20);
  RunFor(5);
  EXPECT_EQ(Fired(), "");
  Invoke(20, "Pause");
  EXPECT_EQ(Fired(), "20.Complete");
  EXPECT_FALSE(particles.particleSystem->IsPlaying());
}

TEST_F(ParticlesComponentTest, GivesEachNewParticleItsOwnLifeTurnAndOutwardPush) {
  Open(
      Sprinkler("rate: 50, life_time: [1, 2], rotation: [10, 20], emitter_type: SphereZone, "
                "sphere_radius: 2, emit_from_shell: true, impulse: 2"));
  ParticlesComponent& particles = *Find(10).particlesComponent;
  Invoke(20);
  // Few steps are enough, and moving outwards does not change the direction from the centre that
  // is measured below.
  Step(3);
  auto born = particles.particleSystem->Particles();
  // With no particles the loop would check nothing and still pass.
  ASSERT_FALSE(born.empty());
  for (const engine::Particle& particle : born) {
    EXPECT_GE(particle.life, 1);
    EXPECT_LE(particle.life, 2);
    EXPECT_GE(particle.rotation, 10);
    EXPECT_LE(particle.rotation, 20);
    // (2, 1, 0) is where Sprinkler puts the node. Particles start on the shell, away from that
    // centre, so there is a direction to normalize, and the speed along it must be the impulse of
    // 2.
    Vec3 outwards = glm::normalize(particle.position - Vec3(2, 1, 0));
    EXPECT_NEAR(glm::dot(particle.velocity, outwards), 2, 0.2f);
  }
}

TEST_F(ParticlesComponentTest, APrewarmedEmitterIsFullWhenThePageIsSeenUnlessItBursts) {
  for (bool shots : {false, true}) {
    SCOPED_TRACE(shots);
    // The action starts itself, so nothing is invoked before the particles are counted.
    Open(Sprinkler(
        fmt::format("prewarm: true, shots: {}, rate: 10, count: 100, life_time: [3, 3]", shots),
        "autostart: true"));
    int count = Find(10).particlesComponent->particleSystem->ParticleCount();
    if (shots) {
      // A bursting emitter is not filled ahead: it shows just its first burst, the whole count of
      // 100.
      EXPECT_EQ(count, 100);
    } else {
      // Ten a second that live three seconds each make 30 alive at once.
      EXPECT_GE(count, 30);
    }
    Close();
  }
}

TEST_F(ParticlesComponentTest, FadesInAndOutOverTheSharesOfALife) {
  // The shares are the parts of a life spent fading in and fading out; each expected pair is a
  // time and its opacity. [0.2, 0.3] is full from 0.2 to 1 - 0.3 = 0.7. A share of 0 starts at
  // full, with one key fewer. [0.7, 0.6] overlaps, so the two fades are multiplied and sampled at
  // sevenths: at 3/7 that is (3/7)/0.7 = 0.6122 times (4/7)/0.6 = 0.9524, or 0.5831.
  const std::pair<const char*, std::vector<Vec2>> cases[] = {
      {"[0.2, 0.3]", {{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}}},
      {"[0, 0.5]", {{0, 1}, {0.5f, 1}, {1, 0}}},
      {"[0.7, 0.6]",
       {{0, 0},
        {1 / 7.f, 0.2041f},
        {2 / 7.f, 0.4082f},
        {3 / 7.f, 0.5831f},
        {4 / 7.f, 0.5831f},
        {5 / 7.f, 0.4762f},
        {6 / 7.f, 0.2381f},
        {1, 0}}},
  };
  for (const auto& [shares, expected] : cases) {
    SCOPED_TRACE(shares);
    Open(Sprinkler(fmt::format("life_opacity: {}", shares)));
    const auto& keys = Find(10).particlesComponent->particleSystem->alphaOverLife.keys;
    // The sizes must agree first, as the loop indexes both lists by the same i.
    ASSERT_EQ(keys.size(), expected.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_NEAR(keys[i].time, expected[i].x, 1e-4f);
      EXPECT_NEAR(keys[i].value, expected[i].y, 1e-3f);
    }
    // Between the keys it goes straight.
    if (expected.size() == 4) {
      // Only the first case has four keys; 0.1 is halfway through its fade in of 0.2.
      EXPECT_NEAR(Find(10).particlesComponent->particleSystem->alphaOverLife.Evaluate(0.1f), 0.5f,
                  1e-4f);
    }
    Close();
  }
}

TEST_F(ParticlesComponentTest, NamesItsShaderByTheScenesKindAndBlending) {
  Open(R"(
  - id: 1
    nodes:
      - {id: 10, components: {particles: {count: 5}}}
      - {id: 11, components: {particles: {count: 5, blending: additive}}}
    actions: [{id: 21, type: Popup, scene: 2}]
  - id: 2
    type: popup
    popup: custom
    nodes: [{id: 12, components: {particles: {count: 5, blending: additive}}}])");
  EXPECT_EQ(Find(10).particlesComponent->shaderName, "Particles");
  EXPECT_EQ(Find(11).particlesComponent->shaderName, "ParticlesAdditive");
  // Node 12 belongs to the popup scene, so action 21 has to open it before the node is looked up.
  Invoke(21);
  Settle();
  EXPECT_EQ(Find(12).particlesComponent->shaderName, "ParticlesPopupAdditive");
}

// On a page that stands up in the 3D book, each copy shows its face to the book's camera and
// spins about the line from the camera to the emitter.
TEST_F(ParticlesComponentTest, OnAStandingPageOfTheBookEachCopyFacesTheCamera) {
  Open(R"({type: 3d, scenes: [{id: 1, type: scene3d,
    nodes: [{id: 10, position: [2, 1, 3], components: {particles: {rate: 50}}}],
    actions: [{id: 20, type: Particle, object: 10, time: 0, autostart: true}]}]})");
  Settle();
  ParticlesComponent& particles = *Find(10).particlesComponent;
  SceneObject& camera = player->flipBook->RayCamera()->Object();
  Quat turn = camera.Rotation();
  // A w close to 1 or -1 would mean a camera that is hardly turned, and then the corner below
  // would match even if the copies did not face it.
  ASSERT_LT(std::abs(turn.w), 0.9999f) << "the camera looks at the standing page from the front";
  // The first corner of a copy, turned just as the camera is.
  EXPECT_THAT(particles.mesh->Positions()[0], IsNear(turn * Vec3(-1.28f, -1.28f, 0), 1e-3f));
  Vec3 seen = glm::normalize(particles.Object().Position() - camera.Position());
  ASSERT_FALSE(particles.particleSystem->Particles().empty());
  for (const engine::Particle& particle : particles.particleSystem->Particles()) {
    EXPECT_THAT(particle.axis, IsNear(seen, 1e-3f));
  }
}

}  // namespace
}  // namespace BookPlayer
