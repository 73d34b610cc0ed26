/*
 * Checks the sea's decorations by letting time pass over one small calm scene and reading
 * positions, pool contents and water heights. The fixture loads the scene, steps it and sets up
 * the bubbles, so a test begins with a still boat and a flat sea. The tests then move the boat or
 * the camera, or touch the water at screen points worked out through the main camera. Two of them
 * load a further scene with a sea of its own. The bubble pool is reached through its class, not
 * through one spawner, so its counts are not tied to the object a test looks at.
 */
#include "engine/render/view/Camera.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/boat/BoatFloat.h"
#include "games/boats/sea/Backdrop.h"
#include "games/boats/sea/WaterBubbles.h"
#include "games/boats/sea/WaterWave.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// A calm sea 100 long, with its touch area, a boat that lets bubbles rise, and the far shore's row
// of tiles.
class SeaDecorTest : public EngineTest {
 protected:
  SeaDecorTest() {
    LoadYaml(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {size: 5}, ColliderRaycaster, TouchTargetDispatcher: {touchMask: [Default, Water]}]
- name: Sea
  components: [SeaSurface: {width: 100, depth: 4, swellHeight: 0, splash: /Splash}]
- {name: Splash, active: false}
- name: SeaTouch
  layer: Water
  position: [0, -3]
  components: [BoxCollider: {trigger: true, size: [40, 4]}, BoatFloat: {water: /Sea}, OnWaterClick: {water: /Sea}]
- name: Boat
  position: [0, -0.5]
  components: [Body: {gravityScale: 0}]
  children:
    - name: Bubbles
      components: [PoolingWaterBubbles: {bubbleTemplate: /Bubble, rectangle: [1, 1], frequency: 10}]
- {name: Bubble, active: false, components: [WaterBubble]}
- name: Shore
  components: [PoolingSew: {templates: [/Tile], count: 3, interval: 50}]
- {name: Tile, position: [0, -200], components: [ObjectView: {width: 30}]}
)");
    Step(2);
    Bubbles().InitializeBubbles();
  }

  static PoolingWaterBubbles& Bubbles() { return Get<PoolingWaterBubbles>("Boat/Bubbles"); }
  // Counts the pool entries that are switched on. The pool's size would not do, since it can hold
  // empty references and bubbles that are switched off.
  static int LiveBubbles() {
    int live = 0;
    for (const auto& bubble : PoolingWaterBubbles::Pool())
      if (bubble && bubble->Object().IsActiveSelf()) ++live;
    return live;
  }
  // Touches are given in screen points, so a place on the sea goes through the main camera first;
  // the depth is dropped.
  static Vec2 Screen(Vec2 world) {
    Vec3 screen = Camera::Main()->WorldToScreen({world, 0});
    return {screen.x, screen.y};
  }
};

TEST_F(SeaDecorTest, AMovingBoatLeavesBubblesThatRiseAndFadeAndAStillOneNone) {
  RunFor(1);
  EXPECT_EQ(LiveBubbles(), 0);

  // Moving 0.05 between checks: one bubble a check.
  for (int i = 0; i < 10; ++i) {
    Get("Boat").SetPosition({i * 0.05f, -0.5f, 0});
    RunFor(0.1f);
  }
  // The first pass sets the boat to x 0, where it already stood, so only nine of the ten passes
  // move it: 0.05, 0.10 and so on up to 0.45. Hence at least 9, not 10.
  EXPECT_GE(LiveBubbles(), 9);
  // They rise to just under the surface, ride it and are gone 3.7 s later at most.
  Ref<WaterBubble> first = PoolingWaterBubbles::Pool().front();
  RunFor(0.6f);
  EXPECT_TRUE(first->IsUp());
  EXPECT_LT(first->Object().Position().y, *Get<SeaSurface>("Sea").GetWaterPeak(0));
  // With the 0.6 s above, even the last bubble has had 4.6 s, longer than the 3.7 s it may live.
  RunFor(4);
  EXPECT_EQ(LiveBubbles(), 0);

  // An area wholly above the water spawns nothing, however it moves.
  for (int i = 0; i < 10; ++i) {
    Get("Boat").SetPosition({i * 0.05f, 2, 0});
    RunFor(0.1f);
  }
  EXPECT_EQ(LiveBubbles(), 0);
}

TEST_F(SeaDecorTest, ABubbleOffTheSeaGoesAtOnceAndThePoolNeverPassesAThousandAndOne) {
  Bubbles().InitializeBubbles();
  Get("Boat").SetPosition({49.8f, -0.5f, 0});
  for (int i = 0; i < 4; ++i) {
    // The boat swings between 49.8 and 49.85, so it keeps moving in steps of 0.05 while it stays
    // beside the sea's end. The first pass repeats the position set above and moves nothing.
    Get("Boat").SetPosition({49.8f + (i % 2) * 0.05f, -0.5f, 0});
    RunFor(0.1f);
  }
  for (const auto& bubble : PoolingWaterBubbles::Pool()) {
    bubble->Object().SetPosition({60, -1, 0});
  }
  RunFor(0.05f);
  EXPECT_EQ(LiveBubbles(), 0);

  // However fast they are asked for, there are never more than 1001.
  LoadYaml(R"(
- name: Sea
  components: [SeaSurface: {width: 100, depth: 4, swellHeight: 0}]
- {name: SeaTouch, components: [BoatFloat: {water: /Sea}]}
- name: Spawner
  position: [0, -1]
  components: [PoolingWaterBubbles: {bubbleTemplate: /Bubble, rectangle: [20, 1], bubbleSpawnRate: 100, sleeping: false}]
- {name: Bubble, active: false, components: [WaterBubble]}
)",
           "Flood");
  Step(2);
  Get<PoolingWaterBubbles>("Spawner").InitializeBubbles();
  RunFor(0.5f);
  // The size counts every entry, live or not. An exact match shows that half a second is enough to
  // fill the pool and that it then stops growing.
  EXPECT_EQ(PoolingWaterBubbles::Pool().size(), 1001u);
}

