/*
 * Tests two connection checkers against a local server whose answers change during a test. One
 * serves callbacks and waiting actions, the other hands out tasks. Counting the server's requests
 * shows when callers shared a probe.
 */
#include "core/connectivity/InternetChecker.h"

#include "engine/net/Network.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

namespace {

using ScreenChecker = VelmoCore::UtilsLocal::InternetConnection::InternetChecker;
using ServiceChecker = VelmoCore::Utils::InternetConnection::InternetChecker;

struct InternetCheckerTest : EngineTest {
  InternetCheckerTest() { Application::Launch().server = server.Address(); }

  void Note(bool online) { heard += online ? "+" : "-"; }
  void Unwanted() { heard += "unwanted"; }
  // Waits for the answers as well as the requests, so that a failed probe has been dealt with
  // before the test changes the reply.
  void RunUntilIdle(size_t requests) {
    RunUntil([&] { return server.Requests().size() >= requests && !BackgroundWork::IsPending(); });
  }

  TestServer server;
  std::string heard;
  Callback<bool> note{this, &InternetCheckerTest::Note};
};

TEST_F(InternetCheckerTest, CallbacksShareOneProbeAndMayFailOrAskAgain) {
  Ref<ScreenChecker> checker = ScreenChecker::Instance();
  // Only a 204 counts as online for this checker; a 200 with a sign-in page does not.
  server.On("/generate_204", {.status = 200, .body = "Sign in to the hotel's network"});
  checker->CheckConnection({this, [] { throw std::runtime_error("broken screen"); }});
  checker->CheckConnection(note);
  // Asking again from within a callback starts a new probe, so it hears the new reply: "-" from
  // the first, "+" from the second.
  checker->CheckConnection({this, [&] {
                              server.On("/generate_204", {.status = 204});
                              checker->CheckConnection(note);
                            }});
  RunUntil([&] { return heard.size() == 2; });
  EXPECT_EQ(heard, "-+");
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(TakeCaughtErrors().size(), 1u);
}

TEST_F(InternetCheckerTest, WaitingActionsRunOnceWhenTheConnectionReturns) {
  Ref<ScreenChecker> checker = ScreenChecker::Instance();
  checker->InvokeOnConnection(this, &InternetCheckerTest::Unwanted);
  checker->InvokeOnConnection(this, [&] {
    heard += "first ";
    // An action added while the waiting ones are being run must not be lost.
    checker->InvokeOnConnection({this, [&] { heard += "second"; }});
  });
  RunUntilIdle(1);
  checker->UnsubscribeWaitAction(this, &InternetCheckerTest::Unwanted);
  server.On("/generate_204", {.status = 204});
  RunFor(2);
  // The connection is back, but the checker has not looked again within these two seconds.
  EXPECT_EQ(heard, "");

  RunUntil([&] { return heard.ends_with("second"); });
  EXPECT_EQ(heard, "first second");
}

TEST_F(InternetCheckerTest, ServicesShareOneWaitAndSendNothingWithoutANetwork) {
  ServiceChecker checker(30, 5);
  Network::SetReachability(Network::Reachability::None);
  EXPECT_FALSE(checker.CheckConnectionAsync().Result());

  Network::SetReachability(Network::Reachability::CarrierData);
  server.On("/", {.status = 204});
  Task<> impatient = checker.AwaitConnectionAsync(), patient = checker.AwaitConnectionAsync();
  RunUntilIdle(1);
  // Stopping one waiter must leave the shared wait running for the other.
  impatient.Stop();
  EXPECT_TRUE(patient.IsRunning());

  // Unlike the screen checker, this one takes a 200 as online and the 204 before it as offline.
  server.On("/", {.status = 200});
  Await(patient);
  EXPECT_EQ(server.Requests().size(), 2u);
}

// A server that answers the probe with more than a page is taken for one that lies.
TEST_F(InternetCheckerTest, AnAnswerLongerThanAProbeWantsIsNoConnection) {
  ServiceChecker checker(30, 5);
  Network::SetReachability(Network::Reachability::CarrierData);
  // The limit is inclusive: 65536 bytes still count as connected, 65537 do not.
  for (auto [bytes, connected] : {std::pair{(64 << 10) + 1, false}, {64 << 10, true}}) {
    server.On("/", {.status = 200, .body = std::string(bytes, 'x')});
    EXPECT_EQ(Await(checker.CheckConnectionAsync()), connected) << bytes;
  }
}

}  // namespace
