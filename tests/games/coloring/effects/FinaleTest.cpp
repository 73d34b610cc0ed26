/*
 * Checks the parts of the closing effects: where balloons are placed across the screen, when they
 * burst, how they get their size, and how sparkles change their emission and start times.
 * Placement and waits are random, so the tests check bounds that hold for whatever is drawn
 * instead of fixed places. The scene wires the components together by named calls, so a burst or a
 * new size is read from the object that the call changes.
 */
#include "games/coloring/effects/Balloons.h"
#include "games/coloring/effects/Sparkles.h"
#include "support/EngineTest.h"

using namespace Coloring;

namespace {

class FinaleTest : public EngineTest {
 protected:
  FinaleTest() {
    // Twenty units across, from -10 to 10.
    Screen::Resize({1000, 500});
    // With the offsets, items lie between -10 + 1 = -9 and 10 - 1 = 9, and the gaps run from 2 to
    // 2 * 1.5 = 3. A row's first item is at most one widest gap from the left bound, at -6.
    LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera: {size: 5}]}
- name: Row
  position: [0, -6, 0]
  components:
    - SequentialByScreenWidthPositionsConfigurator: {leftOffset: 1, rightOffset: -1, itemsOffset: 2, itemsOffsetRangeMultiplier: 1.5}
- name: Balloon
  components:
    - MinMaxValueRandomizer: {minValue: 2, maxValue: 3}
    - BalloonSkin
    - BalloonExploder: {randomizer: ., explosion: [{target: /Bursts, call: ConfigurePosition, with: /Bursts}]}
- {name: Bursts, components: [ConfigurePositionByDistance: {beginPosition: [1, 0], distancePosition: [1, 0]}]}
- name: Sizes
  components:
    - RandomFloatNumbersDispatcher:
        pool: {type: PoolFloatNumbersData, floatsArray: [10, 20, 30, 40, 50]}
        StartArrayNumber: 2
        randomInvoked: [{target: /Balloon, call: BalloonSkin.SetSize}]
)");
  }
  static SequentialByScreenWidthPositionsConfigurator& Row() {
    return Get<SequentialByScreenWidthPositionsConfigurator>("Row");
  }
  // Each burst moves this object one unit further from x = 1, so its x is the number of bursts so
  // far.
  static int Bursts() { return static_cast<int>(Get("Bursts").Position().x); }
};

TEST_F(FinaleTest, BalloonsGoLeftToRightInRowsOfFourWithGapsBetweenTheBounds) {
  Row().Init();
  for (int round = 0; round < 20; ++round) {
    float last = 0;
    for (int item = 0; item < 8; ++item) {
      float x = Row().GetNewPosition();
      // A row ends after four items even with room to spare: the fourth is at most at -6 + 3 * 3 =
      // 3, well short of 9.
      if (item % 4 == 0) {
        EXPECT_GE(x, -9) << item;
        EXPECT_LE(x, -6) << item;
      } else {
        EXPECT_GE(x - last, 2) << item;
        EXPECT_LE(x - last, 3) << item;
        EXPECT_LT(x, 9) << item;
      }
      last = x;
    }
  }
  // Each item goes to the row's own height.
  Ref<SceneObject> item = &Get("Balloon");
  Row().ConfigurePosition(item);
  EXPECT_EQ(item->Position().y, -6);
}

TEST_F(FinaleTest, ARowStartsAgainAtTheRightBoundAndAfterADisposeButNotAfterAnInit) {
  Row().Init();
  Row().GetNewPosition();
  Row().GetNewPosition();
  Row().Init();
  // A third item of the same row is at least at -9 + 2 + 2 = -5, while a new row would begin at -6
  // or below. That tells a row going on from one begun again.
  EXPECT_GT(Row().GetNewPosition(), -6);
  Row().Dispose();
  Row().Init();
  EXPECT_LE(Row().GetNewPosition(), -6);

  // On a screen six units across, from -2 to 2 within the offsets, a gap that would pass the right
  // bound starts a row instead.
  Screen::Resize({300, 500});
  Row().Dispose();
  Row().Init();
  int starts = 0;
  for (int item = 0; item < 30; ++item) {
    float x = Row().GetNewPosition();
    EXPECT_LT(x, 2) << item;
    // A row's first item is at most at -2 + 3 = 1, so every start is counted.
    starts += x <= 1;
  }
  // A second item is at least at 0 and a third would be at least at 2, the bound itself. A row
  // therefore holds two items at most, and thirty items need fifteen starts or more.
  EXPECT_GE(starts, 15);
}

