/*
 * Tests who gets the welcome banner and which page it opens on, how a deep link brings it back,
 * and how link payloads are parsed. The banner is built from YAML by Open, which counts its two
 * outcomes: a request to show its screen, or a report that watching is done. User preferences and
 * the static deep link flag decide between them, so they are set before ShowBanner is called.
 */
#include "engine/device/Links.h"
#include "shell/parents/AlternativeIcons.h"
#include "shell/parents/DeepLinkData.h"
#include "shell/parents/WelcomeBanner.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

namespace {

using Common::WelcomeBanner;

class WelcomeTest : public EngineTest {
 protected:
  void Open() {
    LoadYaml(R"(
- name: Banner
  components:
    - RectTransform
    - CanvasGroup
    - WelcomeBanner: {content: ., fadeScreen: ., firstScreen: First, secondScreen: Second, dotsObjects: Dots, nextButton: Next, doneButton: Done}
  children:
    - {name: First}
    - {name: Second}
    - {name: Dots}
    - {name: Next}
    - {name: Done}
)");
    // Lets the banner run its first frame before counting starts, so that anything it signals
    // while starting up is left out.
    Step();
    shown = done = 0;
    // The signal outlives a single banner, so a second Open in one test would otherwise count each
    // showing twice. OnDoneWatching belongs to the new banner and needs no such removal.
    Signals::Get<ShowScreenSignal>().RemoveListenersOf(&_listener);
    WelcomeBanner& banner = Get<WelcomeBanner>("Banner");
    banner.OnDoneWatching.Add(&_listener, [this] { ++done; });
    Signals::Get<ShowScreenSignal>().AddListener(&_listener, [this] { ++shown; });
  }
  // Reads the child's own flag, so the state of the banner above it does not affect the answer.
  static bool Active(std::string_view name) {
    return Get("Banner/" + std::string(name)).IsActiveSelf();
  }
  int shown = 0, done = 0;

