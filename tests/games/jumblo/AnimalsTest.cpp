/*
 * Lays out a small animal-sorting scene as text, starts it and plays it with simulated fingers
 * that carry animals from their circles to the zone of their group. The tests look up whichever
 * animal is waiting instead of relying on its index, drag it, and let time run before they check
 * positions, colliders, sounds or the end of the game. Those waits are part of the checks, so they
 * depend on how long the game's animations and pauses last.
 */
#include "games/jumblo/JumbloTest.h"
#include "games/jumblo/animals/AnimalsSceneController.h"

namespace Jumblo {
namespace {

// Three groups, one for each zone, of so many animals each: as many rounds of three.
std::string Farm(int perGroup) {
  // The text stops inside Farm's list of children, so the groups appended below must keep its
  // four-space indent.
  std::string scene = R"(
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
        - {name: Up, position: [3, 3], components: [BoxCollider: {enabled: false, size: [8, 2]}]}
        - {name: Middle, position: [3, 0], components: [BoxCollider: {enabled: false, size: [8, 2]}]}
        - {name: Down, position: [3, -3], components: [BoxCollider: {enabled: false, size: [8, 2]}]}
)";
  // The heights repeat those of the zones above, and the first pair gives the two braced entries
  // their type.
  for (auto [group, y] : {std::pair{"Up", 3}, {"Middle", 0}, {"Down", -3}}) {
    scene += fmt::format("    - name: {}\n      children:\n", group);
    for (int i = 0; i < perGroup; ++i) {
      scene += fmt::format(
          "        - {{name: {0}{1}, position: [{2}, {3}], active: false, components: "
          "[SortingGroup,"
          " CircleCollider: {{radius: 0.4}}, AudioSource, DragAnimal: {{side: {0}, animalsClips:"
          " [sounds/pop]}}]}}\n",
          group, i, 1 + 1.5 * i, y);
    }
  }
  return scene;
}

class AnimalsTest : public JumbloTest {
 protected:
  void SetUp() override { Start(2); }

  // Restarts first, so a test can call it again after SetUp to get a farm of another size.
  void Start(int perGroup) {
    Restart();
    UseBuiltContent();
    PlayGame(Farm(perGroup), "Farm");
    RunFor(3.2f);  // the preview, the pause after it, and the first animals popping in
  }

  static AnimalsSceneController& Controller() { return Get<AnimalsSceneController>("Farm"); }
  // Brings every waiting animal home, and tells how many rounds that took.
  int PlayToTheEnd() {
    int rounds = 0;
    // The cap of ten keeps a game that never finishes from hanging the test. A pass that finds
    // nobody breaks out before the increment, so four animals per group give 4, not 5.
    for (; rounds < 10 && Get("Farm/Up").GetComponentInChildren<DragAnimal>(); ++rounds) {
      bool anyWaiting = false;
      for (auto [group, y] : {std::pair{"Up", 3.f}, {"Middle", 0.f}, {"Down", -3.f}}) {
        SceneObject* animal = FindWaiting(group);
        if (!animal) continue;
        anyWaiting = true;
        Drag(ScreenOf(animal->Position()), ScreenOf(Vec3(3, y, 0)));
        RunFor(0.5f);
      }
      if (!anyWaiting) break;
      // Together with the wait after the last drag, this leaves a full second before the next
      // search.
      RunFor(0.5f);
    }
    return rounds;
  }

  // Stricter than Waiting: the collider must be enabled too, so an animal that can't be grabbed
  // yet is passed over. Null means the group has nobody ready, which ends the play loop when it
  // holds for all three.
  static SceneObject* FindWaiting(std::string_view group) {
    for (SceneObject& animal : Get(fmt::format("Farm/{}", group)).Children()) {
      auto drag = animal.GetComponent<DragAnimal>();
      if (animal.IsActive() && !drag->IsPasted && animal.GetComponent<Collider>()->IsEnabled()) {
        return &animal;
      }
    }
    return nullptr;
  }

  // The animal of that group that waits on a circle.
  static SceneObject& Waiting(std::string_view group) {
    for (SceneObject& animal : Get(fmt::format("Farm/{}", group)).Children()) {
      if (animal.IsActive() && !animal.GetComponent<DragAnimal>()->IsPasted) return animal;
    }
    throw std::runtime_error("nobody waits");
  }
};

TEST_F(AnimalsTest, TheZonesStayOnForASecondAnimalWhileTheFirstLands) {
  SceneObject& bird = Waiting("Up");
  SceneObject& cow = Waiting("Middle");
  // Both starts are read before the carry, because the animals move with the fingers.
  Vec2 birdStart = ScreenOf(bird.Position()), cowStart = ScreenOf(cow.Position());
  Vec2 birdHome = ScreenOf(Vec3(3, 3, 0)), cowHome = ScreenOf(Vec3(3, 0, 0));
  CarryTwo(birdStart, birdHome, cowStart, cowHome);
  Release(birdHome, 0);
  // The first release has to be handled while the second finger is still down, as this is when the
  // zones could go off too early.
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
  // (3, 3) is the middle of Up, a zone that doesn't belong to a Down animal.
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
  // Marks at 8 and 16 seconds fall within 16.1, hence two calls. A timer surviving from the first
  // start would add more.
  RunFor(16.1f);
  EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(AnimalsTest, EachAnimalOfAGroupGivesARoundAndTheLastEndsTheGameOnce) {
  for (int perGroup : {2, 4}) {
    Start(perGroup);
    int completed = 0;
    Controller().GameCompleted.Add(this, [&] { ++completed; });
    EXPECT_EQ(PlayToTheEnd(), perGroup);
    // PlayToTheEnd returns one second after the last drag, so the end must come between 1.4 and
    // 2.6 seconds after that drag.
    RunFor(0.4f);
    EXPECT_EQ(completed, 0);
    RunFor(1.2f);
    EXPECT_EQ(completed, 1) << perGroup << " in a group";
  }
}

}  // namespace
}  // namespace Jumblo
