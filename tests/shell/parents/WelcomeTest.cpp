#include "engine/device/Links.h"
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
    Step();
    shown = done = 0;
    Signals::Get<ShowScreenSignal>().RemoveListenersOf(&_listener);
    WelcomeBanner& banner = Get<WelcomeBanner>("Banner");
    banner.OnDoneWatching.Add(&_listener, [this] { ++done; });
    Signals::Get<ShowScreenSignal>().AddListener(&_listener, [this] { ++shown; });
  }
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
  for (const Case& c : std::initializer_list<Case>{
           {false, "ann@example.org", false, 0, false, false, false},
           {true, "", false, 1, true, false, false},
           {true, "ann@example.org", false, 1, true, false, true},
           {true, "ann@example.org", true, 1, false, true, false},
       }) {
    Restart();
    UserPreferences& prefs = *UserPreferences::Instance();
    prefs.SetUserUpdatedFromBrio(c.updated);
    prefs.SetUserEmail(c.email);
    prefs.SetIsShowedWelcomeBanner(c.bannerSeen);
    Open();
    Get<WelcomeBanner>("Banner").ShowBanner();
    EXPECT_EQ(shown, c.shown) << c.updated << c.email << c.bannerSeen;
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
  prefs.SetUserUpdatedFromBrio(true);
  prefs.SetIsShowedWelcomeBanner(true);
  prefs.SetIsShowedWelcomeBannerSecond(true);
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
  Get<WelcomeBanner>("Banner").DoneWatching();
  EXPECT_FALSE(UserPreferences::MustShowByDeepLink);
  Get<WelcomeBanner>("Banner").ShowBanner();
  EXPECT_EQ(shown, 1);
  Links::LaunchAddress().clear();
}

}  // namespace
