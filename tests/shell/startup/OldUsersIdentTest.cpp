/*
 * Checks against a local test server that an account id of the predecessor is sent on only when it
 * is positive.
 */
#include "shell/startup/OldUsersIdent.h"

#include "server/TestServer.h"
#include "support/EngineTest.h"

namespace {

using OldUsersIdentTest = EngineTest;

TEST_F(OldUsersIdentTest, NamesOnlyARealAccountOfThePredecessor) {
  TestServer server;
  server.On("*", {.body = R"({"Data":{}})"});
  // The config below is loaded from the built content, so that must be added first.
  UseBuiltContent();
  Application::Launch().server = server.Address();
  OldUsersIdent ident(Assets::Load<OldUsersIdent::Config>("backend/PlayerService"));
  auto store = Prefs::Load("VelmoServerPrefs");
  // 0 and -3 must send nothing, which leaves the one request for 42.
  for (int id : {0, -3, 42}) {
    store->Set("account_id", id);
    Await(ident.CheckAdditionIdent());
  }

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].path, "/v1/account/migrationAuth");
  // The dots at both ends stand for the braces, and the two after "language" for any two-letter
  // code.
  EXPECT_THAT(
      requests[0].body,
      testing::MatchesRegex(R"(."storeKey":"zolt","language":"..","key":"brio-account-42".)"));
}

}  // namespace