 private:
  Owner _listener;
};

TEST_F(WelcomeTest, OnlyAChildFromTheOlderAppIsWelcomedAndAnOldAccountGetsTheSecondPage) {
  struct Case {
    bool updated;
    std::string email;
    bool bannerSeen;
    int shown;
    bool first, second, next;
  };
  // Without the update nothing is shown. An updated user with no email gets the first page alone,
  // closed by Done; with an email, Next leads on from it. Once the banner has been seen, the same
  // account starts on the second page.
  for (const Case& c : std::initializer_list<Case>{
           {false, "ann@example.org", false, 0, false, false, false},
           {true, "", false, 1, true, false, false},
           {true, "ann@example.org", false, 1, true, false, true},
           {true, "ann@example.org", true, 1, false, true, false},
       }) {
    // Each row needs a fresh run, and the preferences are fetched again after it rather than kept
    // from the previous row.
    Restart();
    UserPreferences& prefs = *UserPreferences::Instance();
    prefs.SetUserUpdatedFromBrio(c.updated);
    prefs.SetUserEmail(c.email);
    prefs.SetIsShowedWelcomeBanner(c.bannerSeen);
    Open();
    Get<WelcomeBanner>("Banner").ShowBanner();
    EXPECT_EQ(shown, c.shown) << c.updated << c.email << c.bannerSeen;
    // A banner that stays hidden must still report that it is done, so exactly one of the two
    // counters reaches 1.
    EXPECT_EQ(done, 1 - c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(Active("First"), c.first);
    EXPECT_EQ(Active("Second"), c.second);
    EXPECT_EQ(Active("Next"), c.next);
    EXPECT_EQ(Active("Done"), !c.next);
  }
}

TEST_F(WelcomeTest, TheWelcomeLinkAsksOnceMoreAndOnlyThatExactAddressDoes) {
  UserPreferences& prefs = *UserPreferences::Instance();
  // With both banners marked as seen, the link is the only thing left that can ask for a showing.
  prefs.SetUserUpdatedFromBrio(true);
  prefs.SetIsShowedWelcomeBanner(true);
  prefs.SetIsShowedWelcomeBannerSecond(true);
  // Set before the component loads, as the address the app was launched with. Its trailing slash
  // is enough to have it refused, as are the capitals in the next one.
  Links::LaunchAddress() = "zadudurevuvu://rizidizoviror/";
  LoadYaml("- {name: Links, components: [Vezododod.DeepLink.ProcessDeepLink]}");
  EXPECT_FALSE(UserPreferences::MustShowByDeepLink);
  Links::DeepLinkActivated()("ZADUDUREVUVU://rizidizoviror");
  EXPECT_FALSE(UserPreferences::MustShowByDeepLink);
  Links::DeepLinkActivated()("zadudurevuvu://rizidizoviror");
  EXPECT_TRUE(UserPreferences::MustShowByDeepLink);

  Open();
  Get<WelcomeBanner>("Banner").ShowBanner();
  EXPECT_EQ(shown, 1);
  // Finishing the banner clears the request, so the ShowBanner after it leaves the count at 1.
  Get<WelcomeBanner>("Banner").DoneWatching();
  EXPECT_FALSE(UserPreferences::MustShowByDeepLink);
  Get<WelcomeBanner>("Banner").ShowBanner();
  EXPECT_EQ(shown, 1);
  // The launch address is static and would otherwise reach the tests that run later in this
  // process.
  Links::LaunchAddress().clear();
}

TEST_F(WelcomeTest, ALinksPayloadIsReadByTheKeysOfItsSenders) {
  using namespace VezodOdod::DeepLink::Data;
  auto attribution = FromJson<AttributionData>(Json::Parse(R"({
    "status": 1, "error": 0,
    "deepLink": {"af_sub1": 7, "af_sub5": {"a": 1}, "click_http_referrer": null,
                 "click_event": {"link": "https://zolt.example/l", "deep_link_value": "farm",
                                 "af_ios_store_cpp": "x"},
                 "deep_link_value": "farm", "campaign": "spring", "match_type": "probabilistic",
                 "media_source": "mail", "campaign_id": 42, "is_deferred": true}})"));
  EXPECT_EQ(attribution.status, 1);
  const DeepLinkData& link = attribution.deepLink;
  // Compared as Json because this field keeps whatever type the sender used: a number here, an
  // object in af_sub5.
  EXPECT_EQ(link.af_sub1, Json(7));
  EXPECT_EQ(link.af_sub5["a"], Json(1));
  EXPECT_EQ(link.click_event.link, "https://zolt.example/l");
  EXPECT_EQ(link.click_event.af_ios_store_cpp, "x");
  // String literals are lvalues, so std::tie can bind to them and compare three fields at once.
  EXPECT_EQ(std::tie(link.deep_link_value, link.campaign, link.media_source),
            std::tie("farm", "spring", "mail"));
  EXPECT_EQ(link.match_type, Json("probabilistic"));
  EXPECT_EQ(link.campaign_id, Json(42));
  EXPECT_TRUE(link.is_deferred);

  auto landing = FromJson<VelmoData>(
      Json::Parse(R"({"pid": "p", "landing_name": "farm", "type": "t", "Vjwt": "token"})"));
  EXPECT_EQ(std::tie(landing.pid, landing.landing_name, landing.type, landing.Vjwt),
            std::tie("p", "farm", "t", "token"));

  using Vezododod::DeepLink::AlternativeIcons;
  using enum Vezododod::DeepLink::AlternativeIconsNames;
  UseBuiltContent();
  ASSERT_TRUE(AlternativeIcons::Instance());
  // The comparison covers order as well as content: original comes last.
  EXPECT_EQ(AlternativeIcons::Instance()->Icons(), (std::vector{alter1, alter2, alter3, original}));
}

}  // namespace
