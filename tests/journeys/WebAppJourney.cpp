#include <signal.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <regex>

#include "engine/render/Image.h"
#include "journeys/FrontedService.h"
#include "support/EngineTest.h"
#include "support/Journey.h"
#include "support/ThroughTheMenu.h"
#include "support/VirtualDisplay.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// The helper that holds the app's pages, or 0.
pid_t HelperOf(pid_t app) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream status(entry.path() / "status");
    std::string line, name;
    pid_t parent = 0;
    while (std::getline(status, line)) {
      if (line.starts_with("Name:")) name = line.substr(line.find_first_not_of(" \t", 5));
      if (line.starts_with("PPid:")) parent = std::stoi(line.substr(5));
    }
    if (name == "zolt-webview" && parent == app) return std::stoi(entry.path().filename());
  }
  return 0;
}

// The sheet's buttons, at the middle of a 1024 by 768 screen: "Not now", "Create" or "Sign in",
// and the switch between making an account and signing in to one.
constexpr const char* PageNotNow = "tap 337,514";
constexpr const char* PageSubmit = "tap 692,514";
constexpr const char* PageOtherWay = "tap 512,564";

class WebAppJourney : public ThroughTheMenu {
 protected:
  // Waits in the app for a line of the log; the page lives by the wall clock.
  // Only what the log says after `from` counts.
  bool AwaitLog(std::string_view text, size_t from = 0, int waits = 120) {
    for (int i = 0; i < waits; ++i) {
      if (LogText().find(text, from) != std::string::npos) return true;
      Do("wait 0.25");
    }
    ADD_FAILURE() << "The log never said: " << text;
    return false;
  }

  // The browser paints by the wall clock, and takes a finger and keys in its own time. A tap on a
  // pixel that it has not painted yet reaches the app below, and keys typed before it has put the
  // caret in a field go nowhere; so the picture is watched.
  bool AwaitPicture(const std::function<bool(const Image&)>& seen, int waits = 400) {
    for (int i = 0; i < waits; ++i) {
      if (seen(Image::Decode(Screenshot()))) return true;
      Do("wait 0.05");
    }
    return false;
  }
  // `area` in pixels from the top left.
  static bool Any(const Image& screen, Rect area, const std::function<bool(Color32)>& test) {
    for (int y = int(area.y); y < int(area.y + area.height); ++y) {
      for (int x = int(area.x); x < int(area.x + area.width); ++x) {
        if (test(screen.At(x, screen.Height() - 1 - y))) return true;
      }
    }
    return false;
  }
  // The page's sheet has come when its white e-mail field covers what lies below.
  bool AwaitSheet() {
    return AwaitPicture([](const Image& screen) {
      return !Any(screen, {EmailWriting.x, EmailWriting.y, 8, 8},
                  [](Color32 pixel) { return pixel != Color32{255, 255, 255, 255}; });
    });
  }
  // Taps a field of the sheet and types into it, until all of the writing shows there. The
  // browser takes keys in its own time: until it has shown the last of them, another field must
  // not take the focus, or those keys would land there.
  void Fill(Rect writing, const std::string& text, bool hidden = false) {
    auto dark = [](Color32 pixel) { return pixel.r < 128 && pixel.g < 128; };
    // Keys sent before the field has taken the focus are lost, or go to the field before it; so
    // nothing is typed until its caret shows.
    auto focused = [&](const Image& screen) {
      return Any(screen, {writing.x - CaretRoom, writing.y, CaretRoom, writing.height}, dark);
    };
    // A hidden field shows a dot for each letter, and so tells when it has all. Otherwise the
    // writing must have stopped growing for longer than the caret at its end takes to blink.
    int end = -1, still = 0;
    auto whole = [&](const Image& screen) {
      if (hidden) return Dots(screen, writing) == std::ssize(text);
      int now = WritingEnd(screen, writing);
      still = now > end ? 0 : still + 1;
      end = std::max(end, now);
      return end >= 0 && still >= SettledShots;
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
      Play({fmt::format("tap {:.0f},{:.0f}", writing.Center().x, writing.Center().y)});
      if (!AwaitPicture(focused, 100)) continue;
      Play({"type " + text});
      if (AwaitPicture(whole)) return;
    }
    ADD_FAILURE() << "The page's field never showed " << (hidden ? "the password" : text);
  }

