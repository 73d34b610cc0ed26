/*
 * Covers when a return to the menu marks a rating milestone, and what the rating popup does once
 * it is shown and answered with yes. The milestone rule is run over a table of visits, each with
 * its own statistics and rating manager. The popup tests place the fixture's config, statistics
 * and rating manager in the container before the forms load, then catch the store address through
 * Links::Opened. A local server answers the /generate_204 request, so no outside network is
 * needed.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Links.h"
#include "engine/localization/Localization.h"
#include "games/shapes/FormsFixture.h"
#include "games/shapes/Rating.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

namespace Shapes {
namespace {

class RatingTest : public EngineTest {};

// One return to the menu: the counters saved so far, the conditions of the moment, and the result
// expected from them.
struct Visit {
  // Rows fill these by position: starts goes to Start, the next three to the milestone marks, and
  // rated to Rate.
  int32_t starts, third, eighth, sixteenth, rated;
  bool played, online, requested, shown;
  // The milestone marked, or none.
  std::optional<StatisticKey> marked;
};

TEST_F(RatingTest, EachMilestoneIsMarkedOnceInItsTurn) {
  using enum StatisticKey;
  // In the first row three starts, a game played and a connection mark ThirdRating. The rows after
  // it change one condition at a time, and each change is enough to stop it. Later, 7 starts with
  // the third marked fall short of 8, and 9 starts with the eighth marked fall short of 16; at 20
  // with all three marked, nothing is left.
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
    // Made anew for each row, with the five counters set explicitly, so that the marks of the
    // previous row cannot decide this one.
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
      // Comparing an empty optional with a key is false, so a row without a milestone demands that
      // all three counters stay as they were.
      EXPECT_EQ(statistics.GetValue(key), before + (visit.marked == key ? 1 : 0));
    }
    // What was marked is kept, and a second return to the menu marks nothing more.
    StatisticManager saved;
    // Loading into a second manager shows that the mark was stored, not merely changed in memory.
    saved.Load();
    if (visit.marked) EXPECT_EQ(saved.GetValue(*visit.marked), statistics.GetValue(*visit.marked));
    // In the first row the third is now marked and 3 starts are short of 8, so the same conditions
    // give false.
    EXPECT_FALSE(UpdateRatingStatistic(&statistics, &rating, visit.online));
  }
}

TEST_F(RatingTest, TheStorePageIsInTheAppsLanguage) {
  Config config;
  config.AndroidStoreUrl = "https://store.example/zolt";
  Localization::SetLanguage("de");
  // The language is added to the configured address as a query. Without a config the link is the
  // market address of the app, with no language in it.
  EXPECT_EQ(RatingManager(nullptr, &config).StoreLink(), "https://store.example/zolt?lang=de");
  EXPECT_EQ(RatingManager().StoreLink(), "market://details?id=com.zolt.app");
}

class RatingPopupTest : public FormsFixture {
 protected:
  void SetUp() override {
    UseBuiltContent();
    Application::Launch().server = server.Address();
    server.On("/generate_204", {.status = 204});
    config.AndroidStoreUrl = "zolt-test:store";
    // The tests read the popup's effects straight from these members, so the form has to work on
    // the same objects.
    GameBase::IoC::AddInstance(config);
    GameBase::IoC::AddInstance(statistics);
    GameBase::IoC::AddInstance(rating);
    LoadForms(R"(
      - name: Templates
        active: false
        children:
          - name: Rating
            components:
              - Canvas
              - Shapes.RatingPopup: {request2Text: Question}
              # The yes of the question.
              - Button: {Clicked: [call: Shapes.RatingPopup.OpenStorePage]}
            children: [{name: Question, components: [Text]}]
      - {name: Popups, components: [Shapes.PopupsContainer]}
      - {name: Input, components: [EventSystem]}
    )");
    Links::Opened().Add(this, [&](const std::string& address) { opened.push_back(address); });
  }
  void TearDown() override {
    // Language and platform are shared by the whole process, so they are put back for the tests
    // that follow.
    Localization::SetLanguage("en");
    engine::Device::Info().platform = "Android";
  }

  TestServer server;
  Config config;
  StatisticManager statistics;
  // Declared after the statistics and the config because it is built from pointers to them:
  // members are made in this order and destroyed in reverse.
  RatingManager rating{&statistics, &config};
  std::vector<std::string> opened;
};

TEST_F(RatingPopupTest, AYesCountsTheRatingAndOpensTheStoreInTheAppsLanguage) {
  Localization::SetLanguage("de");
  ASSERT_TRUE(manager->Activate("Rating"));
  // Showing the popup is enough to set both flags, before any answer is given.
  EXPECT_TRUE(rating.WasRatingRequested());
  EXPECT_TRUE(statistics.IsShowedRate);
  EXPECT_THAT(Get<Text>("UI/Rating/Question").GetText(), testing::HasSubstr("Google Play"));
  Get<Button>("UI/Rating").Click();
  // The address need not arrive during the click, so the test waits for it instead of for a fixed
  // time.
  RunUntil([&] { return !opened.empty(); });
  EXPECT_EQ(opened, std::vector<std::string>{"zolt-test:store?lang=de"});
  EXPECT_EQ(statistics.GetValue(StatisticKey::Rate), 1);

  // Elsewhere the question names the other store.
  manager->Deactivate("Rating");
  // The platform is changed while the popup is closed, because the question is expected to be
  // worded afresh when it is activated.
  engine::Device::Info().platform = "iOS";
  ASSERT_TRUE(manager->Activate("Rating"));
  EXPECT_THAT(Get<Text>("UI/Rating/Question").GetText(), testing::HasSubstr("App Store"));
}

}  // namespace
}  // namespace Shapes
