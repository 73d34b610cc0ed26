#include "games/cars/sounds/CarsSounds.h"

#include <gmock/gmock.h>
#include "engine/audio/Audio.h"
#include "engine/physics/Body.h"

#include <set>

#include "engine/particles/ParticleSystem.h"
#include "games/cars/scenes/ScenesManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// Records the clips that start, by name.
class CarsSoundsTest : public EngineTest {
 protected:
  CarsSoundsTest() {
    UseBuiltContent();
    engine::Audio::Started().Add(this,
                                 [this](const AudioClip& clip) { heard.push_back(clip.Name()); });
  }
  ~CarsSoundsTest() override { engine::Audio::Started().RemoveAllOf(this); }

  // A car of the game's tag, standing in a trigger that holds `component` with its fields.
  void CarIn(std::string_view component, float tilt = 0, std::string_view scene = "City") {
    LoadYaml(fmt::format(R"(
- {{name: Sounds, components: [AudioSource, Cars.SoundsPlayer]}}
- name: Place
  components:
    - BoxCollider: {{trigger: true, size: [200, 4]}}
    - AudioSource: {{clip: cars/sounds/rub, playOnEnable: false}}
    - Vehicles.Sound: {{clip: cars/sounds/bell, clips: [cars/sounds/yippee, cars/sounds/wow]}}
    - {}
- {{name: Car, tag: Car, rotation: {}, components: [Body: {{type: Kinematic}}, BoxCollider: {{size: [1, 0.5]}}]}}
)",
                         component, tilt),
             std::string(scene));
    heard.clear();
  }

  std::vector<std::string> heard;
};

// A place and a car in it, at `x`: the place holds `component` and sounds `clips`.
std::string PlaceWithCar(std::string_view name, float x, std::string_view component,
                         std::string_view clips, float tilt = 0) {
  return fmt::format(R"(
- name: {0}
  position: [{1}, 0]
  components:
    - BoxCollider: {{trigger: true, size: [40, 4]}}
    - Vehicles.Sound: {{clips: [{3}]}}
    - {2}
- {{name: {0}Car, tag: Car, position: [{1}, 0], rotation: {4}, components: [Body: {{type: Kinematic}}, BoxCollider: {{size: [1, 0.5]}}]}}
)",
                     name, x, component, clips, tilt);
}

constexpr std::string_view Player =
    "- {name: Sounds, components: [AudioSource, Cars.SoundsPlayer]}\n";

TEST_F(CarsSoundsTest, TheDriverCheersOnlyWhenTheCarComesInTilted) {
  LoadYaml(std::string(Player) +
           PlaceWithCar("Level", 0, "HeroJoySound", "cars/sounds/bell, cars/sounds/bell", 0) +
           PlaceWithCar("Leaning", 100, "HeroJoySound", "cars/sounds/horn, cars/sounds/horn", 20) +
           PlaceWithCar("Tilted", 200, "HeroJoySound", "cars/sounds/wow, cars/sounds/wow", -25));
  heard.clear();
  Step(3);
  EXPECT_EQ(heard, std::vector<std::string>{"wow"});
}

TEST_F(CarsSoundsTest, ABridgeThumpsItsColumnsOnlyUnderAFastCar) {
  LoadYaml(
      std::string(Player) +
      PlaceWithCar("Slow", 0,
                   "BridgeSounds: {birds: cars/sounds/coo, columnPass: cars/sounds/thump}", "") +
      PlaceWithCar("Fast", 100,
                   "BridgeSounds: {birds: cars/sounds/bell, columnPass: cars/sounds/horn}", ""));
  heard.clear();
  Get<engine::Body>("SlowCar").SetVelocity({24, 0});
  Get<engine::Body>("FastCar").SetVelocity({-26, 0});
  Step(20);
  auto count = [&](const char* clip) { return std::count(heard.begin(), heard.end(), clip); };
  EXPECT_EQ(count("coo"), 1);
  EXPECT_EQ(count("bell"), 1);
  EXPECT_EQ(count("thump"), 0);
  // One thump every quarter of a second at most.
  EXPECT_GE(count("horn"), 1);
  EXPECT_LE(count("horn"), 2);
}

// The loop is heard only between the car's coming in and the end of its fade once it has gone.
TEST_F(CarsSoundsTest, ALoopInATriggerSwellsWhileTheCarIsInAndFallsSilentAfter) {
  CarIn("SoundLoopInTrigger: {transitionDuration: 0.5}");
  auto& source = Get<AudioSource>("Place");
  Step(3);
  EXPECT_TRUE(source.IsEnabled());
  EXPECT_TRUE(source.Loops());
  EXPECT_TRUE(Get<SoundLoopInTrigger>("Place").Rising());

  Get("Car").SetPosition({0, 50, 0});
  Step(3);
  EXPECT_TRUE(source.IsEnabled());
  RunUntil([&] { return !source.IsEnabled(); }, 2);
  EXPECT_FALSE(source.IsEnabled());
  EXPECT_FALSE(Get<SoundLoopInTrigger>("Place").Rising());
}

