/*
 * Checks a bag that hands out its items in random order, each once before any comes again. The
 * tests draw whole rounds and compare them as sets, then change the items in the middle of a round
 * and look at the log.
 */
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
  // The first draw gives the second item, and no item comes twice running even where one round
  // meets the next.
  EXPECT_THAT(drawn, testing::ElementsAre(2, 1, 2, 1, 2));
  EXPECT_EQ(ShuffleBag<int>().Next(), 0);
}

class ShuffleBagLogTest : public EngineTest {};

TEST_F(ShuffleBagLogTest, AChangeOfItemsStartsANewRoundAndOnlyADebugDrawTellsIt) {
  ShuffleBag<int> bag({1, 2, 3});
  // One draw, so that the insert falls in the middle of a round.
  bag.Next();
  // An item added or taken mid-round: the next draws give every item once again.
  bag.Insert(1, 4);
  std::vector<int> drawn;
  for (int i = 0; i < 4; ++i) drawn.push_back(bag.Next());
  EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3, 4));
  bag.Next();
  EXPECT_TRUE(bag.Remove(4));
  drawn.clear();
  for (int i = 0; i < 3; ++i) drawn.push_back(bag.Next());
  EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3));
  EXPECT_FALSE(bag.Remove(9));
  bag.ResetBag();
  EXPECT_EQ(bag.Count(), 3);
  EXPECT_TRUE(bag.Contains(2));
  EXPECT_EQ(bag.IndexOf(9), -1);

  bag.Next();
  EXPECT_THAT(LogText(), testing::Not(testing::HasSubstr("Autoreset")));
  // Earlier draws passed from round to round without a log line. These two complete the round of
  // three, and as debug draws they write it.
  bag.Next(true);
  bag.Next(true);
  EXPECT_THAT(LogText(), testing::HasSubstr("Autoreset"));
  bag.Clear();
  EXPECT_EQ(bag.Next(), 0);
}

}  // namespace