  // The rightmost column of the writing in the field, or -1.
  static int WritingEnd(const Image& screen, Rect writing) {
    for (int x = int(writing.x + writing.width) - 1; x >= int(writing.x); --x) {
      for (int y = int(writing.y); y < int(writing.y + writing.height); ++y) {
        Color32 pixel = screen.At(x, screen.Height() - 1 - y);
        if (pixel.r < 128 && pixel.g < 128) return x;
      }
    }
    return -1;
  }
  // The dots along the middle of a hidden field, whose first dot stands where the caret of the
  // empty field does; the caret, which reaches well above them, is not one.
  static int Dots(const Image& screen, Rect writing) {
    constexpr int DotReach = 2, CaretReach = 7;
    int middle = int(writing.Center().y), dots = 0;
    auto dark = [&](int x, int y) {
      Color32 pixel = screen.At(x, screen.Height() - 1 - y);
      return pixel.r < 128 && pixel.g < 128;
    };
    auto column = [&](int x) {
      for (int y = middle - DotReach; y <= middle + DotReach; ++y) {
        if (dark(x, y)) return true;
      }
      return false;
    };
    int first = int(writing.x) - CaretRoom;
    for (int x = first; x < int(writing.x + writing.width); ++x) {
      if (!column(x) || (x > first && column(x - 1))) continue;
      if (!dark(x, middle - CaretReach) && !dark(x + 1, middle - CaretReach)) ++dots;
    }
    return dots;
  }

  // In pixels, the room left of the writing where an empty field's caret stands. Then how many
  // pictures in a row, 0.05 s apart, must show no more writing before it counts as whole.
  static constexpr int CaretRoom = 10, SettledShots = 25;
  // Where the sheet's fields hold their writing, as the browser lays the sheet out at the middle
  // of a 1024 by 768 screen; the caret of an empty field stands just left of them.
  static constexpr Rect EmailWriting{298, 321, 190, 22}, PasswordWriting{298, 404, 190, 22};

  VirtualDisplay display;
};

TEST_F(WebAppJourney, ThePageLoadsHiddenAndOpensAtAParentsTapWithoutTrappingTheChild) {
  Launch({"--scene", "webapp/WebApp", "--size", "1024x768"});
  ASSERT_TRUE(AwaitLog("lumo message: ready"));
  EXPECT_THAT(LogText(), HasSubstr("lumo message: getData"));
  // Hidden, the page takes no touch.
  Play({"tap Counter", "until visible Count"});

  Play({"tap Account"});
  ASSERT_TRUE(AwaitLog("Placement authButtonTap opened"));
  ASSERT_TRUE(AwaitSheet());
  EXPECT_TRUE(Sees("Web app"));
  // "Not now", on the page's own sheet.
  Play({PageNotNow});
  ASSERT_TRUE(AwaitLog("Placement authButtonTap finished with result: True"));
  Do("wait 0.5");
  EXPECT_FALSE(Sees("Web app"));

  // A placement that would interrupt a child is declined, and so is not left pending.
  Play({"tap Account"});
  ASSERT_TRUE(AwaitLog("Placement authButtonTap opened"));
  pid_t helper = HelperOf(AppId());
  ASSERT_GT(helper, 0);
  size_t beforeKill = LogText().size();
  kill(helper, SIGKILL);
  ASSERT_TRUE(AwaitLog("The web app's page is lost"));
  Do("wait 0.5");
  EXPECT_FALSE(Sees("Web app"));
  EXPECT_THAT(LogText(), HasSubstr("Placement authButtonTap finished with result: False"));
  // The app still answers the child.
  Play({"tap Again"});
  EXPECT_TRUE(Sees("Again2"));
  // The page comes back.
  ASSERT_TRUE(AwaitLog("Loading the web app", beforeKill));
  ASSERT_TRUE(AwaitLog("lumo message: ready", beforeKill));
  Quit();
}