TEST_F(SeaDecorTest, AWaveSweepsTenLeftInThreeSecondsRestsAndStartsAgain) {
  LoadYaml(R"(
- name: Sea
  components: [SeaSurface: {width: 100, depth: 4, swellHeight: 0}]
- name: Back
  components: [SeaSurface: {width: 100, depth: 4, swellHeight: 0}]
- {name: Wave, position: [0, -100], components: [WaterWave: {distance: -10, duration: 3, interval: 3, width: 2, velocity: 4}]}
- name: Waves
  components: [WavesRandomGeneration: {templates: [/Wave], distance: 30, intervalMinMax: [10, 10], water: /Sea, water2: /Back}]
)",
           "Waves");
  Step(2);
  std::vector<Ref<WaterWave>> front, back;
  for (const Ref<WaterWave>& wave : FindComponents<WaterWave>()) {
    // The null check comes first because a wave may have no water; such a wave goes in neither
    // list.
    if (wave->water && wave->water->Object().Name() == "Sea") front.push_back(wave);
    if (wave->water && wave->water->Object().Name() == "Back") back.push_back(wave);
  }
  ASSERT_FALSE(front.empty());
  // Every wave has a weaker twin on the back water.
  ASSERT_EQ(back.size(), front.size());
  // The twins have half of the template's numbers: width 2 becomes 1 and velocity 4 becomes 2.
  for (const Ref<WaterWave>& twin : back) {
    EXPECT_EQ(twin->width, 1);
    EXPECT_EQ(twin->velocity, 2);
  }
  WaterWave& wave = *front.front();
  // After its first sweep it rests at its start for 3 s.
  RunFor(3.1f);
  // The cycle is 3 s of sweep and 3 s of rest. This reading is taken at about 3.1 s and the next
  // at 5.9 s, both within the rest. At 7.4 s the second sweep is 1.4 s old and has covered about
  // 4.7 of its 10, and at 8.9 s about 9.7, which is why the checks below allow 0.4.
  const float start = wave.Object().Position().x;
  RunFor(2.8f);
  EXPECT_EQ(wave.Object().Position().x, start);
  // Then it sweeps 10 to the left in 3 s, stirring the sea where it goes.
  RunFor(1.5f);
  EXPECT_NEAR(wave.Object().Position().x, start - 5, 0.4f);
  EXPECT_NE(*wave.water->GetWaterPeak(start - 3), wave.water->Level());
  RunFor(1.5f);
  EXPECT_NEAR(wave.Object().Position().x, start - 10, 0.4f);
}

TEST_F(SeaDecorTest, TheShoreRowLeapfrogsTheCameraEitherWay) {
  auto xs = [] {
    // Sorted because a tile that jumps to the other end need not change its place in the list;
    // only the set of positions matters.
    std::vector<float> at;
    for (const auto& tile : Get<PoolingSew>("Shore").Pieces()) at.push_back(tile->Position().x);
    std::sort(at.begin(), at.end());
    return at;
  };
  EXPECT_EQ(xs(), (std::vector<float>{-50, 0, 50}));
  // Just past one interval of 50. The leftmost tile jumps by the whole row, 3 x 50, from -50 to
  // 100, and the camera's return to -1 brings it back.
  Get("Camera").SetPosition({51, 0, -10});
  Step(1);
  EXPECT_EQ(xs(), (std::vector<float>{0, 50, 100}));
  Get("Camera").SetPosition({-1, 0, -10});
  Step(1);
  EXPECT_EQ(xs(), (std::vector<float>{-50, 0, 50}));
}

TEST_F(SeaDecorTest, ATapOnTheSeaMakesAWaveAndASplashAndADragNeither) {
  SeaSurface& sea = Get<SeaSurface>("Sea");
  // The touch area spans y -5 to -1, so -2.5 is on it. The drag runs from 3 to 6 and so crosses x
  // 4, where the water is read next.
  Drag(Screen({3, -2.5f}), Screen({6, -2.5f}), 0.5f);
  RunFor(0.1f);
  EXPECT_NEAR(*sea.GetWaterPeak(4), sea.Level(), 1e-4);
  EXPECT_FALSE(Get("Splash").IsActiveSelf());

  Tap(Screen({4, -2.5f}));
  RunFor(0.1f);
  EXPECT_GT(std::abs(*sea.GetWaterPeak(4) - sea.Level()), 1e-3);
  EXPECT_TRUE(Get("Splash").IsActiveSelf());
  // Above the water line, where the finger was.
  EXPECT_NEAR(Get("Splash").Position().x, 4, 0.05f);
  // The tap was at y -2.5: the splash takes only its x from the finger, and its height from the
  // water level.
  EXPECT_NEAR(Get("Splash").Position().y, sea.Level() + 0.5f, 1e-4);
}

}  // namespace
