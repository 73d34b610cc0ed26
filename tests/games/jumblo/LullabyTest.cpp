/*
 * Plays a bedtime game with simulated touches and time: covering the animal, putting out the lamp,
 * sending sheep along their paths and tapping one. The fixture builds the scene from YAML, then
 * starts its controller and runs a frame, so a test begins with the animal uncovered and the lamp
 * on. Tests turn world positions into screen points, touch there, run the clock and read the
 * result from the components.
 */
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/jumblo/JumbloTest.h"
#include "games/jumblo/lullaby/Lullaby.h"
#include "games/jumblo/lullaby/Sheep.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Jumblo {
namespace {

// Both pools name their sheep One and Two, so a test has to give the full path. Dark starts with
// alpha 0, and the lamp test measures the dimming from there.
constexpr std::string_view LullabyScene = R"(
- {name: Glow, active: false}
- {name: Dark, components: [SpriteRenderer: {color: [0, 0, 0, 0]}]}
- {name: Effects, components: [LullabySceneEffects: {rearParticles: /Glow, blackOut: /Dark}]}
- name: Sounds
  components: [LullabySoundsController: {mainSound: Main, sleepSound: Sleep, lampSound: Lamp, takeCover: Cover}]
  children: [{name: Main, components: [AudioSource]}, {name: Sleep, components: [AudioSource]}, {name: Lamp, components: [AudioSource]}, {name: Cover, components: [AudioSource]}]
- name: Hand
  components: [SpriteRenderer, Animator: {machine: {parameters: {press: trigger}, states: {Up: {}}}}, LullabyTutorial: {finger: ., fingerSprite: ., sheep: /Sheep/One, fingerAnimator: .}]
- name: Sheep
  components: [SheepsPool: {paths: [[7, 2], [0, 3], [-7, 2]], sheepController: [One, Two], timeTween: 8}]
  children:
    - {name: One, position: [7, 0], scale: 0.1, components: [SpriteRenderer, CircleCollider: {enabled: false, radius: 0.8}, SheepController]}
    - {name: Two, position: [7, 0], scale: 0.1, components: [SpriteRenderer, CircleCollider: {enabled: false, radius: 0.8}, SheepController]}
- name: MenuSheep
  position: [0, -10]
  components: [SheepsPool: {isMenu: true, paths: [[3, 0], [0, 1], [-3, 0]], sheepController: [One, Two], timeTween: 6}]
  children:
    - {name: One, scale: 0.1, components: [SpriteRenderer, SheepController: {isMenu: true}]}
    - {name: Two, scale: 0.1, components: [SpriteRenderer, SheepController: {isMenu: true}]}
- name: Room
  components: [LullabyController: {animalAnimator: Bed, sleepAnimal: Bed, lightsOff: Lamp}]
  children:
    - name: Bed
      position: [-2, -2]
      components:
        - BoxCollider: {size: [5, 3]}
        - SleepAnimal: {bedCollider: .}
        - Animator: {machine: {parameters: {Cover: trigger, Sleep: trigger}, states: {Awake: {}}}}
    - name: Lamp
      position: [5, -2]
      components: [BoxCollider: {size: 2}, LightsOff: {lightOn: .}, SpriteRenderer]
)";

class LullabyTest : public JumbloTest {
 protected:
  void SetUp() override {
    LoadGame(LullabyScene);
    Controller().TakeComponentProperties();
    Controller().PlayScene();
    Step();
  }

  static LullabyController& Controller() { return Get<LullabyController>("Room"); }
};

TEST_F(LullabyTest, OnlyAnUpwardPullCoversTheAnimal) {
  Vec2 bed = ScreenOf(Vec3(-2, -2, 0));
  // The downward pull has to come first, while IsCovered is still false; after a successful pull
  // the check could not show that this one did nothing.
  Drag(bed, bed - Vec2(0, 200));
  EXPECT_FALSE(Controller().IsCovered);
  Drag(bed, bed + Vec2(0, 200));
  EXPECT_TRUE(Controller().IsCovered);
  EXPECT_FALSE(Get<Collider>("Room/Bed").IsEnabled());
}

TEST_F(LullabyTest, TheLampDimsTheRoomInThreeSeconds) {
  Tap(ScreenOf(Vec3(5, -2, 0)));
  EXPECT_TRUE(Controller().IsLightOff);
  RunFor(1.5f);
  float half = Get<SpriteRenderer>("Dark").Alpha();
  RunFor(1.6f);
  // Halfway to 0.4 a linear fade would stand at 0.2. The wide band accepts an eased fade too, but
  // not a jump to either end. The two runs add up to 3.1 s, just past the end.
  EXPECT_GT(half, 0.05f);
  EXPECT_LT(half, 0.35f);
  EXPECT_NEAR(Get<SpriteRenderer>("Dark").Alpha(), 0.4f, 0.001f);
}

TEST_F(LullabyTest, SheepSetOffOneAfterAnotherInTheGameAndSoonerOnTheMenu) {
  struct Case {
    std::string pool;
    float first, gap;
  };
  for (const Case& test : std::vector<Case>{{"Sheep", 1, 3}, {"MenuSheep", 0, 2}}) {
    Get<SheepsPool>(test.pool).ShowSheeps();
    float start = 0;
    for (auto [sheep, at] : {std::pair{"One", test.first}, {"Two", test.first + test.gap}}) {
      std::string path = test.pool + "/" + sheep;
      // In the pool Sheep, One is due at 1 s and Two at 4 s. The clock stops at 0.9 and 1.3 s;
      // start is then 1.3, so 2.6 s more lead to 3.9 and the next run to 4.3 s. A sheep is seen at
      // its waiting scale just before its turn and grown just after it.
      RunFor(at - start - 0.1f);
      EXPECT_NEAR(Get(path).LocalScale().x, 0.1f, 0.01f) << path;
      RunFor(0.4f);
      EXPECT_GT(Get(path).LocalScale().x, 0.15f) << path;
      start = at + 0.3f;
    }
  }
}

TEST_F(LullabyTest, TappingASheepPassesTheTutorial) {
  Get<SheepsPool>("Sheep").ShowSheeps();
  // One set off at 1 s and is under way, while Two waits until 4 s. The scene leaves One's
  // collider off, so it must have been turned on by now for the tap to hit.
  RunFor(3);
  Tap(ScreenOf(Get("Sheep/One").Position()));
  EXPECT_TRUE(UserPreferences::Instance()->GetTutorialPass("Test"));
  EXPECT_TRUE(Get<LullabyTutorial>("Hand").isPassSheep);
}

}  // namespace
}  // namespace Jumblo
