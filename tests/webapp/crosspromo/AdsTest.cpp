/*
 * Runs the ad controllers, panels, banners, button and install tracker in scenes loaded from YAML,
 * against a local HTTP server. A test publishes a JSON document of ads, loads a controller whose
 * key points at it, and waits until tiles, a signal or a server request shows how far the
 * downloads have come. The key name joins a controller to the views that show its ads, so both
 * must use the same one. Taps, parental gate answers and store visits travel as signals, which the
 * tests send or listen to. The phone's installed apps are scripted, and they decide which ads may
 * appear.
 */
#include "analytics/local/AnalyticCompositor.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/device/Device.h"
#include "engine/device/Links.h"
#include "engine/device/Phone.h"
#include "engine/tasks/Worker.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"
#include "ui/lists/UiScrollBase.h"
#include "ui/screens/ScreenSignals.h"
#include "webapp/crosspromo/AdComponents.h"
#include "webapp/crosspromo/AdController.h"

using testing::ElementsAre;
using testing::HasSubstr;
using namespace VelmoCore::Advertising;

namespace {

// The app id is built as "com.zolt." plus the name, so "Boats" counts as installed once
// "com.zolt.Boats" is in the phone's scripted list. The same id ends the store address that a tap
// opens.
Json Ad(std::string name, Json::List images) {
  return Json::Map{{"appName", name},
                   {"urlscheme", "com.zolt." + name},
                   {"urlandroid", "market://details?id=com.zolt." + name},
                   {"images", images}};
}
// Version, locale and type come back in the name of the stored file: the defaults for the app
// "Stars" under the key "main" give "admain_Version3_en_Stars_icon.png".
Json Picture(std::string path, std::string locale = "en", std::string type = "icon") {
  return Json::Map{{"imageType", type}, {"imagePath", path}, {"version", 3}, {"locale", locale}};
}

// The local collector's sender, as far as a tap on an ad needs it: it keeps each event's name and
// its first value.
class RecordingSender : public Component, public VelmoCore::Analytics::ISender {
 public:
  using AnalyticsType = VelmoCore::Analytics::AnalyticsType;
  AnalyticsType TypeAnalytics() const override { return AnalyticsType::Ruzud; }
  void InitComponent(VelmoCore::Analytics::AnalyticCompositor&) override {}
  void SendEvent(const std::string& eventName,
                 const VelmoCore::Analytics::EventProperties& properties) override {
    // The first value is read as a string, so this suits events whose first property is text. An
    // event without properties is kept as its bare name.
    sent.push_back(properties.empty() ? eventName
                                      : eventName + " " + properties[0].value.As<std::string>());
  }
  // Static, because the scene creates the component and a test reads the list without looking it
  // up. It therefore outlives a scene, and a test clears it before counting.
  static inline std::vector<std::string> sent;

  ENGINE_COMPONENT(RecordingSender, Component);
};

// Sets up the server that the ad tests share and the scenes they load. The server is a member
// here, so it is destroyed before the EngineTest base, and work still asking it something must end
// within the test.
class AdsTest : public EngineTest {
 protected:
  AdsTest() {
    // Members are built before the constructor's body runs, so the server already has its address
    // here, although it is declared at the end of the class.
    Application::Launch().server = server.Address();
    server.On("/", {});
    // The two plain answers, here and for "/", keep the connection check content. A test goes
    // offline by answering both with status 500.
    server.On("/generate_204", {.status = 204});
    server.ServeFolder("/ads", BuildFolder() / "site/webapp/ads");
  }

  // Publishing again replaces the answer at the same address. A controller that has already read
  // the document sees the new one after StartInitJsonProperty. The active flag belongs to the
  // whole document, not to a single ad.
  void Publish(Json::List ads, bool active = true) {
    server.On("/ads.json",
              {.body = Json(Json::Map{{"isActive", active}, {"adContainers", ads}}).Dump()});
  }

