#include "engine/particles/CanvasParticles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"

#include "support/RenderTest.h"

namespace {

template <class Base>
class WithParticles : public Base {
 protected:
  ParticleSystem& Load(std::string_view fields, std::string_view object = "") {
    this->LoadYaml(fmt::format(R"(
- {{name: Camera, position: [0, 0, -10], components: [Camera: {{size: 5, background: "#000000"}}]}}
- {{name: Source, components: [ParticleSystem: {{autoPlay: false, {}}}], {}}})",
                               fields, object));
    return Base::template Get<ParticleSystem>("Source");
  }
};
using ParticleSystemTest = WithParticles<EngineTest>;
using ParticleDrawingTest = WithParticles<RenderTest>;

TEST_F(ParticleSystemTest, CountsBirthsAndDeaths) {
  const std::pair<const char*, int> afterTwoAndAHalfSeconds[] = {
      {"life: 9, rate: 3", 7},
      {"life: 9, rate: 3, loop: false", 3},
      {"life: 9, rate: 4, delay: 1.9", 2},
      {"life: 9, burst: 5", 15},
      {"life: 9, burst: 5, loop: false", 5},
      {"life: 9, bursts: [{at: 0.25, count: 1}, {at: 0.75, count: 10}]", 23},
      {"life: 0.7, burst: 5", 5},
      {"life: 9, rate: 1000, maxParticles: 20", 20},
      {"life: 9, rate: 3, burst: 5, emitting: false", 0},
      {"life: 9, rate: 3, simulationSpeed: 0.5", 3},
      {"life: 9, rate: 1, prewarm: true", 9},
  };
  for (auto [fields, count] : afterTwoAndAHalfSeconds) {
    ParticleSystem& system = Load(fields);
    system.Play();
    RunFor(2.5f);
    EXPECT_EQ(system.ParticleCount(), count) << fields;
  }
}

// A 4×2 texture over a 4×2 box: only its painted pixel, the second of the top row, gives births,
// and none come while nothing is painted.
TEST_F(ParticleSystemTest, ATextureShapeGivesBirthsOnlyAtItsPaintedPixels) {
  ParticleSystem& system = Load("life: 9, shape: Texture, box: [4, 2, 0], space: Local");
  auto texture = Texture::Create(Image({4, 2}));
  system.shapeTexture = texture;
  system.Emit(5);
  EXPECT_EQ(system.ParticleCount(), 0);

  texture->Edit().At(1, 1) = Color32{255, 0, 0, 255};
  system.Emit(50);
  ASSERT_EQ(system.ParticleCount(), 50);
  for (const Particle& particle : system.Particles()) {
    EXPECT_GE(particle.position.x, -1);
    EXPECT_LE(particle.position.x, 0);
    EXPECT_GE(particle.position.y, 0);
    EXPECT_LE(particle.position.y, 1);
  }
}

// A sprite shape strews particles only over the opaque part of the picture, where its renderer
// stands, at the renderer's size and scale, and mirrored with it.
TEST_F(ParticleSystemTest, ASpriteShapeStrewsParticlesOverThePicturesOpaquePart) {
  LoadYaml(R"(
- {name: Source, position: [-4, 0], components: [ParticleSystem: {autoPlay: false, shape: Sprite, life: 9}]}
- {name: Body, position: [3, 1], scale: 2, components: [SpriteRenderer: {size: [2, 1]}]}
)");
  auto& system = Get<ParticleSystem>("Source");
  // Its left quarter is clear.
  Image picture({8, 4}, {255, 255, 255, 255});
  for (int y = 0; y < 4; ++y) picture.At(0, y) = picture.At(1, y) = {0, 0, 0, 0};
  auto& body = Get<SpriteRenderer>("Body");
  body.SetSprite(Sprite::Create(Texture::Create(picture)));
  system.shapeSprite = &body;
  for (bool flipped : {false, true}) {
    body.SetFlipX(flipped);
    system.Clear();
    system.Emit(200);
    for (const Particle& each : system.Particles()) {
      Vec3 at = system.WorldPositionOf(each);
      // The body covers x 1 to 5 and y 0 to 2; its clear quarter is x 1 to 2, or 4 to 5.
      EXPECT_TRUE(flipped ? at.x >= 1 && at.x <= 4.01f : at.x >= 1.99f && at.x <= 5) << at.x;
      EXPECT_TRUE(at.y >= 0 && at.y <= 2) << at.y;
    }
  }
}