TEST_F(CarsSoundsTest, TyresHumOnlyInTheTown) {
  for (std::string_view scene : {"City_Xmas", "Garage_Standart", "City"}) {
    CarIn("SoundOnRoad: {_clip: cars/sounds/idle}", 0, scene);
    Step();
    EXPECT_EQ(static_cast<bool>(Get<SoundOnRoad>("Place").Source()), scene == "City") << scene;
  }
}

// The kept car is made on the list and reaches the town later.
TEST_F(CarsSoundsTest, AKeptCarsTyresHumOnceItReachesTheTownAndFallSilentAfter) {
  LoadYaml(R"(
- {name: Hub, components: [ScenesManager]}
- {name: Wheel, components: [SoundOnRoad: {_clip: cars/sounds/idle}]}
)",
           "OutDoorHD");
  Get("Wheel").KeepAcrossScenes();
  Step();
  auto& hum = Get<SoundOnRoad>("Wheel");
  EXPECT_FALSE(hum.Source());
  for (auto [scene, humming] : {std::pair{"City", true}, {"Garage_Standart", false}}) {
    LoadYaml("- {name: Hub, components: [ScenesManager]}\n", scene);
    ScenesManager::OnLoadingDone();
    Step();
    EXPECT_EQ(static_cast<bool>(hum.Source()), humming) << scene;
  }
  EXPECT_FALSE(Get("Wheel").GetComponent<AudioSource>());
}

TEST_F(CarsSoundsTest, TheSharedPlayerTapsWithItsOwnSound) {
  LoadYaml(
      "- {name: Sounds, components: [AudioSource, Cars.SoundsPlayer: {_tapSound: "
      "cars/sounds/colour}]}\n");
  Get<Cars::SoundsPlayer>("Sounds").DefaultTapSound();
  EXPECT_EQ(heard, std::vector<std::string>{"colour"});
}

}  // namespace

namespace {

// What a scene's events call: each plays only what it has, and the penguin only once it speaks.
TEST_F(CarsSoundsTest, CalledSoundsPlayOnlyWhatTheyHave) {
  LoadYaml(R"(
- {name: Sounds, components: [AudioSource, Cars.SoundsPlayer]}
- {name: Button, components: [BtnSound: {clickSound: cars/sounds/tap}]}
- {name: Mute, components: [BtnSound]}
- {name: Voices, components: [SoundWithVolume: {clips: [cars/sounds/wow], volume: 0.5}]}
- {name: Penguin, components: [PenguinSounds: {clips: [cars/sounds/coo]}]}
- {name: Radio, components: [AudioSource, VolumeDown]}
)");
  Step();
  heard.clear();
  Get<BtnSound>("Button").PlayClick();
  Get<BtnSound>("Mute").PlayClick();
  Get<SoundWithVolume>("Voices").PlaySoundClip(1);
  Get<SoundWithVolume>("Voices").PlaySoundClip(-1);
  Get<PenguinSounds>("Penguin").PlaySoundClip(0);
  EXPECT_EQ(heard, std::vector<std::string>{"tap"});

  Get<SoundWithVolume>("Voices").PlaySoundClip(0);
  Get<PenguinSounds>("Penguin").EnableSound();
  Get<PenguinSounds>("Penguin").PlaySoundClip(0);
  Get<PenguinSounds>("Penguin").PlaySoundClip(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"tap", "wow", "coo"}));

  auto& radio = Get<AudioSource>("Radio");
  Get<VolumeDown>("Radio").ChangeVolume();
  EXPECT_FLOAT_EQ(radio.Volume(), 0.4f);
  Get<VolumeDown>("Radio").ResetVolume();
  EXPECT_FLOAT_EQ(radio.Volume(), 1);
}

// The first two rows of a table always play their first clip, the later ones any of theirs.
TEST_F(CarsSoundsTest, ARandomSoundOfTheFirstRowsIsAlwaysTheirFirst) {
  LoadYaml(std::string(Player) + R"(
- name: Voice
  components:
    - SoundRandom:
        _soundSO:
          soundData:
            - {_clips: [cars/sounds/wow, cars/sounds/yippee]}
            - {_clips: [cars/sounds/coo, cars/sounds/hoot]}
            - {_clips: [cars/sounds/bell, cars/sounds/horn, cars/sounds/siren]}
)");
  auto& voice = Get<SoundRandom>("Voice");
  std::set<std::string> kinds[3];
  for (int i = 0; i < 30; ++i) {
    for (int row : {0, 1, 2, 3, -1}) {
      heard.clear();
      voice.PlayRandomClip(row);
      if (row < 0 || row > 2) {
        EXPECT_TRUE(heard.empty()) << row;
      } else {
        ASSERT_EQ(heard.size(), 1u) << row;
        kinds[row].insert(heard[0]);
      }
    }
  }
  EXPECT_EQ(kinds[0], std::set<std::string>{"wow"});
  EXPECT_EQ(kinds[1], std::set<std::string>{"coo"});
  EXPECT_GT(kinds[2].size(), 1u);
}