  // A controller and a panel, as a scene sets them up.
  void Show(bool canDownloadInstalledApps = false) {
    // Doubled braces come out of fmt as single YAML braces, while {0} and {1} take the document's
    // address and the flag. The screen ids 7 for the gate and 8 for the alert are the numbers that
    // the tap test expects from ShowScreenSignal.
    LoadYaml(fmt::format(R"(
      - name: Analytics
        components: [AnalyticCompositor, RecordingSender]
      - name: Ads
        components:
          - AdController:
              adJsonProperties: [{{jsonPropertyKey: {{keyName: main, urlJsonAndroid: "{0}"}}, canDownloadInstalledApps: {1}}}]
      - name: Canvas
        components: [Canvas]
        children:
          - name: Panel
            components:
              - AdPanel: {{keyName: main, iconTemplate: Icon}}
              - AdGoToStore: {{parentalGateScreenID: {{id: 7, name: Gate}}, connectionAlertScreenID: {{id: 8, name: Alert}}}}
            children:
              - name: Icon
                active: false
                components: [RawImage, Button, AdPanelIcon: {{rawImage: .}}])",
                         server.Address("/ads.json"), canDownloadInstalledApps));
  }

  // A controller of that type alone, for the key "main".
  void LoadController(std::string_view type) {
    // The type is put in as a component name, so a controller defined in this test can be loaded
    // in the same way as AdController.
    LoadYaml(fmt::format(R"(
      - name: Ads
        components:
          - {0}:
              adJsonProperties: [{{jsonPropertyKey: {{keyName: main, urlJsonAndroid: "{1}"}}}}])",
                         type, server.Address("/ads.json")));
  }

  std::vector<std::string> Tiles() {
    std::vector<std::string> names;
    for (const auto& child : Get("Canvas/Panel").Children()) {
      // The tile template is itself a child of the panel and carries an AdPanelIcon, but it is
      // inactive, and so it is not counted.
      if (auto icon = child.GetComponent<AdPanelIcon>(); icon && child.IsActive())
        names.push_back(icon->Ad().AppName);
    }
    // Tiles appear as their pictures arrive, so the names are sorted to make the comparison
    // independent of that order.
    std::ranges::sort(names);
    return names;
  }

  TestServer server;
};

TEST_F(AdsTest, APanelShowsTheAdsOfAppsThatAreNotInstalledWithTheirPictures) {
  // Set before the scene is loaded, so the controller finds Boats installed from its first look.
  Phone::Script().installedApps = {"com.zolt.Boats"};
  // Letters also lists a picture for "de" whose path leads nowhere. It must still get its tile and
  // texture from the "en" one.
  Publish({Ad("Stars", {Picture(server.Address("/ads/stars.png"))}),
           Ad("Boats", {Picture(server.Address("/ads/stars.png"))}),
           Ad("Letters", {Picture(server.Address("/ads/stars.png")), Picture("nowhere", "de")})});
  Show();
  RunUntil([&] { return Tiles().size() == 2; }, 10);
  EXPECT_THAT(Tiles(), ElementsAre("Letters", "Stars"));
  EXPECT_TRUE(exists(Device::DataFolder() / "admain_Version3_en_Stars_icon.png"));
  EXPECT_TRUE(exists(Device::DataFolder() / "Advertising/main_data.bor"));
  for (const auto& child : Get("Canvas/Panel").Children()) {
    if (child.IsActive()) EXPECT_TRUE(child.GetComponent<RawImage>()->GetTexture());
  }
}

TEST_F(AdsTest, AKeyThatKeepsInstalledAppsShowsTheirTilesToo) {
  Phone::Script().installedApps = {"com.zolt.Boats"};
  Publish({Ad("Stars", {Picture(server.Address("/ads/stars.png"))}),
           Ad("Boats", {Picture(server.Address("/ads/stars.png"))})});
  // The same installed app as in the test before, but the key now allows installed apps, so Boats
  // gets a tile.
  Show(true);
  RunUntil([&] { return Tiles().size() == 2; }, 10);
  EXPECT_THAT(Tiles(), ElementsAre("Boats", "Stars"));
}

