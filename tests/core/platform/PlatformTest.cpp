/*
 * Runs the platform components against a scripted phone: permission prompts, objects chosen by
 * platform, the store cover, store links, the shared store receiver and the support mail. The
 * fixture switches to the built content and records the addresses opened through Links. A
 * permission test scripts the phone's answers, loads a small scene, lets the loop run and then
 * compares alerts, addresses, active states or log text. The script and the loop are shared with
 * the code under test, so the order of setting answers and running the loop matters.
 */
#include "core/platform/AndroidPermissions.h"
#include "core/platform/MailConfiguration.h"
#include "core/platform/NativeStore.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/device/Device.h"
#include "engine/device/Links.h"
#include "engine/device/Phone.h"
#include "engine/text/TextBlock.h"
#include "support/EngineTest.h"

using namespace VelmoCore::Utils;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

class PlatformTest : public EngineTest {
 protected:
  PlatformTest() {
    UseBuiltContent();
    // Addresses are kept in the order in which they were opened, which the ElementsAre checks rely
    // on.
    Links::Opened().Add(this, [this](const std::string& address) { opened.push_back(address); });
  }

  std::vector<std::string> opened;
};

TEST_F(PlatformTest, ARefusedCriticalPermissionIsExplainedAndAskedForAgain) {
  // The loaded configuration is overwritten in place before the scene is loaded, so the resolver
  // works with these two permissions. RECORD_AUDIO is not critical and brings up no alert.
  auto config =
      Assets::Load<AndroidPermissions::PermissionsConfiguration>("PermissionsConfiguration");
  *config = FromJson<AndroidPermissions::PermissionsConfiguration>(Json::ParseYaml(R"(
    permissions:
      - {PermissionType: RECORD_AUDIO}
      - {IsCritical: true, PermissionType: CAMERA, TextsForAsk: {TitleTerm: mail_app},
         TextsForDenied: {TitleTerm: mail_version}})"));
  // This refers to the script's own entry, so the assignments below change the phone's reply while
  // the scene is running.
  Phone::PermissionAnswer& answer = Phone::Script().permissionAnswers["android.permission.CAMERA"];
  auto& alerts = Phone::Script().alerts;

  answer = Phone::PermissionAnswer::Refuse;
  LoadYaml(
      R"([{name: Gate, components: [AndroidPermissionsResolver: {allGrantedEvent: {target: /App, call: SetActive, with: true}}]},
               {name: App, active: false}])");
  // Stopping at exactly one alert leaves the loop between the first refusal and the next request,
  // so the answer can still be changed in time.
  RunUntil([&] { return alerts.size() == 1; });
  answer = Phone::PermissionAnswer::RefuseForGood;
  RunFor(5);
  // The first refusal shows the TextsForAsk title, where mail_app reads "App". The final one shows
  // the TextsForDenied title, where mail_version reads "Version", and opens the app's settings
  // address.
  EXPECT_THAT(alerts, ElementsAre(testing::Field(&Phone::Alert::title, "App"),
                                  testing::Field(&Phone::Alert::title, "Version")));
  EXPECT_THAT(opened, ElementsAre("package:com.zolt.app"));
  EXPECT_FALSE(Get("App").IsActive());

  // Losing and regaining focus stands for a visit to the settings. The grant falls in between, so
  // the resolver has to look again on return before it calls SetActive on App.
  Loop().SetFocused(false);
  Phone::Script().grantedPermissions.insert("android.permission.CAMERA");
  Loop().SetFocused(true);
  RunFor(0.5f);
  EXPECT_TRUE(Get("App").IsActive());
  EXPECT_THAT(LogText(), HasSubstr("All critical permissions was granted"));
}

TEST_F(PlatformTest, TheSampleScreenSendsAFinalRefusalToTheSettings) {
  Phone::Script().permissionAnswers["android.permission.ACCESS_COARSE_LOCATION"] =
      Phone::PermissionAnswer::RefuseForGood;
  LoadYaml(R"([{name: Demo, components: [Text,
    DemoPermission: {text: /Demo, typePermission: ACCESS_COARSE_LOCATION},
    Button: {Clicked: {call: DemoPermission.RequestPermission}}]}])");
  // The label shows the permission's name with spaces for underscores, while the log line below
  // keeps the underscores.
  EXPECT_EQ(Get<TextBlock>("Demo").GetText(), "ACCESS COARSE LOCATION");
  Get<Button>("Demo").Click();
  RunFor(2);
  EXPECT_THAT(LogText(), HasSubstr("ACCESS_COARSE_LOCATION is Deny"));
  EXPECT_THAT(opened, ElementsAre("package:com.zolt.app"));
}

