/*
 * Checks HTTP requests against a local server: what is sent and received, how each failure is
 * named, and how calls end. Replies can be held or cut at a chosen byte, which puts a call into a
 * known state before the test acts on it. Fetch runs frames until the response is there, while
 * tests that look at a call under way keep the HttpCall itself. Failed requests are returned as a
 * response with a reason, and a file to be saved is replaced only on success.
 */
#include "engine/net/Http.h"

#include "engine/net/Network.h"
#include "server/Identity.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

namespace {

class HttpTest : public EngineTest {
 protected:
  HttpResponse Fetch(HttpRequest request) { return Await(Http::Fetch(std::move(request))); }

  TestServer server;
};

TEST_F(HttpTest, SendsAndReceivesHeadersAndBodiesAsTheyAre) {
  // The length is given because the bytes contain a zero, at which a plain literal would end.
  const std::string bytes("a\0\xff", 3);
  server.On("/call",
            {.body = bytes, .headers = {{"Set-Cookie", "a=1; Path=/"}, {"Set-Cookie", "b=2"}}});
  HttpResponse reply = Fetch({.url = server.Address("/call?x=1"),
                              .method = "PUT",
                              .headers = {{"Cookie", "a=1; Path=/,b=2"}},
                              .body = bytes});
  EXPECT_TRUE(reply.Ok());
  EXPECT_EQ(reply.body, bytes);
  // Header names match in any case, and repeated headers are joined by a comma without a space.
  EXPECT_EQ(reply.Header("SET-COOKIE"), "a=1; Path=/,b=2");

  TestServer::Request got = server.Requests().at(0);
  EXPECT_EQ(got.method + " " + got.target + " " + got.body, "PUT /call?x=1 " + bytes);
  EXPECT_EQ(got.headers["cookie"], "a=1; Path=/,b=2");
  // Nothing is added about the type of the body when the caller gave none.
  EXPECT_FALSE(got.headers.contains("content-type"));
}

TEST_F(HttpTest, FollowsARedirectToARangeAndPassesTheEnvironmentsProxyBy) {
  // A call that obeyed this proxy could not connect. The other variable is set so that it cannot
  // exempt the local server and hide the mistake.
  setenv("http_proxy", TestServer::DeadAddress().c_str(), 1);
  setenv("no_proxy", "example.invalid", 1);
  server.On("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.On("/new", {.body = "0123456789"});
  HttpResponse reply = Fetch({.url = server.Address("/old"), .headers = {RangeHeader(2, 4)}});
  // The range survives the redirect and includes both ends: bytes 2 to 4 of ten are "234". The
  // headers and the address are those of the final reply.
  EXPECT_EQ(reply.body, "234");
  EXPECT_EQ(reply.Header("Content-Range"), "bytes 2-4/10");
  EXPECT_EQ(reply.Header("Location"), std::nullopt);
  EXPECT_EQ(reply.url, server.Address("/new"));
}

TEST_F(HttpTest, NamesEachFailureAndKeepsTheOldFile) {
  Path file = DataFolder() / "downloads/file";
  ReplaceFile(file, AsBytes("old"));
  server.On("/good", {.body = "new content"});
  server.On("/cut", {.body = "new content", .cutAfter = 3});
  server.On("/silent", {.hold = true});
  const std::string good = server.Address("/good"), local = "file://" + file.string();
  server.On("/to-file", {.status = 302, .headers = {{"Location", local}}});
  // The last value tells whether the request went out. It is left empty for the timeout, where
  // 0.05 seconds may pass before or after sending. The line break in the cookie would begin
  // another header, so that request is refused unsent. A redirect to a local file fails even where
  // local files are allowed.
  const std::tuple<HttpRequest, std::string_view, std::optional<bool>> cases[] = {
      {{.url = server.Address("/missing")}, "ProtocolError", true},
      {{.url = server.Address("/cut")}, "ConnectionClosed", true},
      {{.url = server.Address("/silent"), .timeoutSeconds = 0.05f}, "Timeout", {}},
      {{.url = TestServer::DeadAddress()}, "ConnectFailure", false},
      {{.url = good, .headers = {{"Cookie", "a\r\nHost: b"}}}, "SendFailure", false},
      {{.url = good, .sizeLimit = 10}, "WrongContent", true},
      {{.url = good, .sha256 = Sha256(AsBytes("other"))}, "WrongContent", true},
      {{.url = local}, "UnknownError", false},
      {{.url = server.Address("/to-file"), .allowLocalFile = true}, "UnknownError", true},
  };
  for (auto [request, failure, sent] : cases) {
    SCOPED_TRACE(request.url);
    request.saveTo = file;
    HttpResponse reply = Fetch(request);
    EXPECT_EQ(NameOf(reply.failure), failure) << reply.error;
    // An empty expectation is replaced by the actual value, so it passes either way.
    EXPECT_EQ(reply.requestWasSent, sent.value_or(reply.requestWasSent));
    EXPECT_EQ(ReadTextFile(file), "old");
    // The old file must be alone in its folder: a failed download leaves no partial file beside
    // it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1);
  }
  // The content has 11 bytes, so a limit of 11 accepts what the limit of 10 above refused.
  EXPECT_TRUE(Fetch({.url = good, .saveTo = file, .sizeLimit = 11}).Ok());
  EXPECT_EQ(Fetch({.url = local, .allowLocalFile = true}).body, "new content");
}

TEST_F(HttpTest, RefusesAReplyPastItsLimitBeforeReadingIt) {
  // Nothing of the bodies is sent: a refusal that read them would wait for ever.
  const std::string big(1 << 20, 'x');
  server.On("/big", {.body = big, .holdAfter = 0});
  server.On("/huge", {.body = std::string(HttpRequest::DefaultSizeLimit + 1, 'x'), .holdAfter = 0});
  server.On("/error", {.status = 500, .body = big, .holdAfter = 1000});
  server.On("/chunked", {.body = big, .chunked = true});
  // The number is the most that may be kept of the body. For the error it is the 1000 bytes that
  // the server sends before it holds.
  const std::pair<HttpRequest, size_t> cases[] = {
      {{.url = server.Address("/big"), .sizeLimit = 1000}, 0},
      {{.url = server.Address("/huge")}, 0},
      {{.url = server.Address("/error"), .sizeLimit = 1000}, 1000},
      // Without a length, it is refused once it passes the limit.
      {{.url = server.Address("/chunked"), .sizeLimit = 1000}, 0},
  };
  for (const auto& [request, kept] : cases) {
    SCOPED_TRACE(request.url);
    HttpCall call(request);
    // Waits with a limit of its own, since a call that tried to read the held bodies would not
    // finish.
    Await(call.Completion(), 10);
    EXPECT_EQ(NameOf(call.Response().failure), "WrongContent");
    EXPECT_LE(call.Response().body.size(), kept);
  }
}

TEST_F(HttpTest, ReportsProgressAndHoldsTheClockMeanwhile) {
  server.On("/slow", {.body = std::string(1000, 'x'), .holdAfter = 250});
  HttpCall call({.url = server.Address("/slow")});
  RunUntil([&] { return call.ReceivedBytes() == 250; });
  // 250 of 1000 bytes have arrived when the server holds.
  EXPECT_EQ(call.Progress(), 0.25f);
  EXPECT_TRUE(BackgroundWork::IsPending());
  server.Release();
  Await(call.Completion());
  EXPECT_EQ(call.Response().body.size(), 1000);
  EXPECT_FALSE(BackgroundWork::IsPending());
}

TEST_F(HttpTest, AnAnswerEndsTheWaitForItsFrame) {
  using Clock = std::chrono::steady_clock;
  server.On("/held", {.body = "late", .hold = true});
  HttpCall call({.url = server.Address("/held")});
  RunUntil([&] { return server.Requests().size() == 1; });
  // The deadline has already passed, so this returns at once. It uses up earlier news, which would
  // otherwise end the wait below before the answer comes.
  BackgroundWork::WaitForNews(Clock::now());
  server.Release();
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
  BackgroundWork::WaitForNews(deadline);
  // Ending ahead of the ten seconds shows that the reply woke the wait; a single frame then
  // delivers it.
  EXPECT_LT(Clock::now(), deadline);
  Step();
  EXPECT_EQ(call.Response().body, "late");
}

TEST_F(HttpTest, ASilentServerDelaysNeitherCancellingNorShuttingDown) {
  server.On("/silent", {.hold = true});
  // A day, so the timeout cannot be what ends these calls.
  HttpRequest request{.url = server.Address("/silent"), .timeoutSeconds = 86400};
  CancellationSource source;
  // Two ways to give up: one call through its token, the other by stopping the task.
  auto cancelled = Http::Fetch(request, source.Token()), stopped = Http::Fetch(request);
  RunUntil([&] { return server.Requests().size() == 2; });
  source.Cancel();
  stopped.Stop();
  Step();
  EXPECT_TRUE(cancelled.WasCancelled());
  EXPECT_FALSE(BackgroundWork::IsPending());

  HttpCall left(request);
  RunUntil([&] { return server.Requests().size() == 3; });
  // The call is still open and its object still alive when the application restarts, which must
  // not wait for the server.
  Restart();
  EXPECT_FALSE(BackgroundWork::IsPending());
}

TEST_F(HttpTest, TrustsTheExtraAuthorityAndShowsItsCertificateOnlyToTheConfiguredServer) {
  Path own = MakeIdentity(DataFolder() / "server.pem");
  Path client = MakeIdentity(DataFolder() / "client.pem");
  // The first server demands the client's certificate. The second shows the same identity but is
  // not the configured server.
  TestServer secure(own, client), other(own);
  secure.On("/", {.body = "hello"});
  HttpRequest request{.url = secure.Address("/")};
  Application::Launch().server = secure.Address();
  EXPECT_EQ(Fetch(request).failure, HttpFailure::TrustFailure);

  Network::ServerTls().extraAuthority = own;
  EXPECT_FALSE(Fetch(request).Ok());
  // The server is now accepted, but without a client certificate the connection fails before a
  // request gets through.
  EXPECT_THAT(secure.Requests(), testing::IsEmpty());
  // A single request can bring its own identity; the setting below then does the same for calls to
  // the configured server.
  EXPECT_EQ(Fetch({.url = request.url, .clientIdentity = ReadFile(client)}).body, "hello");
  Network::ServerTls().clientCertificate = client;
  EXPECT_EQ(Fetch(request).body, "hello");
  // The extra authority does not count for another address, even with the same certificate.
  EXPECT_EQ(Fetch({.url = other.Address("/")}).failure, HttpFailure::TrustFailure);
  // With an '@' after it, the server's address becomes the user part of the URL, and the real host
  // is example.invalid.
  EXPECT_FALSE(Network::IsOfServer(secure.Address("@example.invalid/")));

  EXPECT_TRUE(Http::IsReadableIdentity(ReadFile(client)));
  EXPECT_FALSE(Http::IsReadableIdentity(AsBytes("not a certificate")));
}

}  // namespace