TEST_F(FinaleTest, ABalloonBurstsOnceForEachWaitUnlessItIsDisabledMeanwhile) {
  auto& exploder = Get<BalloonExploder>("Balloon");
  exploder.DelayExplosion();
  // A second call does not replace the first: both waits run side by side and each ends in a
  // burst.
  exploder.DelayExplosion();
  // The test counts on a wait of 2 seconds, the low end of the randomizer's range.
  RunFor(1.9f);
  EXPECT_EQ(Bursts(), 0);
  RunFor(0.2f);
  EXPECT_EQ(Bursts(), 2);

  exploder.DelayExplosion();
  RunFor(1);
  // Disabling drops the wait that is running, and enabling does not take it up again; three more
  // seconds would be enough to show it.
  Get("Balloon").SetActive(false);
  Get("Balloon").SetActive(true);
  RunFor(3);
  EXPECT_EQ(Bursts(), 2);
  exploder.DelayExplosion();
  RunFor(2.1f);
  EXPECT_EQ(Bursts(), 3);
}

TEST_F(FinaleTest, ASizeComesFromThePoolFromItsFirstUsablePlaceOn) {
  std::set<float> sizes;
  // Places 2 to 4 hold 30, 40 and 50. With even draws, sixty of them miss one of the three less
  // than once in a billion runs.
  for (int i = 0; i < 60; ++i) {
    Get<RandomFloatNumbersDispatcher>("Sizes").SetRandomNumber();
    sizes.insert(Get("Balloon").LocalScale().x);
  }
  EXPECT_EQ(sizes, (std::set<float>{30, 40, 50}));
}

TEST_F(FinaleTest, SparklesChangeTheirRatesAndPutThemBackAndStartInTurn) {
  LoadYaml(R"(
- {name: A, components: [ParticleSystem: {rate: 2, rateOverDistance: 3}]}
- {name: B, components: [ParticleSystem: {rate: 4, rateOverDistance: 5}]}
- {name: C, components: [ParticleSystem]}
- {name: D, components: [ParticleSystem]}
- name: Switches
  components:
    - BlinksParticleEmissionChanger: {emissionsValue: 9, currentParticles: [/A, /B]}
    - ParticleEmissionChanger: {emissionValue: 12}
    - ParticleStartDelayChanger: {particleSystems: [/A, /B, /C, /D], durationDelay: 0.2}
)");
  auto& a = Get<ParticleSystem>("A");
  auto& b = Get<ParticleSystem>("B");
  auto& blinks = Get<BlinksParticleEmissionChanger>("Switches");
  blinks.ChangeEmissions();
  EXPECT_EQ(a.rateOverDistance, 9);
  EXPECT_EQ(b.rateOverDistance, 9);
  // Each system gets back its own rate, so the changer has to remember one value for each.
  blinks.ResetEmissions();
  EXPECT_EQ(a.rateOverDistance, 3);
  EXPECT_EQ(b.rateOverDistance, 5);

  auto& rate = Get<ParticleEmissionChanger>("Switches");
  // This changer has no system in the scene, so it must be given one before its emissions are
  // switched. It sets the rate over time, unlike the one above, which sets the rate over distance.
  rate.CacheParticleSystem(&b);
  rate.EnableEmissions();
  EXPECT_EQ(b.rate, 12);
  rate.DisableEmissions();
  EXPECT_EQ(b.rate, 4);

  auto& delays = Get<ParticleStartDelayChanger>("Switches");
  delays.SetDurationDelay();
  std::vector<float> got;
  for (const char* name : {"A", "B", "C", "D"}) got.push_back(Get<ParticleSystem>(name).delay);
  // Each delay is the place in the list times 0.2, so D waits 3 * 0.2 = 0.6.
  EXPECT_THAT(got, testing::ElementsAre(0, testing::FloatEq(0.2f), testing::FloatEq(0.4f),
                                        testing::FloatEq(0.6f)));
}

}  // namespace