// By time, the sound comes once a round, `startSoundTime` into it; by count, when the particles
// reach it and again each time they pass the next step.
TEST_F(CarsSoundsTest, ParticlesSoundOnceARoundOrAtEachStepOfTheirCount) {
  LoadYaml(R"(
- name: Sparks
  components:
    - ParticleSystem: {seconds: 0.5, loop: true, rate: 20, life: 0.2}
    - ParticlesSound: {audioClip: [cars/sounds/whoosh], startSoundTime: 0.2}
- name: Bubbles
  components:
    - ParticleSystem: {seconds: 10, loop: false, rate: 0, life: 20}
    - ParticlesSound: {audioClip: [cars/sounds/coo], particlesNeedForPlaySound: 3, particlesCountForNextStep: 2}
- {name: Bare, components: [ParticlesSound]}
)");
  EXPECT_THAT(LogText(), testing::HasSubstr("NO PARTICLE SYSTEM ON GAME OBJECT!"));
  auto& bubbles = Get<ParticleSystem>("Bubbles");
  heard.clear();
  RunFor(0.15f);
  EXPECT_TRUE(heard.empty());
  RunFor(0.1f);
  EXPECT_EQ(heard, std::vector<std::string>{"whoosh"});
  RunFor(0.5f);
  EXPECT_EQ(heard.size(), 1u);
  // The round ends once its last particle is gone, and the next one sounds as well.
  RunFor(0.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"whoosh", "whoosh"}));

  heard.clear();
  std::vector<size_t> sounds;
  for (int count : {2, 3, 3, 4, 5, 6, 7}) {
    bubbles.Emit(count - bubbles.ParticleCount());
    Step();
    sounds.push_back(heard.size());
  }
  EXPECT_EQ(sounds, (std::vector<size_t>{0, 1, 1, 2, 2, 3, 3}));
}

// A car and its two wheels cross the cave's mouth: its bats cry out once, not once a part.
TEST_F(CarsSoundsTest, TheCavesBatsCryOnceForTheWholeCar) {
  LoadYaml(std::string(Player) + R"(
- {template: track/CityCave, name: Piece}
- name: Car
  tag: Car
  layer: Cars
  position: [8, -1.2]
  components: [Body: {type: Kinematic}, BoxCollider: {size: [2.4, 0.6]}]
  children:
    - {name: RearWheel, layer: Cars, position: [-0.9, -0.4], components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.3}]}
    - {name: FrontWheel, layer: Cars, position: [0.9, -0.4], components: [Body: {type: Kinematic}, CircleCollider: {radius: 0.3}]}
)",
           "City_Halloween");
  heard.clear();
  for (Body* body : {&Get<Body>("Car"), &Get<Body>("Car/RearWheel"), &Get<Body>("Car/FrontWheel")})
    body->SetVelocity({6, 0});
  RunFor(2);
  EXPECT_GT(Get("Car").Position().x, 16);
  EXPECT_EQ(std::ranges::count(heard, "bats"), 1);
}

// The garage's trolley thumps against the car, and as much against a part of it that is an object
// of its own, as the digger's drill at its nose, but not against the wall.
TEST_F(CarsSoundsTest, TheTrolleyThumpsAgainstEveryPartOfTheCar) {
  for (const char* hit : {"Car", "Car/Drill", "Wall"}) {
    SCOPED_TRACE(hit);
    LoadYaml(R"(
- name: Trolley
  components:
    - Body: {gravityScale: 0}
    - BoxCollider: {size: [1, 1]}
    - AudioSource: {clip: cars/sounds/thump, playOnEnable: false}
    - SoundOnCollision
- name: Car
  tag: Car
  position: [0, 3]
  components: [Body: {type: Kinematic}, BoxCollider: {size: [2, 0.5]}]
  children:
    - {name: Drill, position: [0, 3], components: [CircleCollider: {radius: 0.4}]}
- {name: Wall, position: [0, 9], components: [BoxCollider: {size: [4, 0.5]}]}
)");
    const float to = Get(hit).Position().y;
    Get<Body>("Trolley").SetPosition({0, to - 1.5f});
    Get<Body>("Trolley").SetVelocity({0, 8});
    heard.clear();
    RunFor(0.5f);
    EXPECT_EQ(std::ranges::count(heard, "thump"), std::string_view(hit) == "Wall" ? 0 : 1);
  }
}

}  // namespace
