#include "games/cars/sounds/CarsSounds.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Body.h"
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

}  // namespace