TEST_F(WebAppJourney, AParentSignsInThroughTheWebAppFromTheSettings) {
  StartAtMenu({"--size", "1024x768"});
  Play({"tap Settings"});
  PassTheGate();
  // The account was made on this device and signed out of; the web app signs back in.
  Play({"until visible SettingsTab",
        "wait 0.5",
        "tap AccountTab",
        "wait 0.5",
        "tap Anonymous/SignUp",
        "until visible Consent",
        "wait 0.6",
        "tap Email",
        "type ann@example.org",
        "tap Password",
        "type secret1",
        "tap Consent",
        "tap Submit",
        "until visible Ok",
        "wait 0.6",
        "tap Ok",
        "until gone Ok",
        "wait 0.5",
        "tap Signed/SignOut",
        "until visible Logout/Panel/SignOut",
        "wait 0.6",
        "tap Logout/Panel/SignOut",
        "until gone Logout/Panel/SignOut",
        "until visible Anonymous/SignIn",
        "wait 0.5",
        "tap SettingsTab",
        "wait 0.5"});

  Play({"tap CreateAccount"});
  ASSERT_TRUE(AwaitLog("Placement authButtonTap opened"));
  ASSERT_TRUE(AwaitSheet());
  // The sheet's backdrop holds the touches meant for the settings below it.
  Play({"tap Close", "wait 0.5"});
  EXPECT_TRUE(Sees("SettingsTab"));
  Play({PageOtherWay});
  Fill(EmailWriting, "ann@example.org");
  Fill(PasswordWriting, "secret1", true);
  Play({PageSubmit});
  ASSERT_TRUE(AwaitLog("Placement authButtonTap finished with result: True"));
  ASSERT_TRUE(AwaitLog("Calls UserAuthorized event."));
  // The page's own close is answered twice, as the page expects. Each answer is logged once the
  // page has taken it, in its own time.
  constexpr std::string_view Answered = "Sent message to view: key='close'";
  auto closes = [&] {
    std::string log = LogText();
    int count = 0;
    for (size_t at = log.find(Answered); at != log.npos; at = log.find(Answered, at + 1)) ++count;
    return count;
  };
  for (int waits = 0; closes() < 2 && waits < 120; ++waits) Do("wait 0.25");
  Do("wait 0.5");
  EXPECT_EQ(closes(), 2);
  // The page is given the signed-in account's data.
  EXPECT_TRUE(
      AwaitLog("Sent message to view: key='data'", LogText().find("Signing in with the web app")));
  EXPECT_FALSE(Sees("Web app"));
  EXPECT_FALSE(Sees("Dot1")) << "the busy screen has gone";
  Play({"tap AccountTab", "until visible Signed/Address"});
  EXPECT_EQ(Seen("Signed/Address")["text"].AsText(), "ann@example.org");

  Quit();
  // Neither the password nor any of the session tokens that the device keeps is in the log.
  std::string log = LogText();
  EXPECT_THAT(log, Not(HasSubstr("secret1")));
  std::string keychain = ReadTextFile(DataFolder() / "keychain.json");
  static const std::regex token("[0-9a-f]{64}");
  int tokens = 0;
  for (auto it = std::sregex_iterator(keychain.begin(), keychain.end(), token);
       it != std::sregex_iterator(); ++it, ++tokens) {
    EXPECT_THAT(log, Not(HasSubstr(it->str())));
  }
  EXPECT_GE(tokens, 2);
}

TEST_F(WebAppJourney, AParentCreatesTheChildsAccountThroughTheWebApp) {
  StartAtMenu({"--size", "1024x768"});
  Play({"tap Settings"});
  PassTheGate();
  Play({"until visible SettingsTab", "wait 0.5"});
  std::string userId = Seen("UserId")["text"].AsText();

  Play({"tap CreateAccount"});
  ASSERT_TRUE(AwaitLog("Placement authButtonTap opened"));
  ASSERT_TRUE(AwaitSheet());
  Fill(EmailWriting, "bob@example.org");
  Fill(PasswordWriting, "secret22", true);
  size_t before = LogText().size();
  Play({PageSubmit});
  ASSERT_TRUE(AwaitLog("Calls UserAuthorized event.", before));
  Do("wait 0.5");
  EXPECT_FALSE(Sees("Web app"));
  EXPECT_FALSE(Sees("Dot1")) << "the busy screen has gone";
  // The address went to the account that the child already had, which is no longer to be made.
  EXPECT_EQ(Seen("UserId")["text"].AsText(), userId);
  EXPECT_FALSE(Sees("CreateAccount"));
  Play({"tap AccountTab", "until visible Signed/Address"});
  EXPECT_EQ(Seen("Signed/Address")["text"].AsText(), "bob@example.org");
  Quit();
  EXPECT_THAT(LogText(), Not(HasSubstr("secret22")));
}