TEST_F(AdsTest, RemoteNamesThatCouldLeaveTheFolderAreSkippedAndOneFileIsFetchedOnce) {
  // App names become part of a file name, and these try to misuse that: one climbs out of the
  // folder, and one holds a zero byte. The explicit length of 4 keeps that byte, since a string
  // made from the bare literal would end after "N".
  Publish({Ad("/../x", {Picture(server.Address("/ads/stars.png"))}),
           Ad("Twice", {Picture(server.Address("/ads/stars.png")),
                        Picture(server.Address("/ads/stars.png"))}),
           Ad(std::string("N\0ul", 4), {Picture(server.Address("/ads/stars.png"))})});
  Show();
  RunUntil([&] { return Tiles().size() == 3; }, 10);
  EXPECT_EQ(Tiles().size(), 3) << "an ad without its picture is still an ad";
  // This is where the picture of "/../x" would land if its name were used as it came.
  EXPECT_FALSE(exists(Device::DataFolder().parent_path() / "x_icon.png"));
  EXPECT_THAT(LogText(), HasSubstr("Skipped a picture of '/../x'"));
  // All four listed pictures share this address, so a single request is the total for the three
  // ads together.
  EXPECT_EQ(server.Requests("/ads/stars.png").size(), 1);
}

TEST_F(AdsTest, ATapAsksTheGateOnceAndOpensTheStoreOnlyWhenItIsPassed) {
  using namespace VelmoCore::UI::ScreensSignals;
  Publish({Ad("Stars", {Picture(server.Address("/ads/stars.png"))})});
  Show();
  RunUntil([&] { return Tiles().size() == 1; }, 10);
  std::vector<int> screens;
  std::vector<std::string> opened;
  Signals::Get<ShowScreenSignal>().AddListener(this, [&](int id) { screens.push_back(id); });
  Links::Opened().Add(this, [&](const std::string& address) { opened.push_back(address); });

  // Only one ad was published, so the single active child is its tile.
  Ref<AdPanelIcon> icon;
  for (const auto& child : Get("Canvas/Panel").Children()) {
    if (child.IsActive()) icon = child.GetComponent<AdPanelIcon>();
  }
  // The connection is tested first.
  auto press = [&] {
    // The screen appears only after the connection check has answered in the background. Waiting
    // for one more screen than before makes sure the gate is up before a test answers it.
    size_t before = screens.size();
    icon->PressIcon();
    RunUntil([&] { return screens.size() > before; }, 10);
  };
  RecordingSender::sent.clear();
  press();
  press();
  // A refusal opens nothing and sends no event, but it does not drop the request: the next "true"
  // still opens the store.
  Signals::Get<ParentalGatePassedSignal>().Dispatch(false);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(RecordingSender::sent.empty());
  Signals::Get<ParentalGatePassedSignal>().Dispatch(true);
  // The second pass must find nobody listening. Two taps and two passes thus give two gate screens
  // but one opened address and one pair of events.
  Signals::Get<ParentalGatePassedSignal>().Dispatch(true);
  EXPECT_THAT(screens, ElementsAre(7, 7));
  EXPECT_THAT(opened, ElementsAre("market://details?id=com.zolt.Stars"));
  EXPECT_THAT(RecordingSender::sent,
              ElementsAre("tap_on_ads Stars", "tap_on_ads_parent_gate_true Stars"));

  // A closed gate, or a panel that has gone, leaves nothing listening.
  press();
  // Closing the gate drops the pending tap, so the pass that follows must not open the store. The
  // final count of 1 covers this.
  Signals::Get<ParentGateCloseSignal>().Dispatch();
  Signals::Get<ParentalGatePassedSignal>().Dispatch(true);
  // Pressed directly, not through press, which would wait for the gate. Here the panel has to go
  // while the connection check is still under way.
  icon->PressIcon();
  Get("Canvas/Panel").SetActive(false);
  RunFor(1);
  // The check of that last tap must be over before the server goes: it would answer "online".
  RunUntil([] { return !BackgroundWork::IsPending(); }, 10);
  // If the hidden panel were still listening, this pass would add a second opened address.
  Signals::Get<ParentalGatePassedSignal>().Dispatch(true);
  EXPECT_EQ(opened.size(), 1);

  // Offline, a tap shows the connection alert and nothing else.
  server.On("/generate_204", {.status = 500});
  server.On("/", {.status = 500});
  // Earlier gate screens are dropped, so that what is left comes from the offline tap alone.
  screens.clear();
  Get("Canvas/Panel").SetActive(true);
  icon->PressIcon();
  RunUntil([&] { return !screens.empty(); }, 10);
  EXPECT_THAT(screens, testing::Each(8));
}

}  // namespace