// A sprite cut from the right half of a sheet whose left half is opaque: its own faint pixels give
// births below the cutoff and none above it, and the rest of the sheet never does.
TEST_F(ParticleSystemTest, ASpriteShapeReadsOnlyItsOwnPartOfTheSheetAndTheCutoff) {
  LoadYaml(R"(
- {name: Source, components: [ParticleSystem: {autoPlay: false, shape: Sprite, space: Local}]}
- {name: Body, components: [SpriteRenderer: {size: [1, 1]}]}
)");
  auto& system = Get<ParticleSystem>("Source");
  Image sheet({8, 4}, {255, 255, 255, 100});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) sheet.At(x, y) = {255, 255, 255, 255};
  }
  // Only its top right pixel is faint; the rest of its part is clear.
  for (int y = 0; y < 4; ++y) {
    for (int x = 4; x < 8; ++x) sheet.At(x, y).a = x == 7 && y == 3 ? 100 : 0;
  }
  auto& body = Get<SpriteRenderer>("Body");
  body.SetSprite(Sprite::Create(Texture::Create(sheet), {.rect = {4, 0, 4, 4}}));
  system.shapeSprite = &body;
  for (auto [cutoff, count] : {std::pair{99, 20}, {100, 0}}) {
    system.shapeAlphaCutoff = cutoff;
    system.Clear();
    system.Emit(20);
    ASSERT_EQ(system.ParticleCount(), count) << cutoff;
    // The sprite covers -0.5 to 0.5 each way; its top right pixel is its top right quarter.
    for (const Particle& each : system.Particles()) {
      EXPECT_TRUE(each.position.x >= 0.25f && each.position.x <= 0.5f) << each.position.x;
      EXPECT_TRUE(each.position.y >= 0.25f && each.position.y <= 0.5f) << each.position.y;
    }
  }
}

// Sparks fly up at a shelf: those that reach it end there and say what they hit; the rest fly on.
TEST_F(ParticleSystemTest, ParticlesThatHitAColliderEndThereAndTellOfIt) {
  for (bool collides : {false, true}) {
    ParticleSystem& system =
        Load(fmt::format("life: 9, speed: 2, spread: 0, collides: {}", collides));
    // Neither its own collider nor a trigger on the way stops them.
    system.Object().AddComponent<CircleCollider>()->SetRadius(0.5f);
    auto mist = SceneObject::Create("Mist");
    mist->SetPosition({0, 1, 0});
    mist->AddComponent<BoxCollider>()->SetTrigger(true);
    auto shelf = SceneObject::Create("Shelf");
    shelf->SetPosition({0, 2, 0});
    shelf->AddComponent<BoxCollider>()->SetSize({1, 0.5f});
    std::vector<std::string> hits;
    system.Collided.Add(&system, [&](SceneObject& object) { hits.push_back(object.Name()); });
    system.Emit(2);
    Step(60);
    EXPECT_EQ(system.ParticleCount(), collides ? 0 : 2) << collides;
    using Names = std::vector<std::string>;
    EXPECT_EQ(hits, collides ? Names({"Shelf", "Shelf"}) : Names()) << collides;
  }
}

// Deaths are told where they happen, once each: a life that runs out, not one ended by code.
TEST_F(ParticleSystemTest, TellsWhereEachParticleDiedOfItsAge) {
  ParticleSystem& system = Load("life: 0.5, speed: 2, spread: 0, direction: 0");
  std::vector<Vec3> deaths;
  system.Died.Add(&system, [&](Vec3 place) { deaths.push_back(place); });
  system.Emit(3);
  system.Particles()[0].remainingLife = 0;
  RunFor(1);
  ASSERT_EQ(deaths.size(), 2u);
  EXPECT_NEAR(deaths[0].x, 1, 0.05f) << "two a second for half a second";
  EXPECT_EQ(system.ParticleCount(), 0);
}

