/*
 * Runs the mock page inside a real WebApp, from a placement request through the window's Close
 * button to the task's result, and checks what the mock lets into the log. Both placement tests
 * wire the mock in the same way and differ in whether the request is cancelled before the window
 * opens.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "support/EngineTest.h"
#include "webapp/bridge/MockWebView.h"
#include "webapp/bridge/WebApp.h"

using testing::HasSubstr;
using testing::Not;
using namespace webapp;

namespace {

using MockTest = EngineTest;

TEST_F(MockTest, AWindowNamesThePlacementAndItsButtonEndsIt) {
  UseBuiltContent();
  auto mock = std::make_shared<MockWebView>(Assets::Load<MockWebViewConfig>("MockWebViewConfig"));
  // The callback hands out a bare pointer, so the mock is declared before the app and outlives it.
  WebApp app(std::make_shared<WebViewConfig>(), LumoServices{}, nullptr, nullptr,
             [&] { return mock.get(); });
  app.Initialize();
  Task<bool> placement = app.Service().ShowOnPlacementAsync("mainScreenStart", {});
  RunFor(0.15f);
  EXPECT_FALSE(Get("MockWindow").IsActive());
  // The window has to open between 0.15 and 0.3 seconds after the request.
  RunFor(0.15f);
  ASSERT_TRUE(Get("MockWindow").IsActive());
  EXPECT_EQ(Get<Text>("MockWindow/Window/Placement").GetText(), "mainScreenStart");

  Get<Button>("MockWindow/Window/Close").Click();
  EXPECT_TRUE(Await(placement, 1));
  RunFor(0.2f);
  EXPECT_FALSE(Get("MockWindow").IsActive());
  app.Dispose();
}

TEST_F(MockTest, APlacementGivenUpBeforeItOpensShowsNoWindow) {
  UseBuiltContent();
  auto mock = std::make_shared<MockWebView>(Assets::Load<MockWebViewConfig>("MockWebViewConfig"));
  WebApp app(std::make_shared<WebViewConfig>(), LumoServices{}, nullptr, nullptr,
             [&] { return mock.get(); });
  app.Initialize();
  CancellationSource giveUp;
  Task<bool> placement = app.Service().ShowOnPlacementAsync("mainScreenStart", giveUp.Token());
  // Cancelling at 0.05 seconds falls well before the window could open.
  RunFor(0.05f);
  giveUp.Cancel();
  EXPECT_FALSE(Await(placement, 1));
  RunFor(0.5f);
  EXPECT_FALSE(Get("MockWindow").IsActive());
  EXPECT_THAT(LogText(), Not(HasSubstr("lumo message: openBrowser")));
  app.Dispose();
}

TEST_F(MockTest, TheLogNeverHoldsTheSessionToken) {
  WebViewMessage data{"data", "mock", "mock", Json::Map{{"deviceId", "d"}, {"VJWT", "secret"}}};
  std::string logged = MockWebView::Loggable(data);
  EXPECT_THAT(logged, Not(HasSubstr("secret")));
  // The device id sits beside the token, so finding it proves the message was logged at all.
  EXPECT_THAT(logged, HasSubstr(R"("deviceId":"d")"));
}

}  // namespace
