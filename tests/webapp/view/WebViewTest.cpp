/*
 * Drives a WebView through a page served by a local test server and checks what reaches the app.
 * The fixture lays the view over a button and records page messages, button clicks and loss of the
 * view in one ordered list, so a test can tell who received a tap. Tests that need a live page
 * create a VirtualDisplay before calling ShowPage, then compare the list through Hear.
 */
#include "webapp/view/WebView.h"

#include <signal.h>

#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"
#include "webapp/view/WebHost.h"

using testing::ElementsAre;
using webapp::WebView;

namespace {

// The body has no background, so everything outside the 200 by 100 input stays transparent. Each
// message is a new iframe whose zolt address carries the text; the characters + / = show that it
// arrives undecoded.
constexpr const char* Page = R"html(<!doctype html><body style="margin: 0">
<input style="position: fixed; top: 0; width: 200px; height: 100px" onclick="say('click')" oninput="say('text?' + value)">
<script>
function say(what) { document.body.appendChild(document.createElement('iframe')).src = 'zolt://' + what }
say('hello?data=a+b/c=='); say('again')
</script>)html";

class WebViewTest : public EngineTest {
 protected:
  WebViewTest() {
    server.On("/", {.body = Page, .headers = {{"Content-Type", "text/html"}}});
    LoadYaml(R"(
      - {name: App, components: [Canvas, EventSystem, Image, Button]}
      - {name: Web, components: [Canvas: {order: 1}, WebView]})");
    Get<Button>("App").Clicked.Add(this, [this] { heard.push_back("app"); });
    view = Get<WebView>("Web");
    view->MessageReceived.Add(this,
                              [this](const auto& message) { heard.push_back(message.rawMessage); });
    view->Lost.Add(this, [this] { heard.push_back("lost"); });
    view->SetFrame({100, 0, 600, 720});
    view->SetBackground(Color::Clear);
    view->SetClickThrough(true);
  }

  // Empties the list on return, so each call sees only what came since the last. On a timeout it
  // returns the shorter list, and the caller's comparison fails.
  std::vector<std::string> Hear(size_t count) {
    RunUntil([&] { return heard.size() >= count; }, 120);
    return std::exchange(heard, {});
  }

  // Shown from the start: the page talks by the wall clock, also after it has loaded, and only a
  // page that is shown holds the app's time to the wall clock while it is waited for.
  void ShowPage() {
    view->Load(server.Address("/"));
    Task<> shown = view->Show({.fade = true, .seconds = 0.1f});
    EXPECT_THAT(Hear(2), ElementsAre("zolt://hello?data=a+b/c==", "zolt://again"));
    Await(std::move(shown));
    // Until the input can be hit, a tap on it would fall through to the button. IsHitAt takes
    // positions from the screen centre, hence the subtraction.
    RunUntil([&] { return view->IsHitAt(Field - Vec2(Screen::Size() / 2)); });
  }

  // Screen y grows upward: with the frame's left edge at 100 and its top at 720, this is 50 across
  // and 20 down in the page, inside the input.
  const Vec2 Field{150, 700};
  TestServer server;
  Ref<WebView> view;
  std::vector<std::string> heard;
};

TEST_F(WebViewTest, ThePageTakesTouchesAndTypingButNotOnItsTransparentPixels) {
  VirtualDisplay display;
  ShowPage();
  // Inside the frame but 400 across, past the input's 200, so the button gets it.
  Tap({500, 300});
  Tap(Field);
  EXPECT_THAT(Hear(2), ElementsAre("app", "zolt://click"));
  Input::Queue(TextEvent{"a@"});
  Input::Queue(KeyEvent{Key::Backspace});
  EXPECT_THAT(Hear(3), ElementsAre("zolt://text?a", "zolt://text?a@", "zolt://text?a"));

  EXPECT_EQ(Await(view->Evaluate("6 * 7")).data, "42");
  EXPECT_FALSE(Await(view->Evaluate("nonsense(")).ok);
}

TEST_F(WebViewTest, PagesOfAnotherOriginAreNeverLoaded) {
  VirtualDisplay display;
  TestServer stranger;
  ShowPage();
  // Had the location change succeeded, this page and its timer would be gone, so hearing "still"
  // proves it survived.
  view->Evaluate(
      fmt::format(R"(document.body.appendChild(document.createElement('iframe')).src = '{0}';
                                location = '{0}'; setTimeout(() => say('still'), 300))",
                  stranger.Address("/")));
  EXPECT_THAT(Hear(1), ElementsAre("zolt://still"));
  EXPECT_TRUE(stranger.Requests().empty());
}

TEST_F(WebViewTest, WhenTheHelperDiesTheAppIsUncoveredAndNobodyWaits) {
  VirtualDisplay display;
  ShowPage();
  // The three second loop keeps the evaluation pending when the process is killed.
  auto endless = view->Evaluate("for (const start = Date.now(); Date.now() - start < 3000;) {}");
  kill(webapp::WebHost::Start()->ProcessId(), SIGKILL);
  EXPECT_FALSE(Await(endless).ok);
  Tap(Field);
  EXPECT_THAT(Hear(2), ElementsAre("lost", "app"));
}

TEST_F(WebViewTest, WithoutADisplayEverythingEndsAtOnce) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  view->Load(server.Address("/"));
  EXPECT_TRUE(view->Show({.fade = true, .seconds = 1}).IsDone() && !view->IsShown());
  EXPECT_FALSE(view->Evaluate("1").Result().ok);
  // Read directly, without running frames: the loss must be reported synchronously, and once for
  // all three calls.
  EXPECT_THAT(heard, ElementsAre("lost"));
}

}  // namespace
