/*
 * Drives the Spellnook helpers through real frames, seeded draws and a local test server, and
 * checks what can be observed from outside. The first fixture loads a timer and a comet with a
 * trail. The random and date-parsing tests need no scene. The server fixture points the
 * application at its own server before the date loader exists; each request then runs frames until
 * the callback answers or 5 s pass.
 */
#include <set>

#include "engine/render/renderers/LineRenderer.h"
#include "games/spellnook/common/Utilities.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

namespace {

using namespace Spellnook;
using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

class SpellnookUtilitiesTest : public EngineTest {
 protected:
  SpellnookUtilitiesTest() {
    LoadYaml(R"(
- name: Timer
  components:
    - RepetitiveDelayedEventInvoke: {invokeOnStart: true, startDelay: 2, invokeDelay: 5}
- name: Comet
- name: Trail
  components:
    - LineRenderer
    - TrailRendererSpaceChanger: {objToFollow: /Comet, myLine: ., limitTrailLength: true}
)");
  }
  static std::vector<Vec3>& Points() { return Get<LineRenderer>("Trail").Points(); }
};

TEST_F(SpellnookUtilitiesTest, ATimerRaisesItsEventAfterItsStartDelayAndThenEveryDelay) {
  auto& timer = Get<RepetitiveDelayedEventInvoke>("Timer");
  std::vector<int> raised;
  // The event comes on a frame, so its time is rounded to the whole second before comparing.
  timer.Event.Add(this, [&] { raised.push_back(static_cast<int>(std::round(Time::Now()))); });
  RunFor(13);
  EXPECT_THAT(raised, ElementsAre(2, 7, 12));
  timer.StopRepetitiveInvoke();
  // This runs on to 19 s, past the 17 s at which the next event would have been due.
  RunFor(6);
  EXPECT_EQ(raised.size(), 3u);
}

TEST_F(SpellnookUtilitiesTest, ATrailKeepsItsNewestPointsAndShrinksAwayAtRest) {
  SceneObject& comet = Get("Comet");
  for (int step = 1; step <= 20; ++step) {
    comet.SetLocalPosition({step * 0.5f, 0, 0});
    Step();
    ASSERT_LE(Points().size(), 10u);
  }
  // Twenty steps of 0.5 end at x = 10; the ten newest points are steps 11 to 20, so the oldest one
  // left, at the front, is 11 * 0.5 = 5.5.
  EXPECT_EQ(Points().front(), Vec3(5.5f, 0, 0));
  EXPECT_EQ(Points().back(), Vec3(10, 0, 0));
  RunFor(1);
  EXPECT_TRUE(Points().empty());
  comet.SetLocalPosition({0, 1, 0});
  Step();
  // A trail that has emptied starts afresh at the new position, with no point left at x = 10 to
  // join it to.
  EXPECT_THAT(Points(), ElementsAre(Vec3(0, 1, 0)));
}

// A round gives each value once; a new round never starts with the value that ended the last, and
// the first draw is never the lowest value.
TEST(SpellnookRandomTest, ARoundGivesEachValueOnceAndNoValueComesTwiceInARow) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    Common::URandom random(3, 5);
    EXPECT_EQ(random.last(), -1);
    std::vector<int> round;
    for (int i = 0; i < 3; ++i) round.push_back(random.Next());
    EXPECT_NE(round[0], 3);
    // After three draws last() holds the second one: it trails the newest draw by one.
    EXPECT_EQ(random.last(), round[1]);
    EXPECT_THAT(std::set<int>(round.begin(), round.end()), testing::ElementsAre(3, 4, 5));
    EXPECT_NE(random.Next(), round[2]);
  }
  // With the bounds reversed both draws give 3, so the rule against repeats does not hold here.
  Common::URandom single(5, 3);
  EXPECT_EQ(single.Next(), 3);
  EXPECT_EQ(single.Next(), 3);
}

TEST(SpellnookDateTest, AnHttpDateIsReadAsUniversalTimeAndDaysCountByTheCalendar) {
  auto at = [](int day, int hour, int minute) {
    return sys_days{2026y / March / day} + hours{hour} + minutes{minute};
  };
  EXPECT_EQ(DateTimeLoader::ParseHttpDate("Mon, 02 Mar 2026 23:59:00 GMT"), at(2, 23, 59));
  for (const char* bad : {"", "yesterday", "Mon, 32 Mar 2026 10:00:00 GMT", "2026-03-02"})
    EXPECT_EQ(DateTimeLoader::ParseHttpDate(bad), std::nullopt) << bad;
  EXPECT_EQ(DateTimeLoader::GetPassedDays(at(2, 23, 59), at(1, 0, 1)), 1);
  // The span is -47 h 58 min, which rounded down would be -2 days; counting calendar dates gives
  // -1.
  EXPECT_EQ(DateTimeLoader::GetPassedDays(at(1, 0, 1), at(2, 23, 59)), -1);
  EXPECT_EQ(DateTimeLoader::GetPassedDays(at(2, 0, 0), at(2, 23, 59)), 0);
}

class SpellnookServerDateTest : public EngineTest {
 protected:
  SpellnookServerDateTest() {
    Application::Launch().server = server.Address();
    LoadYaml("- {name: Clock, components: [DateTimeLoader: {webRequestPath: /time}]}");
  }
  // What the callback was told, or nothing when it was not called.
  std::optional<bool> Request() {
    std::optional<bool> told;
    DateTimeLoader::Instance->RequestCurrentDateTime({this, [&](bool ok) { told = ok; }});
    RunUntil([&] { return told.has_value(); }, 5);
    return told;
  }
  size_t DateRequests() {
    return std::ranges::count(server.Requests(), std::string("/time"), &TestServer::Request::path);
  }

  TestServer server;
};

TEST_F(SpellnookServerDateTest, TheDateIsAskedOnlyOfAServerThatAnswersTheProbe) {
  const auto march2 = sys_days{2026y / March / 2} + hours{23} + minutes{59};
  server.On("/time", {.status = 200, .headers = {{"Date", "Mon, 02 Mar 2026 23:59:00 GMT"}}});
  // A captive portal answers every page, with a date of its own.
  server.On("/generate_204", {.status = 200, .body = "Sign in to the hotel's network"});
  // An empty optional does not equal false, so this also fails if the callback is never called.
  EXPECT_EQ(Request(), false);
  // Only requests for /time are counted, so the probe itself does not show up here.
  EXPECT_EQ(DateRequests(), 0u);
  EXPECT_NE(DateTimeLoader::Instance->CurrentDateTime(), march2);

  server.On("/generate_204", {.status = 204});
  EXPECT_EQ(Request(), true);
  EXPECT_EQ(DateTimeLoader::Instance->CurrentDateTime(), march2);
  EXPECT_THAT(LogText(), HasSubstr("*** Requested time: 2026-03-02 23:59:00 ***"));

  // A reply without a date, or with an error, tells of no date and keeps the last one.
  server.On("/time", {.status = 200});
  EXPECT_EQ(Request(), false);
  // The error reply carries a valid, later date, so the last check would notice if it were taken
  // over.
  server.On("/time", {.status = 500, .headers = {{"Date", "Tue, 03 Mar 2026 08:00:00 GMT"}}});
  EXPECT_EQ(Request(), false);
  EXPECT_EQ(DateTimeLoader::Instance->CurrentDateTime(), march2);
}

}  // namespace
