#include <set>

#include "games/cars/track/TracksGenerator.h"
#include "games/cars/utilities/RandomizeExtensions.h"
#include "games/cars/utilities/Singleton.h"
#include "support/EngineTest.h"

namespace UtilitiesTesting {

using namespace Cars;

class Garage : public Cars::Singleton<Garage> {
  ENGINE_COMPONENT(Garage, Cars::Singleton<Garage>);
};

class UtilitiesTest : public EngineTest {};

TEST_F(UtilitiesTest, AUniqueOrderNeverRepeatsTheGivenOneAndReachesEveryOther) {
  RandomStream random(7);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(TracksGenerator::UniqueRandomArray<int>({1, 2}, random), (std::vector{2, 1}));
  }
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 200; ++i)
    seen.insert(TracksGenerator::UniqueRandomArray<int>({1, 2, 3}, random));
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_FALSE(seen.contains({1, 2, 3}));

  // Nothing else can be drawn from one element, or from elements that are all equal.
  for (std::vector<int> input : {std::vector<int>{}, {4}, {4, 4, 4}}) {
    try {
      TracksGenerator::UniqueRandomArray(input, random);
      ADD_FAILURE() << input.size();
    } catch (const ArgumentError& error) {
      EXPECT_EQ(error.parameter, "input");
      EXPECT_STREQ(error.what(),
                   "Input array must have at least two elements, otherwise the output would be "
                   "the same.");
    }
  }
}

TEST_F(UtilitiesTest, ShufflingKeepsTheElementsAndANewOrderLeavesTheListAlone) {
  std::vector<int> one{9};
  uint64_t before = RandomStream(Random::Stream()).Bits();
  EXPECT_EQ(&RandomizeExtensions::Shuffle(one), &one);
  EXPECT_EQ(one, std::vector{9});
  // It drew nothing.
  EXPECT_EQ(RandomStream(Random::Stream()).Bits(), before);

  std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> copy = items;
  std::vector<int> ordered = RandomizeExtensions::RandomizeOrder(items);
  EXPECT_EQ(items, copy);
  EXPECT_THAT(ordered, testing::UnorderedElementsAreArray(items));
  EXPECT_THAT(RandomizeExtensions::Shuffle(items), testing::UnorderedElementsAreArray(copy));
  EXPECT_NE(items, copy);
}

TEST_F(UtilitiesTest, TheSecondSingletonMakesOneThatSurvivesAndNoneOnceOneIsDestroyed) {
  LoadYaml("[]");
  Ref<Garage> garage = Garage::Instance();
  ASSERT_TRUE(garage);
  EXPECT_EQ(garage->Object().Name(), "~Garage");
  EXPECT_EQ(Garage::Instance(), garage);
  LoadYaml("[]");
  EXPECT_EQ(Garage::Instance(), garage);

  garage->Object().DestroyNow();
  EXPECT_TRUE(Garage::applicationIsQuitting);
  EXPECT_FALSE(Garage::Instance());
  Garage::applicationIsQuitting = false;
}

}  // namespace UtilitiesTesting
