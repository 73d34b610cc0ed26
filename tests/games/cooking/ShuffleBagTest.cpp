#include "games/cooking/common/ShuffleBag.h"
#include "support/EngineTest.h"

namespace {

using Cooking::ShuffleBag;
using testing::UnorderedElementsAre;

TEST(ShuffleBagTest, EveryItemComesOnceARound) {
  ShuffleBag<int> bag({1, 2, 3});
  for (int round = 0; round < 20; ++round) {
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(bag.Next());
    EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3)) << round;
  }
}

TEST(ShuffleBagTest, TwoItemsAlternateFromTheSecondAndNoneGivesTheEmptyValue) {
  ShuffleBag<int> two({1, 2});
  std::vector<int> drawn;
  for (int i = 0; i < 5; ++i) drawn.push_back(two.Next());
  EXPECT_THAT(drawn, testing::ElementsAre(2, 1, 2, 1, 2));
  EXPECT_EQ(ShuffleBag<int>().Next(), 0);
}

}  // namespace