namespace {

TEST_F(AdsTest, TheParentsAreaPanelShowsOneTileAnAd) {
  // The scene takes its panel from the template webapp/AdPanel, which belongs to the built
  // content.
  UseBuiltContent();
  Publish({Ad("Stars", {Picture(server.Address("/ads/stars.png"))}),
           Ad("Boats", {Picture(server.Address("/ads/stars.png"))})});
  LoadYaml(fmt::format(R"(
    - name: Ads
      components:
        - AdController:
            adJsonProperties: [{{jsonPropertyKey: {{keyName: main, urlJsonAndroid: "{0}"}}}}]
    - name: Canvas
      components: [Canvas, CanvasScaler]
      children:
        - {{template: webapp/AdPanel, name: Panel}})",
                       server.Address("/ads.json")));
  // Kept outside the condition so that the last count can be checked after the wait, and set back
  // to zero at each poll, or the polls would add up.
  int shown = 0;
  RunUntil(
      [&] {
        shown = 0;
        for (const auto& child : Get("Canvas/Panel/Row").Children()) {
          auto image = child.GetComponent<RawImage>();
          // A tile counts once it is active, has its texture and has been laid out wider than 100.
          // The truth value adds 1 or 0.
          shown += child.IsActive() && image && image->GetTexture() && image->Area().width > 100;
        }
        return shown == 2;
      },
      10);
  EXPECT_EQ(shown, 2);
}

}  // namespace

namespace {

TEST_F(AdsTest, InstalledAppsAreRecordedAtTheStartAndOnReturnAndTrackedAfterAStoreVisit) {
  LoadYaml("- {name: Installs, components: [AdvertisingInstallApps]}");
  // Lets the component make its first record while the phone has no such app. The app is added
  // only afterwards, so the next record must come from the return to the app.
  Step(2);
  EXPECT_FALSE(AdvertisingInstallApps::GetAppIsWasBeenInstalled("com.zolt.boats"));
  Phone::Script().installedApps = {"com.zolt.boats"};
  // OnPause(false) plays the player's return to the app, which makes the component read the
  // installed apps again.
  Get<AdvertisingInstallApps>("Installs").OnPause(false);
  EXPECT_TRUE(AdvertisingInstallApps::GetAppIsWasBeenInstalled("com.zolt.boats"));

  // Opening a store page starts a task for that app id. The app is installed only after that, so
  // the task must notice it by itself, without another OnPause.
  Signals::Get<OpeningStoreSignal>().Dispatch("com.zolt.music");
  EXPECT_TRUE(AdvertisingInstallApps::GetTaskIsActive("com.zolt.music"));
  Phone::Script().installedApps.insert("com.zolt.music");
  // Long enough for the running task to look again, record the app and end.
  RunFor(30);
  EXPECT_TRUE(AdvertisingInstallApps::GetAppIsWasBeenInstalled("com.zolt.music"));
  EXPECT_FALSE(AdvertisingInstallApps::GetTaskIsActive("com.zolt.music"));
}

}  // namespace

namespace {

TEST_F(AdsTest, TheLateDownloadsOfAReplacedDocumentAreDropped) {
  // The server holds this answer back until Release, which keeps the old document's download open
  // for as long as the test needs.
  server.On("/slow.png", {.body = "slow", .hold = true});
  Publish({Ad("Old", {Picture(server.Address("/slow.png"))})});
  LoadController("AdController");
  // The old picture must really be on its way before the document is replaced, otherwise there
  // would be no late download to drop.
  RunUntil([&] { return server.Requests("/slow.png").size() == 1; }, 10);

  AdList delivered;
  Signals::Get<WaitAdContainers>().AddListener(
      this, [&](const std::string&, AdList ads) { delivered = ads; });
  Publish({Ad("New", {Picture(server.Address("/ads/stars.png"))})});
  Get<AdController>("Ads").StartInitJsonProperty();
  RunUntil([&] { return delivered != nullptr; }, 10);
  // Released only after the new list has been delivered, so the old picture is certain to arrive
  // last.
  server.Release();
  RunUntil([] { return exists(Device::DataFolder() / "admain_Version3_en_Old_icon.png"); }, 10);
  // The file on disk shows that the late download has finished. These frames then give a wrong
  // delivery time to reach the listener, which would overwrite the list with "Old".
  Step(5);
  ASSERT_TRUE(delivered);
  std::vector<std::string> names;
  for (const AdContainer& ad : *delivered) names.push_back(ad.AppName);
  EXPECT_THAT(names, ElementsAre("New"));
}

}  // namespace

