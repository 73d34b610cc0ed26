/*
 * Checks the cars' small helpers: random orders, the singleton base and the snapshot of a
 * transform. The random tests use a seeded stream or look at a copy of the shared one, while the
 * singleton test changes a static flag that it has to put back at its end.
 */
#include <set>

#include "games/cars/track/TracksGenerator.h"
#include "games/cars/ui/CloneTransform.h"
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
    // Two elements have a single other order, so the result is known whatever is drawn.
    EXPECT_EQ(TracksGenerator::UniqueRandomArray<int>({1, 2}, random), (std::vector{2, 1}));
  }
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 200; ++i)
    seen.insert(TracksGenerator::UniqueRandomArray<int>({1, 2, 3}, random));
  // Three elements have 3! = 6 orders, less the given one.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_FALSE(seen.contains({1, 2, 3}));

  // Nothing else can be drawn from one element, or from elements that are all equal.
  for (std::vector<int> input : {std::vector<int>{}, {4}, {4, 4, 4}}) {
    try {
      TracksGenerator::UniqueRandomArray(input, random);
      // Reached only if nothing was thrown; it names the size of the input that got through.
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
  // The bits are drawn from a copy, so looking at the shared stream does not move it on.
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
  // Shuffle works in place, so the earlier copy is what the result is compared with.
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
  // Loading another scene leaves the same instance alive.
  EXPECT_EQ(Garage::Instance(), garage);

  garage->Object().DestroyNow();
  EXPECT_TRUE(Garage::applicationIsQuitting);
  EXPECT_FALSE(Garage::Instance());
  // The flag is static and would keep later calls in this process from making an instance.
  Garage::applicationIsQuitting = false;
}

// A seat under a turned, shrunk car, taken out of it and thrown about, comes back to the place
// and the turn it had in the world and to its own scale once it sits in the car again.
TEST_F(UtilitiesTest, ASnapshotPutsAnObjectBackWhereItStoodInTheWorld) {
  LoadYaml(R"(
- name: Car
  position: [3, 1]
  rotation: [0, 0, 30]
  scale: 0.5
  children: [{name: Seat, position: [1, 2], rotation: [0, 0, 10], scale: [2, 3, 1]}]
)");
  SceneObject& seat = Get("Car/Seat");
  const Vec3 place = seat.Position();
  const Quat turn = seat.Rotation();
  const CloneTransform snapshot(seat);

  seat.SetParent({}, Keep::World);
  seat.SetPosition({-7, 4, 0});
  seat.SetRotation(Quat(Vec3(0, 0, glm::radians(120.0f))));
  seat.SetLocalScale(Vec3(1));
  // Keeping the world pose here leaves the seat misplaced under the car, so that Reset has to do
  // all the work.
  seat.SetParent(&Get("Car"), Keep::World);
  snapshot.Reset(seat);

  EXPECT_NEAR(glm::distance(seat.Position(), place), 0, 1e-4f);
  // A quaternion and its negative are the same turn, so the sign of the dot product is dropped.
  EXPECT_NEAR(std::abs(glm::dot(seat.Rotation(), turn)), 1, 1e-5f);
  EXPECT_EQ(seat.LocalScale(), Vec3(2, 3, 1));
  EXPECT_NEAR(glm::distance(seat.LocalPosition(), Vec3(1, 2, 0)), 0, 1e-4f);
}

}  // namespace UtilitiesTesting
