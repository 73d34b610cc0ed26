#include "engine/localization/Localization.h"
#include "games/shapes/Rating.h"
#include "support/EngineTest.h"

namespace Shapes {
namespace {

class RatingTest : public EngineTest {};

struct Visit {
  int32_t starts, third, eighth, sixteenth, rated;
  bool played, online, requested, shown;
  // The milestone marked, or none.
  std::optional<StatisticKey> marked;
};

TEST_F(RatingTest, EachMilestoneIsMarkedOnceInItsTurn) {
  using enum StatisticKey;
  const Visit visits[] = {
      {3, 0, 0, 0, 0, true, true, false, false, ThirdRating},
      {2, 0, 0, 0, 0, true, true, false, false, {}},
      {3, 0, 0, 0, 0, false, true, false, false, {}},
      {3, 0, 0, 0, 0, true, false, false, false, {}},
      {3, 0, 0, 0, 0, true, true, true, false, {}},
      {3, 0, 0, 0, 0, true, true, false, true, {}},
      {9, 0, 0, 0, 1, true, true, false, false, {}},
      {7, 1, 0, 0, 0, true, true, false, false, {}},
      {8, 1, 0, 0, 0, true, true, false, false, EightRating},
      {9, 1, 1, 0, 0, true, true, false, false, {}},
      {16, 1, 1, 0, 0, true, true, false, false, SixteenRating},
      {20, 1, 1, 1, 0, true, true, false, false, {}},
  };
  for (const Visit& visit : visits) {
    SCOPED_TRACE(fmt::format("start {}, marked {} {} {}", visit.starts, visit.third, visit.eighth,
                             visit.sixteenth));
    StatisticManager statistics;
    statistics.SetValue(Start, visit.starts);
    statistics.SetValue(ThirdRating, visit.third);
    statistics.SetValue(EightRating, visit.eighth);
    statistics.SetValue(SixteenRating, visit.sixteenth);
    statistics.SetValue(Rate, visit.rated);
    statistics.IsMiniGameWasRun = visit.played;
    statistics.IsShowedRate = visit.shown;
    RatingManager rating;
    rating.SetWasRatingRequested(visit.requested);

    EXPECT_EQ(UpdateRatingStatistic(&statistics, &rating, visit.online), visit.marked.has_value());
    for (auto [key, before] : {std::pair{ThirdRating, visit.third},
                               {EightRating, visit.eighth},
                               {SixteenRating, visit.sixteenth}}) {
      EXPECT_EQ(statistics.GetValue(key), before + (visit.marked == key ? 1 : 0));
    }
    // What was marked is kept, and a second return to the menu marks nothing more.
    StatisticManager saved;
    saved.Load();
    if (visit.marked) EXPECT_EQ(saved.GetValue(*visit.marked), statistics.GetValue(*visit.marked));
    EXPECT_FALSE(UpdateRatingStatistic(&statistics, &rating, visit.online));
  }
}

TEST_F(RatingTest, TheStorePageIsInTheAppsLanguage) {
  Config config;
  config.AndroidStoreUrl = "https://store.example/zolt";
  Localization::SetLanguage("de");
  EXPECT_EQ(RatingManager(nullptr, &config).StoreLink(), "https://store.example/zolt?lang=de");
  EXPECT_EQ(RatingManager().StoreLink(), "market://details?id=com.zolt.app");
}

}  // namespace
}  // namespace Shapes