namespace {

// A controller with a choice of its own: it takes the ads that their document marks active, and
// counts the documents of each kind.
class ActiveAdsOnly : public BaseAdController<AdvertisingProperty> {
 public:
  // Counts of whole documents, raised through the two callbacks below, however many ads a document
  // holds.
  int active = 0, inactive = 0;

 private:
  void IsActiveJsonData(const std::string&, const AdvertisingProperty&) override { ++active; }
  void IsNotActiveJsonData(const std::string&, const AdvertisingProperty&) override { ++inactive; }
  // Looks at the ad's own flag, which is separate from the document's flag that picks between the
  // two callbacks above.
  bool CanInitAdContainer(const std::string&, const AdContainer& ad) const override {
    return ad.IsActive;
  }

  // Registers the class under its name, by which the YAML of LoadController finds it.
  ENGINE_COMPONENT(ActiveAdsOnly, BaseAdController<AdvertisingProperty>);
};

TEST_F(AdsTest, ADerivedControllerChoosesTheAdsAndHearsOfEveryDocument) {
  Json chosen = Ad("On", {Picture(server.Address("/ads/stars.png"))});
  // Ad() writes no "isActive", so "Off" goes without the flag and must be left out, while "On" is
  // chosen by it.
  chosen.Set("isActive", true);
  Publish({chosen, Ad("Off", {Picture(server.Address("/ads/stars.png"))})});
  LoadController("ActiveAdsOnly");
  AdList delivered;
  Signals::Get<WaitAdContainers>().AddListener(
      this, [&](const std::string&, AdList ads) { delivered = ads; });
  RunUntil([&] { return delivered != nullptr; }, 10);
  ASSERT_EQ(delivered->size(), 1);
  EXPECT_EQ(delivered->front().AppName, "On");

  auto& controller = Get<ActiveAdsOnly>("Ads");
  // The ad is still marked active, but its document no longer is. The document must be counted as
  // inactive, and the other counter has to stay at 1 from the first load.
  Publish({chosen}, false);
  controller.StartInitJsonProperty();
  RunUntil([&] { return controller.inactive == 1; }, 10);
  EXPECT_EQ(controller.active, 1);
}

TEST_F(AdsTest, TheButtonComesInWithAnAppThatIsNotInstalledAndOnlyThen) {
  // The button takes pictures of the type "iconbutton", where the panels use "icon".
  Publish({Ad("music", {Picture(server.Address("/ads/stars.png"), "en", "iconbutton")}),
           Ad("boats", {Picture(server.Address("/ads/stars.png"), "en", "iconbutton")})});
  LoadYaml(fmt::format(R"(
    - name: Ads
      components:
        - AdController:
            adJsonProperties: [{{jsonPropertyKey: {{keyName: main, urlJsonAndroid: "{0}"}}, canDownloadInstalledApps: true}}]
        - AdvertisingInstallApps
    - name: Canvas
      components: [Canvas]
      children:
        - name: Button
          components:
            - RectTransform: {{position: [0, -400]}}
            - RawImage
            - AdButton: {{keyName: main, rawImage: ., showPosition: [0, 0], durationTween: 0.2}})",
                       server.Address("/ads.json")));
  // The key allows installed apps, so both ads are downloaded and the choice is left to the
  // button. With music recorded as installed, it must pass over the first ad and show boats.
  Phone::Script().installedApps = {"com.zolt.music"};
  AdvertisingInstallApps::CheckInstalledAppsWithoutTasks();
  RunUntil([&] { return Get<RawImage>("Canvas/Button").GetTexture() != nullptr; }, 10);
  // The tween lasts 0.2 seconds, so after half a second the button has come all the way from y
  // -400 to its showPosition.
  RunFor(0.5f);
  EXPECT_EQ(Get<RectTransform>("Canvas/Button").AnchoredPosition(), Vec2(0, 0));
  EXPECT_EQ(Get<RectTransform>("Canvas/Button").Size(), Vec2(160, 160));