// Restricted to one layer, set from code once the system runs, sparks pass through a shelf on
// another and end at the next one that is on it.
TEST_F(ParticleSystemTest, ParticlesHitOnlyTheLayersTheyCollideWith) {
  ParticleSystem& system = Load("life: 9, speed: 2, spread: 0, collides: true");
  for (auto [name, y, layer] :
       {std::tuple{"Low", 1.f, Layers::Default}, {"High", 2.f, Layers::Ground}}) {
    auto shelf = SceneObject::Create(name);
    shelf->SetPosition({0, y, 0});
    shelf->SetLayer(layer);
    shelf->AddComponent<BoxCollider>()->SetSize({1, 0.5f});
  }
  system.collidesWith = LayerMask::Only(Layers::Ground);
  std::vector<std::string> hits;
  system.Collided.Add(&system, [&](SceneObject& object) { hits.push_back(object.Name()); });
  system.Emit(1);
  Step(60);
  EXPECT_EQ(hits, std::vector<std::string>{"High"});
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, MovesInItsSpace) {
  const struct {
    const char *fields, *object;
    Vec2 afterASecond;
  } cases[] = {
      {"speed: 2, spread: 0", "", {0, 2}},
      {"speed: 2, spread: 0", "rotation: 90, scale: [2, 2, 0]", {-4, 0}},
      {"speed: 2, spread: 0, scalesParticles: false, shapeOffset: [1, 0]", "scale: 3", {3, 2}},
      {"velocity: [1, 0], force: [0, 4]", "rotation: 90", {-2, 1}},
      {"gravity: 4", "rotation: 90", {0, -2}},
      {"gravity: 4, space: Local", "rotation: 90, position: [5, 0]", {5, -2}},
      {"gravity: 4, space: Local", "scale: 0", {0, 0}},
      {"speed: 1, spread: 0, drag: 1", "", {0, 0.632f}},
      {"shape: Circle, radius: 3, fromShell: true, direction: 0, spread: 0, speed: 1", "", {4, 0}},
  };
  for (auto [fields, object, expected] : cases) {
    ParticleSystem& system = Load(fmt::format("life: 9, {}", fields), object);
    system.Emit(1);
    Step(60);
    EXPECT_THAT(Vec2(system.WorldPositionOf(system.Particles()[0])), IsNear(expected)) << fields;
  }
}