TEST_F(WebAppJourney, ATokenThatTheServerRefusesLeavesTheParentInTheSettings) {
  // Once the page has given the child's account its address, the app's sign-in with that account's
  // token is refused, as it would be for a token that has been withdrawn.
  FrontedService service;
  std::atomic<bool> refusing = false;
  std::string refusedToken;
  service.front.Handle("*", [&](const TestServer::Request& request) -> TestServer::Reply {
    if (request.path == "/v1/account/silentLogin" && refusing &&
        Json::Parse(request.body)["VJWT"].Or("") == refusedToken) {
      return TestServer::Reply{
          .body = R"({"Data":null,"Description":null,"Error":)"
                  R"({"Code":1204,"Description":"No","StatusCode":"NO_SESSION"}})"};
    }
    if (request.path == "/v1/account/silentLogin" && refusedToken.empty())
      refusedToken = Json::Parse(request.body)["VJWT"].Or("");
    TestServer::Reply reply = service.Forward(request);
    if (request.path == "/v1/account/updateAccountEmailAuth") refusing = true;
    return reply;
  });

  StartAtMenu({"--size", "1024x768", "--server", service.front.Address()});
  Play({"tap Settings"});
  PassTheGate();
  Play({"until visible SettingsTab", "wait 0.5", "tap CreateAccount"});
  ASSERT_TRUE(AwaitLog("Placement authButtonTap opened"));
  ASSERT_TRUE(AwaitSheet());
  Fill(EmailWriting, "cat@example.org");
  Fill(PasswordWriting, "secret33", true);
  size_t before = LogText().size();
  Play({PageSubmit});
  ASSERT_TRUE(AwaitLog("The web app's sign-in was refused", before));
  Do("wait 1");
  EXPECT_FALSE(Sees("Dot1")) << "the busy screen has gone";
  EXPECT_EQ(LogText().find("Calls UserAuthorized event.", before), std::string::npos);
  // The settings still answer the parent.
  Play({"tap AccountTab", "until visible Account/Body", "tap Close", "until gone SettingsTab"});
  Quit();
}

TEST_F(WebAppJourney, AfterTheMenuThePageAsksForItsDataAndDeclinesTheStart) {
  StartAtMenu({"--size", "1560x720"});
  ASSERT_TRUE(AwaitLog("Placement mainScreenStart finished with result: False"));
  EXPECT_THAT(LogText(), HasSubstr("lumo message: getData"));
  EXPECT_FALSE(Sees("Web app"));
  EXPECT_THAT(LogText(), Not(HasSubstr("web view message parse error")));
}

TEST_F(WebAppJourney, WithoutADisplayTheMenuComesUpAsUsual) {
  unsetenv("DISPLAY");
  StartAtMenu({"--size", "1024x768"});
  Do("wait 3");
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_THAT(LogText(), HasSubstr("Loading the web app"));
}

}  // namespace

namespace {

TEST_F(WebAppJourney, ALauncherEntryIsPerformedInsteadOfTheMenusStart) {
  StartAtMenu({"--shortcut", "com.quick_actions.feedback"});
  ASSERT_TRUE(AwaitLog("[com.quick_actions.feedback]: Call item listen"));
  Do("wait 1");
  std::vector<std::string> opened = TakeOutputs("opened");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_THAT(opened[0], testing::StartsWith("mailto:"));
  EXPECT_TRUE(AwaitLog("quick_action_feedback_tapped"));
  // The backend has not switched the other entry on.
  EXPECT_TRUE(AwaitLog("[Shortcut] Removed com.quick_actions.cross_promo"));
  EXPECT_THAT(LogText(), Not(HasSubstr("Start open placement : mainScreenStart")));
  EXPECT_THAT(LogText(), Not(HasSubstr("Placement mainScreenStart declined")));
}

// Offline the backend cannot tell whether the other app's entry is on, so it stays off, and a
// launch from it goes on to the menu's own start, without waiting out the bound on the entry.
TEST_F(WebAppJourney, OfflineALaunchFromTheOtherAppsEntryStartsTheMenuAsUsual) {
  StartAtMenu();
  Download("Sizes");
  Quit();
  size_t before = LogText().size();
  StartAtMenu(
      {"--server", TestServer::DeadAddress(), "--shortcut", "com.quick_actions.cross_promo"});
  EXPECT_TRUE(AwaitLog("Start open placement : mainScreenStart", before, 20));
  EXPECT_THAT(
      LogText().substr(before),
      HasSubstr("[com.quick_actions.cross_promo]: Quick Action was disabled. Skip perform"));
  Open("Sizes", "SizesMenu");
}

}  // namespace

namespace {

class FairyTaleJourney : public ThroughTheMenu {};

TEST_F(FairyTaleJourney, TheContentsButtonOfATaleIsAMomentForTheWebApp) {
  StartAtMenu({"--size", "1024x768"});
  Open("Tales", "TalesShelf");
  Play({"until gone LoadingScreen", "wait 1", "tap BookTile(Clone)", "until scene Plova_Player",
        "until visible Title", "wait 1", "tap ReadToMe", "until visible Next", "wait 1"});
  auto announced = [this] {
    std::string log = LogText();
    int count = 0;
    for (size_t at = log.find("CustomPlacement - InterTrigger"); at != log.npos;
         at = log.find("CustomPlacement - InterTrigger", at + 1)) {
      ++count;
    }
    return count;
  };
  int before = announced();
  EXPECT_GE(before, 1) << "a page switch is one too";
  Play({"tap \"Layout Template (HUD)/Button\"", "until scene TalesShelf"});
  EXPECT_EQ(announced(), before + 1);
}

}  // namespace