  std::vector<std::string> tapped;
  Signals::Get<OpenAppStore>().AddListener(
      this, [&](const AdContainer& ad) { tapped.push_back(ad.AppName); });
  // Reports the ad on show through OpenAppStore; here the test listens to that signal in place of
  // a store.
  Get<AdButton>("Canvas/Button").TryGoToStore();
  EXPECT_THAT(tapped, ElementsAre("boats"));

  // Once the other is installed too, nothing comes in.
  Get<AdButton>("Canvas/Button").Hide();
  // Lets the hide tween finish, so the button is back at its start before the installed apps
  // change.
  RunFor(0.5f);
  Phone::Script().installedApps.insert("com.zolt.boats");
  AdvertisingInstallApps::CheckInstalledAppsWithoutTasks();
  // Empties the list, so the next check sees only the tap made after both apps were installed.
  tapped.clear();
  Get<AdButton>("Canvas/Button").Show();
  Get<AdButton>("Canvas/Button").TryGoToStore();
  EXPECT_THAT(tapped, ElementsAre("boats")) << "the last ad it showed";
  RunFor(0.5f);
  // Half a second would have been enough to slide in, so still being at y -400 means that Show
  // moved nothing.
  EXPECT_EQ(Get<RectTransform>("Canvas/Button").AnchoredPosition(), Vec2(0, -400));
}