TEST_F(PlatformTest, OnlyAndroidsObjectsStayActive) {
  // Both spellings of the component run through the same scene. The iOS list comes first in one
  // and last in the other, so the result must not depend on which list is handled last.
  for (std::string component : {"DependentObjects.PlatformDependentObjects: "
                                "{iosObjects: [/Other, /Both], androidObjects: [/Own, /Both]}",
                                "PlatformDependentObjects: {targetPlatforms: ["
                                "{buildPlatform: Android, dependentObjects: [/Own, /Both]},"
                                "{buildPlatform: Ios, dependentObjects: [/Other, /Both]}]}"}) {
    SCOPED_TRACE(component);
    // Own starts inactive, so it has to be switched on and not merely left alone. Both stands in
    // the two lists and must stay active although iOS objects are switched off.
    LoadYaml("[{name: Switch, components: [" + component +
             "]}, {name: Own, active: false}, {name: Both}, {name: Other}]");
    EXPECT_TRUE(Get("Own").IsActive() && Get("Both").IsActive());
    EXPECT_FALSE(Get("Other").IsActive());
  }
}

TEST_F(PlatformTest, TheStoresCoverShowsItsWaitingSignOnlyAfterAWhile) {
  LoadYaml(R"([{name: Cover, children: [{name: Sign, components: [Image]}], components: [
    CanvasGroup, AppStoreLoadingScreen: {canvasGroup: /Cover, reloadImage: Sign}]}])");
  // The same cover is shown twice. After 1 second the sign is still transparent, after 3 seconds
  // it is opaque, so the delay has to start afresh on each showing.
  for (auto [seconds, signAlpha] : {std::pair(1.f, 0.f), {3, 1}}) {
    EXPECT_FALSE(Get("Cover").IsActive());
    NativeStore::AppStoreHandler::SetLoadingScreenState(true);
    RunFor(seconds);
    EXPECT_TRUE(Get("Cover").IsActive());
    EXPECT_EQ(Get<CanvasGroup>("Cover").Alpha(), 1);
    EXPECT_EQ(Get<Graphic>("Sign").Alpha(), signAlpha);
    NativeStore::AppStoreHandler::SetLoadingScreenState(false);
    // The cover needs this time to go away, because the next round begins by expecting it to be
    // inactive.
    RunFor(3);
    EXPECT_EQ(Get<Graphic>("Sign").Alpha(), 0);
  }
}

TEST_F(PlatformTest, StoreAddressesEscapeWhatTheyAreGiven) {
  NativeStore::AndroidInlineInstalls::GoToGooglePlay("a.b&c");
  NativeStore::AndroidInlineInstalls::ShowInlineInstall("a.b", "");
  NativeStore::AndroidInlineInstalls::ShowInlineInstall("a b", "x=1&y");
  // The ampersand becomes %26, the equals sign %3D and the space %20, while dots stay as they are.
  // An empty referrer leaves out the whole parameter.
  EXPECT_THAT(opened, ElementsAre("market://details?id=a.b%26c", EndsWith("/d?id=a.b"),
                                  EndsWith("/d?id=a%20b&referrer=x%3D1%26y")));
}

TEST_F(PlatformTest, StoreHandlersShareOneReceiverUntilDisposed) {
  NativeStore::AppStoreHandler first, second, disposed;
  int closed = 0;
  for (auto* handler : {&first, &second, &disposed})
    handler->OnCloseAppStore.Add(this, [&] { ++closed; });
  disposed.Dispose();
  // One call on the object named AppStoreHandler reaches first and second. If disposed were still
  // listening, the count would be 3.
  Get<NativeStore::ReceiverAnswerFromAppStore>("AppStoreHandler").AppStoreClosed("");
  EXPECT_EQ(closed, 2);
}

TEST_F(PlatformTest, TheSupportMailNamesTheAppItsVersionAndTheSystem) {
  Application::Launch().version = "2.1";
  // The text from the slash onwards is dropped, so the decoded body ends in "Version: 2.1 (Android
  // OS 12)" and a line break.
  Device::Info().operatingSystem = "Android OS 12 / API-31";
  EXPECT_EQ(Assets::Load<Mail::MailConfiguration>("core/MailConfiguration")->GetMailRequest(),
            "mailto:support@zolt.example?subject=Zolt"
            "&body=App%3A%20Zolt%0AVersion%3A%202.1%20%28Android%20OS%2012%29%0A");
}

}  // namespace
