#include "engine/audio/Audio.h"
#include "games/jumblo/JumbloTest.h"
#include "games/jumblo/animals/AnimalsSceneController.h"

namespace Jumblo {
namespace {

// Three groups of two, one for each zone: two rounds of three.
constexpr std::string_view Scene = R"(
- name: Circles
  components: [PositionSpawnObjects: {animateCircles: [C1, C2, C3]}]
  children:
    - {name: C1, position: [-5, 3], components: [Animator: {machine: {states: {IdleCircle: {}, Hide: {}}}}]}
    - {name: C2, position: [-5, 0], components: [Animator: {machine: {states: {IdleCircle: {}, Hide: {}}}}]}
    - {name: C3, position: [-5, -3], components: [Animator: {machine: {states: {IdleCircle: {}, Hide: {}}}}]}
- name: Farm
  components:
    - AnimalsSceneController: {stackAnimals: [{animalsContainer: Up}, {animalsContainer: Middle}, {animalsContainer: Down}]}
    - AnimalsSoundController: {randomSourcePlay: Sounds, music: Sounds}
    - ColliderSwitcher: {sideColliders2D: [Zones/Up, Zones/Middle, Zones/Down]}
  children:
    - {name: Sounds, components: [AudioSource]}
    - name: Zones
      children:
        - {name: Up, position: [3, 3], components: [BoxCollider: {enabled: false, size: [6, 2]}]}
        - {name: Middle, position: [3, 0], components: [BoxCollider: {enabled: false, size: [6, 2]}]}
        - {name: Down, position: [3, -3], components: [BoxCollider: {enabled: false, size: [6, 2]}]}
    - name: Up
      children:
        - {name: Bird, position: [1, 3], active: false, components: [SortingGroup, CircleCollider: {radius: 0.5}, AudioSource, DragAnimal: {side: Up, animalsClips: [sounds/pop]}]}
        - {name: Bee, position: [4, 3], active: false, components: [SortingGroup, CircleCollider: {radius: 0.5}, AudioSource, DragAnimal: {side: Up, animalsClips: [sounds/pop]}]}
    - name: Middle
      children:
        - {name: Cow, position: [1, 0], active: false, components: [SortingGroup, CircleCollider: {radius: 0.5}, AudioSource, DragAnimal: {side: Middle, animalsClips: [sounds/chime]}]}
        - {name: Pig, position: [4, 0], active: false, components: [SortingGroup, CircleCollider: {radius: 0.5}, AudioSource, DragAnimal: {side: Middle, animalsClips: [sounds/chime]}]}
    - name: Down
      children:
        - {name: Duck, position: [1, -3], active: false, components: [SortingGroup, CircleCollider: {radius: 0.5}, AudioSource, DragAnimal: {side: Down, animalsClips: [sounds/click]}]}
        - {name: Fish, position: [4, -3], active: false, components: [SortingGroup, CircleCollider: {radius: 0.5}, AudioSource, DragAnimal: {side: Down, animalsClips: [sounds/click]}]}
)";

class AnimalsTest : public JumbloTest {
 protected:
  void SetUp() override {
    UseBuiltContent();
    LoadGame(Scene);
    Audio::Started().Add(this, [this](const AudioClip& clip) { sounds.push_back(clip.Name()); });
    Controller().TakeComponentProperties();
    Controller().PlayScene();
    RunFor(3.2f);  // the preview, the pause after it, and the first animals popping in
  }

  static AnimalsSceneController& Controller() { return Get<AnimalsSceneController>("Farm"); }
  // The animal of that group that waits on a circle.
  static SceneObject& Waiting(std::string_view group) {
    for (SceneObject& animal : Get(fmt::format("Farm/{}", group)).Children()) {
      if (animal.IsActive() && !animal.GetComponent<DragAnimal>()->IsPasted) return animal;
    }
    throw std::runtime_error("nobody waits");
  }

  void TearDown() override { Audio::Started().RemoveAllOf(this); }

  std::vector<std::string> sounds;
};

TEST_F(AnimalsTest, TheZonesStayOnForASecondAnimalWhileTheFirstLands) {
  SceneObject& bird = Waiting("Up");
  SceneObject& cow = Waiting("Middle");
  Vec2 birdStart = ScreenOf(bird.Position()), cowStart = ScreenOf(cow.Position());
  Vec2 birdHome = ScreenOf(Vec3(3, 3, 0)), cowHome = ScreenOf(Vec3(3, 0, 0));
  Press(birdStart, 0);
  Press(cowStart, 1);
  for (int step = 1; step <= 10; ++step) {
    MoveFinger(Lerp(birdStart, birdHome, step / 10.f), 0);
    MoveFinger(Lerp(cowStart, cowHome, step / 10.f), 1);
  }
  Release(birdHome, 0);
  Step();
  EXPECT_TRUE(Get<Collider>("Farm/Zones/Middle").IsEnabled());
  Release(cowHome, 1);
  RunFor(0.5f);
  EXPECT_TRUE(bird.GetComponent<DragAnimal>()->IsPasted);
  EXPECT_TRUE(cow.GetComponent<DragAnimal>()->IsPasted);
  EXPECT_FALSE(Get<Collider>("Farm/Zones/Middle").IsEnabled());
}

TEST_F(AnimalsTest, AWrongPlaceIsSilentAndTheAnimalCanBeDraggedAgain) {
  SceneObject& duck = Waiting("Down");
  Vec3 circle = duck.Position();
  sounds.clear();
  Drag(ScreenOf(circle), ScreenOf(Vec3(3, 3, 0)));
  RunFor(1);
  EXPECT_THAT(sounds, testing::IsEmpty());
  EXPECT_THAT(duck.Position(), IsNear(circle, 0.01f));
  Drag(ScreenOf(circle), ScreenOf(Vec3(3, -3, 0)));
  RunFor(0.5f);
  EXPECT_TRUE(duck.GetComponent<DragAnimal>()->IsPasted);
}

TEST_F(AnimalsTest, ARestartKeepsToOneAnimalCallEveryEightSeconds) {
  Controller().IsOnRestart = true;
  Controller().ResetScene();
  Controller().PlayScene();
  sounds.clear();
  RunFor(16.1f);
  EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(AnimalsTest, TheLastRoundEndsTheGameOnceTwoSecondsAfterItsThirdAnimal) {
  int completed = 0;
  Controller().GameCompleted.Add(this, [&] { ++completed; });
  for (int round = 0; round < 2; ++round) {
    for (auto [group, y] : {std::pair{"Up", 3.f}, {"Middle", 0.f}, {"Down", -3.f}}) {
      SceneObject& animal = Waiting(group);
      Drag(ScreenOf(animal.Position()), ScreenOf(Vec3(3, y, 0)));
      RunFor(0.5f);
    }
  }
  RunFor(1.4f);
  EXPECT_EQ(completed, 0);
  RunFor(0.2f);
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Jumblo