TEST_F(AdsTest, PanelsScrollPastFiveIconsAndBannersGoRoundWithArrowsFromTwo) {
  // A 4:3 screen counts as a tablet here, so the panels start with spacingForTablets.
  Screen::Resize({1024, 768});
  std::string keys;
  // Each count gets a document and a key of its own: k1 and k2 feed the banners, k4 and k6 the
  // panels.
  for (int count : {1, 2, 4, 6}) {
    Json::List ads;
    for (int i = 0; i < count; ++i) {
      ads.push_back(Ad(fmt::format("app{}", i), {Picture(server.Address("/ads/stars.png"))}));
    }
    server.On(fmt::format("/ads{}.json", count),
              {.body = Json(Json::Map{{"isActive", true}, {"adContainers", ads}}).Dump()});
    // Each entry ends in a comma. YAML allows one after the last item of a bracketed list, so the
    // joined string needs no trimming.
    keys += fmt::format("{{jsonPropertyKey: {{keyName: k{0}, urlJsonAndroid: \"{1}\"}}}}, ", count,
                        server.Address(fmt::format("/ads{}.json", count)));
  }
  // Builds one scroll view with its row, arrows and tile template. The text starts with a line
  // break and is indented to fit under the canvas's "children:", so several rows can be joined
  // without anything between them. The extra settings go inside the component's braces.
  auto row = [](std::string name, std::string component, int count, std::string extra) {
    return fmt::format(R"(
        - name: {0}
          components:
            - RectTransform: {{size: [720, 180]}}
            - CanvasGroup
            - ScrollView: {{content: Row}}
            - UiScrollBase: {{initByUser: true}}
            - UiInfiniteScroll
            - {1}: {{keyName: k{2}, iconTemplate: Icon, content: Row, canvasGroup: ., scrollRect: ., {3}}}
          children:
            - name: Row
              components: [RectTransform]
            - name: Arrows
            - name: Icon
              active: false
              components: [RectTransform: {{size: 160}}, RawImage, Button, AdPanelIcon: {{rawImage: .}}])",
                       name, component, count, extra);
  };
  // The spacing is added to the icon's width of 160 to give the step between centres. On a tablet
  // this is 160 + 180 = 340, and four tiles centred on 0 stand at -510, -170, 170 and 510.
  std::string panel = "uiScrollBase: ., spacingForTablets: 180, spacingForPhone: 280";
  std::string banners = "uiInfiniteScroll: ., arrowsParent: Arrows";
  // The strings passed in are inserted as they are, so the onHide setting has single braces, while
  // braces in the format text itself must be doubled.
  LoadYaml(fmt::format(R"(
    - name: Marker
    - name: Ads
      components:
        - AdController: {{adJsonProperties: [{0}]}}
    - name: Canvas
      components: [Canvas]
      children:{1}{2}{3}{4})",
                       keys,
                       row("Panel4", "AdPanel", 4,
                           panel + ", onHide: [{target: /Marker, call: SetActive, with: false}]"),
                       row("Panel6", "AdPanel", 6, panel), row("Banners1", "AdBanners", 1, banners),
                       row("Banners2", "AdBanners", 2, banners)));
  // Gives the x positions in child order, so a check on them also covers the order of the tiles.
  // The template lies beside Row and not in it, so nothing has to be filtered out.
  auto tiles = [&](const std::string& name) {
    std::vector<float> xs;
    for (const auto& child : Get("Canvas/" + name + "/Row").Children()) {
      xs.push_back(child.GetComponent<RectTransform>()->AnchoredPosition().x);
    }
    return xs;
  };
  // Each row fills when its own pictures have come, in no set order.
  RunUntil(
      [&] {
        return tiles("Panel4").size() == 4 && tiles("Panel6").size() == 6 &&
               tiles("Banners1").size() == 1 && tiles("Banners2").size() == 2;
      },
      10);

  // Four sit still, spaced for a tablet; six scroll.
  EXPECT_THAT(tiles("Panel4"), ElementsAre(-510, -170, 170, 510));
  EXPECT_FALSE(Get<ScrollView>("Canvas/Panel4").IsEnabled());
  Get<AdPanel>("Canvas/Panel6").Show();
  EXPECT_TRUE(Get<ScrollView>("Canvas/Panel6").IsEnabled());
  // The six tiles must also be known to the scroll list as its items, and not just be children of
  // Row.
  EXPECT_EQ(Get<VelmoCore::Scroll::UI::UiScrollBase>("Canvas/Panel6").Items().size(), 6);
  // On a wide screen the next show spaces them for a phone.
  Screen::Resize({1560, 720});
  // The resize alone is not relied on to move the tiles; the spacing is chosen again during Show.
  Get<AdPanel>("Canvas/Panel4").Show();
  // The step is now 160 + 280 = 440, which puts the outer tiles at one and a half steps, 660, and
  // the inner ones at half a step, 220.
  EXPECT_THAT(tiles("Panel4"), ElementsAre(-660, -220, 220, 660));

  // A single banner has nothing to go round to, so it gets neither arrows nor scrolling. Two are
  // enough for both.
  EXPECT_FALSE(Get("Canvas/Banners1/Arrows").IsActive());
  EXPECT_FALSE(Get<ScrollView>("Canvas/Banners1").IsEnabled());
  EXPECT_TRUE(Get("Canvas/Banners2/Arrows").IsActive());
  EXPECT_TRUE(Get<ScrollView>("Canvas/Banners2").IsEnabled());

  // A hide that a show overtakes does not end; one that runs its course does.
  AdPanel& four = Get<AdPanel>("Canvas/Panel4");
  four.Hide();
  // Short enough that the hide is still running when Show comes.
  RunFor(0.1f);
  four.Show();
  RunFor(0.5f);
  // The panel's onHide turns Marker off, so a Marker that is still active shows that the overtaken
  // hide never reached its end, even after time enough for it.
  EXPECT_TRUE(Get("Marker").IsActive());
  EXPECT_EQ(Get<CanvasGroup>("Canvas/Panel4").Alpha(), 1);
  four.Hide();
  RunFor(0.5f);
  EXPECT_FALSE(Get("Marker").IsActive());
  // A hide that ends also moves the row away to y -2048, besides fading the group to 0 and calling
  // onHide.
  EXPECT_EQ(Get<RectTransform>("Canvas/Panel4/Row").AnchoredPosition(), Vec2(0, -2048));
  EXPECT_EQ(Get<CanvasGroup>("Canvas/Panel4").Alpha(), 0);
}

}  // namespace