TEST_F(ParticleSystemTest, StrewsATrailAlongTheWayButNotAcrossAPauseInEmission) {
  ParticleSystem& system = Load("rateOverDistance: 1");
  system.Play();
  for (auto [x, emitting] : {std::pair(50, false), {50, true}, {53, true}}) {
    system.emitting = emitting;
    Get("Source").SetPosition({x, 0, 0});
    Step();
  }
  ASSERT_EQ(system.ParticleCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(system.Particles()[i].position.x, 51 + i, 1e-3f);
}

TEST_F(ParticleSystemTest, SimulatesAheadPausesAndTakesChangesToSingleParticles) {
  ParticleSystem& system = Load("rate: 10, life: 5, shape: Sphere, radius: 2, fromShell: true");
  system.Simulate(2);
  system.Pause();
  RunFor(1);
  ASSERT_EQ(system.ParticleCount(), 20);
  for (Particle& particle : system.Particles()) EXPECT_NEAR(length(particle.position), 2, 1e-3f);

  system.Particles()[0].remainingLife = 0;
  system.Play();
  system.Stop();
  RunFor(1);
  EXPECT_EQ(system.ParticleCount(), 19);
  Get("Source").SetActive(false);
  EXPECT_FALSE(system.HasLife());
}

TEST_F(ParticleSystemTest, EndsOnlyAfterWhatItsDeathsBegot) {
  Ref<ParticleSystem> system =
      Load("loop: false, burst: 2, velocity: [3, 0], onDeath: Pop, whenDone: Destroy",
           "children: [{name: Pop, components: [ParticleSystem: {burst: 4}]}]");
  system->Play();
  RunFor(1.5f);
  ASSERT_TRUE(system);
  auto pops = Get<ParticleSystem>("Pop").Particles();
  ASSERT_EQ(pops.size(), 8);
  EXPECT_NEAR(pops[0].position.x, 3, 0.1f);
  RunFor(1);
  EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, TheCommonOneShotEffectsClearThemselvesAway) {
  UseBuiltContent();
  Load("");
  for (const char* name : {"Confetti", "Puff", "StarBurst"}) {
    Ref<SceneObject> effect = Instantiate(name);
    Step(10);
    EXPECT_GT(effect->GetComponent<ParticleSystem>()->ParticleCount(), 0) << name;
    RunUntil([&] { return !effect; }, 7);
  }
}

TEST_F(ParticleDrawingTest, DrawsSizeAndColourOverLife) {
  for (const char* look : {"sprites: [white]", "mesh: quad", "space: Local"}) {
    Load(fmt::format(R"({}, life: 2, size: 4, color: ["#ffff00"], sizeOverLife: [1, 0],
                        colorOverLife: ["#ffffff", "#00ffff"])",
                     look),
         "position: [2, 0]")
        .Emit(1);
    Step(60);
    // 72 pixels to the unit; the particle spans x from 1 to 3.
    Image frame = Frame();
    EXPECT_THAT(frame.At(640 + 80, 360), IsColor(Color{0.5f, 1, 0})) << look;
    EXPECT_THAT(frame.At(640 + 64, 360), IsColor(Color::Black)) << look;
  }
}

TEST_F(ParticleDrawingTest, TurnsAboutAnAxisOfAnyLengthWithoutStretching) {
  for (Vec3 axis : {Vec3(0, 0, 3), Vec3(0, 0, 1e-9f)}) {
    Load("life: 9, size: 2, color: [\"#ffffff\"]", "position: [2, 0]").Emit(1);
    Particle& particle = Get<ParticleSystem>("Source").Particles()[0];
    particle.rotation = 90;
    particle.axis = axis;
    Step();
    // A square turned by a quarter covers what it did; x from 1 to 3 at 72 pixels to the unit.
    Image frame = Frame();
    EXPECT_THAT(frame.At(640 + 80, 360), IsColor(Color::White)) << axis.z;
    EXPECT_THAT(frame.At(640 + 64, 360), IsColor(Color::Black)) << axis.z;
  }
}

TEST_F(ParticleDrawingTest, ACanvasDrawsItsParticlesInItsPixelsAndOrder) {
  // A yellow spark of 40 pixels at the screen's centre, between a grey ground and a white bar
  // over the right half of the spark; in the world it would lie far off the screen.
  const Color Grey = Color::FromBytes(128, 128, 128);
  for (bool byCanvas : {true, false}) {
    LoadYaml(fmt::format(R"(
- {{name: Camera, position: [0, 0, -10], components: [Camera: {{size: 5, background: "#000000"}}]}}
- name: Canvas
  components: [Canvas]
  children:
  - components: [Image: {{color: "#808080"}}]
  - name: Spark
    components:
    - RectTransform: {{anchor: [0.5, 0.5], size: 40}}
    - ParticleSystem: {{autoPlay: false, space: Local, life: 9, size: 40, color: ["#ffff00"]}}
    - CanvasParticles: {{enabled: {}}}
  - components: [RectTransform: {{anchor: [0.5, 0.5], size: [20, 40], position: [10, 0]}}, Image]
)",
                         byCanvas));
    Get<ParticleSystem>("Spark").Emit(1);
    Step();
    Image frame = Frame();
    EXPECT_THAT(frame.At(630, 360), IsColor(byCanvas ? Color{1, 1, 0} : Grey)) << byCanvas;
    EXPECT_THAT(frame.At(650, 360), IsColor(Color::White)) << byCanvas;
    EXPECT_THAT(frame.At(670, 360), IsColor(Grey)) << byCanvas;
  }
}

}  // namespace
